#include "kvsumdcommon.h"

#include "cdcapi.h"
#include "kvgfwbaseform.h"
#include "kvgfwcaptionbar.h"
#include "kvgfwhmidialog.h"
#include "kvgfwscreen.h"
#include "kvgfwsoftkey.h"
#include "kvgfwsoftkeybar.h"
#include "kvgfwsoftkeybutton.h"
#include "kvgfwtextcatalog.h"
#include "kvmddata.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QDialog>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

struct Handlers {
    KvSuMdCommon::BicoEditHandler bico;
    KvSuMdCommon::BitEditHandler bit;
};

// A function-local static, so the handlers exist at the first call whatever the initialisation
// order of other static objects.
Handlers &handlers()
{
    static Handlers h;
    return h;
}

// The default sources carry text ids: the editor shows their texts in the panel's language.
QList<KvSuMdCommonBicoSource> defaultSources()
{
    return {
        {0, QStringLiteral("KVGFW_BICO_SRC_0")},
        {1, QStringLiteral("KVGFW_BICO_SRC_1")},
        {722, QStringLiteral("KVGFW_BICO_SRC_722")},
        {723, QStringLiteral("KVGFW_BICO_SRC_723")},
        {1500, QStringLiteral("KVGFW_BICO_SRC_1500")},
        {1501, QStringLiteral("KVGFW_BICO_SRC_1501")},
        {3000, QStringLiteral("KVGFW_BICO_SRC_3000")},
    };
}

const QString kTextFile = QStringLiteral("kvgfwhost");

/// The panel's text of @p id; a name that is no text id (a source set by a caller) as it is.
QString text(const QString &id)
{
    return KvGfwTextCatalog::instance().text({kTextFile}, QStringLiteral("KvGfwHost"), id);
}

/// Keeps the panel's texts loaded while an editor is open.
class TextUse
{
public:
    // Each acquire() is paired with one release(), which is why the class cannot be copied: a copy
    // would release a second time.
    TextUse() { KvGfwTextCatalog::instance().acquire(kTextFile); }
    ~TextUse() { KvGfwTextCatalog::instance().release(kTextFile); }
    Q_DISABLE_COPY(TextUse)
};

// Filled with the defaults on first use. The result is a reference because setBicoSources()
// assigns through it.
QList<KvSuMdCommonBicoSource> &sources()
{
    static QList<KvSuMdCommonBicoSource> s = defaultSources();
    return s;
}

// Without a dialog the answer is false, so GetMwErrorText() then uses its English texts.
bool german(const KvGfwHmiDialog *dialog)
{
    return dialog && dialog->language() == QLatin1String("deu");
}

/// The host dialog that @p widget lies in; null when it lies in none.
KvGfwHmiDialog *dialogOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *dialog = qobject_cast<KvGfwHmiDialog *>(w))
            return dialog;
    return nullptr;
}

/**
 * The frame both editors share: a modal screen of the panel over its form area, with a caption
 * line and the editor's content. Its softkeys stand on the panel's own bars (the page softkeys
 * are gone while it is open): Cancel on vertical key 7 and OK on key 8 (Close on key 8 when
 * read-only), pressed by touch or by Shift+F7 and Shift+F8; the recall key cancels it. The
 * field that had the focus has it again when the editor closes.
 */
class PanelEditor : public QDialog
{
public:
    PanelEditor(KvGfwHmiDialog *dialog, const QString &title, bool bReadOnly)
        : QDialog(dialog->formArea(), Qt::Widget)
        , m_pDialog(dialog)
        , m_pKeys(new KvGfwScreen(dialog, QStringLiteral("KvSuMdEditorScreen")))
    {
        // A QDialog makes itself a window; this one is a part of the panel window.
        setWindowFlags(Qt::Widget);
        setWindowTitle(title);
        setAutoFillBackground(true);
        auto *left = new QVBoxLayout(this);
        left->setContentsMargins(0, 0, 0, 0);
        left->setSpacing(0);
        auto *caption = new QLabel(title, this);
        caption->setObjectName(QStringLiteral("editorCaption"));
        caption->setTextFormat(Qt::PlainText);
        caption->setAutoFillBackground(true);
        QPalette pal = caption->palette();
        pal.setColor(QPalette::Window, QColor(0x1f, 0x3d, 0x7a));
        pal.setColor(QPalette::WindowText, Qt::white);
        caption->setPalette(pal);
        caption->setContentsMargins(4, 4, 4, 4);
        left->addWidget(caption);
        m_pContent = new QVBoxLayout;
        m_pContent->setContentsMargins(8, 8, 8, 8);
        left->addLayout(m_pContent, 1);

        const QString vMenu = QStringLiteral("KvSuMdEditorV");
        const QString hMenu = QStringLiteral("KvSuMdEditorH");
        QList<KvGfwSoftkeyDef> keys;
        if (!bReadOnly) {
            keys.append({0, 7, QStringLiteral("CANCEL"), QStringLiteral("KVGFW_SK_CANCEL"), {}, {}, true});
            keys.append({0, 8, QStringLiteral("OK"), QStringLiteral("KVGFW_SK_OK"), {}, {}, true});
        } else {
            keys.append({0, 8, QStringLiteral("CANCEL"), QStringLiteral("KVGFW_EDITOR_CLOSE"), {}, {}, true});
        }
        m_pKeys->addMenu(vMenu, Qt::Vertical, keys);
        m_pKeys->addMenu(hMenu, Qt::Horizontal, {});
        m_pKeys->showMenu(vMenu);
        m_pKeys->showMenu(hMenu);
        m_pKeys->setFunctionHandler([this](KvGfwScreen *, const QString &function, const QString &) {
            if (function == QLatin1String("OK"))
                accept();
            else if (function == QLatin1String("CANCEL"))
                reject();
            return true;
        });
    }
    ~PanelEditor() override { delete m_pKeys; }

    QVBoxLayout *content() const { return m_pContent; }

    /// Greys OK out: the editor shows its content but takes no choice.
    void disableOk()
    {
        if (KvGfwSoftkey *ok = m_pKeys->softkey(QStringLiteral("KvSuMdEditorV"), 0, 8))
            ok->setEnabled(false);
    }

    /// Shows the editor in the panel until it is answered; QDialog::Accepted or Rejected.
    int run(QWidget *first)
    {
        QPointer<QWidget> before = QApplication::focusWidget();
        m_pDialog->openEditor(this, m_pKeys);
        show();
        if (first)
            first->setFocus(Qt::OtherFocusReason);
        const int result = exec();
        m_pDialog->closeEditor(this);
        hide();
        if (before)
            before->setFocus(Qt::OtherFocusReason);
        return result;
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // The panel's keys where no panel program reads them: Shift+F1 to Shift+F8 press the
        // vertical softkeys, Escape cancels; Return is OK.
        const int key = event->key();
        if (key >= Qt::Key_F1 && key <= Qt::Key_F8 && (event->modifiers() & Qt::ShiftModifier)) {
            if (!event->isAutoRepeat())
                m_pKeys->pressSoftkey(Qt::Vertical, key - Qt::Key_F1 + 1);
            event->accept();
            return;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_pKeys->pressSoftkey(Qt::Vertical, 8);
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }

private:
    TextUse m_texts; // before the constructor body reads the keys' texts
    KvGfwHmiDialog *m_pDialog;
    KvGfwScreen *m_pKeys;
    QVBoxLayout *m_pContent = nullptr;
};

// Parameter 840 with index 2 is shown as "p840[2]".
QString parameterLine(long lParamNr, long lIndex)
{
    return QStringLiteral("p%1[%2]").arg(lParamNr).arg(lIndex);
}

// Data area of the module parameters in the data cache.
const long kModuleParameters = 5;

/// Stores @p ulSource as the connection the editor was opened for: 0, or the machine-data error.
long storeSource(const KvSuMdCommonBicoInputParam &in, unsigned long ulSource)
{
    long lModule = 0;
    long lArea = 0;
    long lUnit = 0;
    // The handle is resolved to module, area and unit, of which only the unit is used; the data
    // area is the constant above. A handle that cannot be resolved is reported as a parameter that
    // was not found.
    if (CDcApi::CfgObjBtssComParam(lModule, lArea, lUnit, static_cast<unsigned long>(in.ullTmHdl)) < 0)
        return KvMdData::ErrNotFound;
    return KvMdData::writeValue(kModuleParameters, lUnit, in.lParamNr, in.lIndex, qint64(ulSource));
}

/// The BICO editor window: one line per signal source, number and name; OK takes the selected one.
class BicoEditor : public PanelEditor
{
public:
    /// @p store, when set, stores the chosen source on OK; a refusal keeps the editor open.
    BicoEditor(KvGfwHmiDialog *dialog, const KvSuMdCommonBicoInputParam &in,
               std::function<long(unsigned long, QString &)> store)
        : PanelEditor(dialog, in.qsTitle.isEmpty() ? title(in) : in.qsTitle, false)
        , m_store(std::move(store))
    {
        setObjectName(QStringLiteral("KvSuMdBicoEditor"));
        const QString line = parameterLine(in.lParamNr, in.lIndex);
        QVBoxLayout *layout = content();
        auto *current = new QLabel(this);
        current->setTextFormat(Qt::PlainText);
        current->setObjectName(QStringLiteral("currentSource"));
        current->setText(text(QStringLiteral("KVGFW_BICO_CURRENT"))
                             .arg(line, in.qsCurrSource.isEmpty() ? QString::number(in.ulCurrSource) : in.qsCurrSource));
        layout->addWidget(current);

        m_pList = new QTreeWidget(this);
        m_pList->setObjectName(QStringLiteral("sources"));
        m_pList->setRootIsDecorated(false);
        m_pList->setColumnCount(2);
        m_pList->setHeaderLabels({text(QStringLiteral("KVGFW_BICO_NUMBER")), text(QStringLiteral("KVGFW_BICO_SOURCE"))});
        QList<KvSuMdCommonBicoSource> list = sources();
        bool bHasCurrent = false;
        for (const KvSuMdCommonBicoSource &s : qAsConst(list))
            bHasCurrent = bHasCurrent || s.ulNumber == in.ulCurrSource;
        if (!bHasCurrent)
            list.append({in.ulCurrSource, QStringLiteral("KVGFW_BICO_CURRENT_ENTRY")});
        for (const KvSuMdCommonBicoSource &s : qAsConst(list)) {
            auto *item = new QTreeWidgetItem(m_pList, {QString::number(s.ulNumber), text(s.qsName)});
            item->setData(0, Qt::UserRole, qulonglong(s.ulNumber));
            item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
            if (s.ulNumber == in.ulCurrSource)
                m_pList->setCurrentItem(item);
        }
        m_pList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        layout->addWidget(m_pList, 1);

        m_pError = new QLabel(this);
        m_pError->setObjectName(QStringLiteral("storeError"));
        m_pError->setTextFormat(Qt::PlainText);
        m_pError->setWordWrap(true);
        m_pError->hide();
        layout->addWidget(m_pError);

        if (in.bReadOnly) {
            // A field the operator may not change: the source is shown, OK stays grey.
            m_bReadOnly = true;
            disableOk();
        } else {
            connect(m_pList, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
        }
    }

    // Static because the constructor calls it for the base class, before this object and its
    // m_texts exist. For the same reason it holds a TextUse of its own.
    static QString title(const KvSuMdCommonBicoInputParam &in)
    {
        TextUse texts;
        return text(QStringLiteral("KVGFW_BICO_TITLE")).arg(parameterLine(in.lParamNr, in.lIndex));
    }

    QWidget *list() const { return m_pList; }

    // Also usable after exec() has returned, as the list lives as long as the editor. Without a
    // current line it returns false and leaves rulSource alone.
    bool chosen(unsigned long &rulSource) const
    {
        const QTreeWidgetItem *item = m_pList->currentItem();
        if (!item)
            return false;
        rulSource = static_cast<unsigned long>(item->data(0, Qt::UserRole).toULongLong());
        return true;
    }

    void accept() override
    {
        if (m_bReadOnly)
            return;
        unsigned long ulSource = 0;
        QString qsError;
        if (m_store && chosen(ulSource) && m_store(ulSource, qsError) != KvMdData::ErrNone) {
            // Nothing was stored: the operator sees why and may choose another source or cancel.
            m_pError->setText(qsError);
            m_pError->show();
            return;
        }
        QDialog::accept();
    }

private:
    QTreeWidget *m_pList = nullptr;
    QLabel *m_pError = nullptr;
    bool m_bReadOnly = false;
    std::function<long(unsigned long, QString &)> m_store;
};

/**
 * The bit editor: 32 check boxes, bit 0 at the top left. A bit that means something is named
 * as the parameter's description names it ("Bit 3: F-DI 3"); the others are marked unused and
 * cannot be ticked (a set one still shows as set and is kept).
 */
class BitEditor : public PanelEditor
{
public:
    BitEditor(KvGfwHmiDialog *dialog, const KvSuMdCommonBitParam &in)
        : PanelEditor(dialog, title(in), in.bReadOnly)
    {
        setObjectName(QStringLiteral("KvSuMdBitEditor"));
        KvMdDescription descr;
        const bool bKnown = in.lLineInfo4 > 0 && KvMdData::description(in.lLineInfo4, descr);
        QVBoxLayout *layout = content();
        auto *grid = new QGridLayout;
        for (int bit = 0; bit < 32; ++bit) {
            const bool bUsed = !bKnown || descr.bitUsed(bit);
            const QString name = bKnown ? descr.bitNames.value(bit) : QString();
            QString label = text(QStringLiteral("KVGFW_BIT")).arg(bit);
            if (!bUsed)
                label = text(QStringLiteral("KVGFW_BIT_UNUSED")).arg(bit);
            else if (!name.isEmpty())
                label = text(QStringLiteral("KVGFW_BIT_NAMED")).arg(bit).arg(name);
            auto *box = new QCheckBox(label, this);
            box->setObjectName(QStringLiteral("bit%1").arg(bit));
            box->setChecked((in.ulValue >> bit) & 1UL);
            box->setEnabled(!in.bReadOnly && bUsed);
            box->setProperty("bitUsed", bUsed);
            grid->addWidget(box, bit / 4, bit % 4);
            m_boxes.append(box);
        }
        layout->addLayout(grid);
        layout->addStretch(1);
    }

    /// The first bit that takes input (the focus goes there); null when none does.
    QWidget *first() const
    {
        for (QCheckBox *box : m_boxes)
            if (box->isEnabled())
                return box;
        return nullptr;
    }

    static QString title(const KvSuMdCommonBitParam &in)
    {
        TextUse texts;
        QString qsTitle = text(QStringLiteral("KVGFW_BIT_EDITOR"));
        if (!in.qsDescrName.isEmpty())
            qsTitle += QStringLiteral(" - ") + in.qsDescrName;
        return qsTitle;
    }

    // Builds the value from the boxes alone: boxes 0 and 3 checked give 9. Where unsigned long is
    // wider than 32 bits, higher bits of the input are not carried over.
    unsigned long value() const
    {
        unsigned long v = 0;
        for (int bit = 0; bit < m_boxes.size(); ++bit)
            if (m_boxes.at(bit)->isChecked())
                v |= 1UL << bit;
        return v;
    }

private:
    QList<QCheckBox *> m_boxes;
};

} // namespace

KvSuMdCommon::KvSuMdCommon(KvGfwHmiDialog *pDialog, const char *pszName)
    : m_pDialog(pDialog)
    , m_qsName(QString::fromUtf8(pszName ? pszName : ""))
{
}

KvSuMdCommon::~KvSuMdCommon() = default;

long KvSuMdCommon::DgDlgStartBicoEdit(const KvSuMdCommonBicoInputParam &in, KvSuMdCommonBicoOutputParam &out)
{
    out = KvSuMdCommonBicoOutputParam();
    out.lParamNr = in.lParamNr;
    out.lIndex = in.lIndex;
    if (handlers().bico) {
        // The handler answers for the operator; storing the choice stays the editor's.
        const long lRet = handlers().bico(in, out);
        if (in.bReadOnly) {
            // as the window, whose OK is grey: nothing is chosen
            out.ullSourceHdl = 0;
            out.ulSource = 0;
            out.bSelected = false;
        }
        if (lRet != 0 || !out.bSelected || !in.bParamList)
            return lRet;
        const long lErr = storeSource(in, out.ulSource);
        if (lErr != KvMdData::ErrNone)
            out.bSelected = false;
        return lErr;
    }
    if (!m_pDialog)
        return KVSUMD_E_NODIALOG;

    // Opened from a machine-data list, the editor stores the choice itself; a page field
    // takes the choice from the output and writes it its own way.
    std::function<long(unsigned long, QString &)> store;
    if (in.bParamList) {
        store = [this, &in](unsigned long ulSource, QString &rqsError) {
            const long lErr = storeSource(in, ulSource);
            if (lErr != KvMdData::ErrNone) {
                QString qsText1;
                QString qsText2;
                GetMwErrorText(lErr, qsText1, qsText2);
                rqsError = qsText1 + QLatin1Char('\n') + qsText2;
            }
            return lErr;
        };
    }
    BicoEditor editor(m_pDialog, in, store);
    unsigned long ulSource = 0;
    if (editor.run(editor.list()) == QDialog::Accepted && editor.chosen(ulSource)) {
        out.ullSourceHdl = in.ullTmHdl;
        out.ulSource = ulSource;
        out.bSelected = true;
    }
    return 0;
}

long KvSuMdCommon::DgDlgStartBitEdit(const KvSuMdCommonBitParam &in, KvSuMdCommonBitParam &out)
{
    out = in;
    if (handlers().bit)
        return handlers().bit(in, out);
    KvGfwHmiDialog *dialog = in.pParent ? dialogOf(in.pParent) : m_pDialog;
    if (!dialog)
        dialog = m_pDialog;
    if (!dialog)
        return KVSUMD_E_NODIALOG;

    BitEditor editor(dialog, in);
    if (editor.run(editor.first()) != QDialog::Accepted || in.bReadOnly)
        return KVSUMD_DLG_CANCEL;
    out.ulValue = editor.value();
    return KVSUMD_DLG_OK;
}

// Fills both texts in each case. The result is 0 for the numbers 1 to 5 and 1 for others, which
// get a general text with the number.
long KvSuMdCommon::GetMwErrorText(long lErrorNr, QString &rqsText1, QString &rqsText2)
{
    const bool de = german(m_pDialog);
    struct Entry {
        long nr;
        const char *eng1;
        const char *eng2;
        const char *deu1;
        const char *deu2;
    };
    static const Entry table[] = {
        {1, "Value out of limits", "Enter a value between the minimum and the maximum of the parameter.",
         "Wert außerhalb der Grenzen", "Geben Sie einen Wert zwischen Minimum und Maximum des Parameters ein."},
        {2, "No write access", "The parameter can only be changed in setup mode.", "Kein Schreibzugriff",
         "Der Parameter kann nur im Inbetriebnahmemodus geändert werden."},
        {3, "Parameter not found", "The control unit does not know this parameter.", "Parameter nicht gefunden",
         "Die Steuerung kennt diesen Parameter nicht."},
        {4, "Invalid input", "The text entered is not a valid value for this parameter.", "Ungültige Eingabe",
         "Der eingegebene Text ist kein gültiger Wert für diesen Parameter."},
    };
    if (lErrorNr == 5) {
        // A parameter the module behind the list does not have (the list shows it read-only).
        const KvGfwTextCatalog &texts = KvGfwTextCatalog::instance();
        rqsText1 = texts.text({QStringLiteral("kvgfwhost")}, QStringLiteral("KvGfwHost"),
                              QStringLiteral("KVGFW_MD_NOT_IN_MODULE_TITLE"));
        rqsText2 = texts.text({QStringLiteral("kvgfwhost")}, QStringLiteral("KvGfwHost"),
                              QStringLiteral("KVGFW_MD_NOT_IN_MODULE_TEXT"));
        return 0;
    }
    for (const Entry &e : table) {
        if (e.nr == lErrorNr) {
            // The table holds UTF-8 bytes, and the German texts contain umlauts, so they have to
            // be converted as UTF-8.
            rqsText1 = QString::fromUtf8(de ? e.deu1 : e.eng1);
            rqsText2 = QString::fromUtf8(de ? e.deu2 : e.eng2);
            return 0;
        }
    }
    // Number 9 gives "Error 9", or "Fehler 9" with a German dialog.
    rqsText1 = (de ? QStringLiteral("Fehler %1") : QStringLiteral("Error %1")).arg(lErrorNr);
    rqsText2 = de ? QStringLiteral("Keine Beschreibung vorhanden.") : QStringLiteral("No description available.");
    return 1;
}

void KvSuMdCommon::setBicoEditHandler(BicoEditHandler handler)
{
    // An empty std::function tests as false, and that is how DgDlgStartBicoEdit() knows to open
    // the window again.
    handlers().bico = std::move(handler);
}

void KvSuMdCommon::setBitEditHandler(BitEditHandler handler)
{
    // The handler outlives the KvSuMdCommon objects and answers for later ones too, until it is
    // replaced or emptied.
    handlers().bit = std::move(handler);
}

QList<KvSuMdCommonBicoSource> KvSuMdCommon::bicoSources()
{
    // Returns a copy; changes to it take effect only when passed to setBicoSources().
    return sources();
}

void KvSuMdCommon::setBicoSources(const QList<KvSuMdCommonBicoSource> &list)
{
    // An empty list brings the defaults back, so the editor cannot be left without sources. An
    // editor that is already open keeps the lines it was built with.
    sources() = list.isEmpty() ? defaultSources() : list;
}
