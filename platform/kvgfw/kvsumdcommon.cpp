#include "kvsumdcommon.h"

#include "cdcapi.h"
#include "kvgfwbaseform.h"
#include "kvgfwcaptionbar.h"
#include "kvgfwhmidialog.h"
#include "kvgfwsoftkeybar.h"
#include "kvgfwsoftkeybutton.h"
#include "kvgfwtextcatalog.h"
#include "kvmddata.h"

#include <QCheckBox>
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
    TextUse() { KvGfwTextCatalog::instance().acquire(kTextFile); }
    ~TextUse() { KvGfwTextCatalog::instance().release(kTextFile); }
    Q_DISABLE_COPY(TextUse)
};

QList<KvSuMdCommonBicoSource> &sources()
{
    static QList<KvSuMdCommonBicoSource> s = defaultSources();
    return s;
}

bool german(const KvGfwHmiDialog *dialog)
{
    return dialog && dialog->language() == QLatin1String("deu");
}

// The editors' keys, drawn and placed as the panel's vertical softkeys: Cancel on key 7 and
// OK on key 8 (Close on key 8 when read-only), pressed by touch or by Shift+F7 and Shift+F8.
class EditorSoftkeys : public QWidget
{
public:
    EditorSoftkeys(QDialog *editor, bool bReadOnly)
        : QWidget(editor)
    {
        setObjectName(QStringLiteral("editorSoftkeys"));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->setSpacing(2);
        const int px = editor->font().pixelSize();
        const int width = px > 0 ? qMax(110, qRound(110.0 * px / 13.0)) : 110;
        for (int n = 1; n <= 8; ++n) {
            auto *key = new KvGfwSoftkeyButton(this);
            key->setObjectName(QStringLiteral("softkeyV%1").arg(n));
            key->setFocusPolicy(Qt::NoFocus);
            key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            key->setFixedWidth(width);
            layout->addWidget(key);
            m_keys.append(key);
        }
        if (!bReadOnly) {
            m_keys.at(6)->setText(text(QStringLiteral("KVGFW_SK_CANCEL")));
            QObject::connect(m_keys.at(6), &QPushButton::clicked, editor, &QDialog::reject);
            m_keys.at(7)->setText(text(QStringLiteral("KVGFW_SK_OK")));
            QObject::connect(m_keys.at(7), &QPushButton::clicked, editor, &QDialog::accept);
        } else {
            m_keys.at(7)->setText(text(QStringLiteral("KVGFW_EDITOR_CLOSE")));
            QObject::connect(m_keys.at(7), &QPushButton::clicked, editor, &QDialog::reject);
        }
    }

    /// Greys OK out: the editor shows its content but takes no choice.
    void disableOk() { m_keys.at(7)->setEnabled(false); }

    /// Presses vertical key @p n (1 to 8) as its Shift+F key does; false when it has no function.
    bool press(int n)
    {
        QPushButton *key = m_keys.value(n - 1);
        if (!key || key->text().isEmpty())
            return false;
        key->click();
        return true;
    }

private:
    QList<QPushButton *> m_keys;
};

/**
 * The frame both editors share: a panel window with a caption bar, the editor's content and the
 * softkey column; opened from the panel it covers the panel's form area and vertical softkeys.
 */
class PanelEditor : public QDialog
{
public:
    PanelEditor(QWidget *parent, const QString &title, bool bReadOnly)
        : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    {
        setModal(true);
        setWindowTitle(title);
        auto *outer = new QHBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        auto *left = new QVBoxLayout;
        left->setContentsMargins(0, 0, 0, 0);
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
        outer->addLayout(left, 1);
        m_pKeys = new EditorSoftkeys(this, bReadOnly);
        outer->addWidget(m_pKeys);
        coverPanel(parent);
    }

    QVBoxLayout *content() const { return m_pContent; }
    EditorSoftkeys *keys() const { return m_pKeys; }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // The panel's keys: Shift+F1 to Shift+F8 the vertical softkeys, Escape the recall key.
        const int key = event->key();
        if (key >= Qt::Key_F1 && key <= Qt::Key_F8 && (event->modifiers() & Qt::ShiftModifier)) {
            if (!event->isAutoRepeat())
                m_pKeys->press(key - Qt::Key_F1 + 1);
            event->accept();
            return;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!m_pKeys->press(8))
                event->ignore();
            return;
        }
        QDialog::keyPressEvent(event);
    }

private:
    // Over the panel's form area and vertical softkeys, where the panel shows its own screens.
    void coverPanel(QWidget *parent)
    {
        auto *dialog = qobject_cast<KvGfwHmiDialog *>(parent);
        if (!dialog) {
            resize(640, 400);
            return;
        }
        setFont(dialog->font());
        QWidget *area = dialog->formArea();
        QWidget *bar = dialog->softkeyBar(Qt::Vertical);
        QRect r(area->mapToGlobal(QPoint(0, 0)), area->size());
        if (bar)
            r = r.united(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()));
        if (dialog->captionBar())
            r.setTop(dialog->captionBar()->mapToGlobal(QPoint(0, 0)).y());
        setGeometry(r);
    }

    TextUse m_texts;  // before the constructor body reads the keys' texts
    QVBoxLayout *m_pContent = nullptr;
    EditorSoftkeys *m_pKeys = nullptr;
};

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
    if (CDcApi::CfgObjBtssComParam(lModule, lArea, lUnit, static_cast<unsigned long>(in.ullTmHdl)) < 0)
        return KvMdData::ErrNotFound;
    return KvMdData::writeValue(kModuleParameters, lUnit, in.lParamNr, in.lIndex, qint64(ulSource));
}

/// The BICO editor window: one line per signal source, number and name; OK takes the selected one.
class BicoEditor : public PanelEditor
{
public:
    /// @p store, when set, stores the chosen source on OK; a refusal keeps the editor open.
    BicoEditor(QWidget *parent, const KvSuMdCommonBicoInputParam &in,
               std::function<long(unsigned long, QString &)> store)
        : PanelEditor(parent, in.qsTitle.isEmpty() ? title(in) : in.qsTitle, false)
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
            keys()->disableOk();
        } else {
            connect(m_pList, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
        }
    }

    static QString title(const KvSuMdCommonBicoInputParam &in)
    {
        TextUse texts;
        return text(QStringLiteral("KVGFW_BICO_TITLE")).arg(parameterLine(in.lParamNr, in.lIndex));
    }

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

/// The bit editor window: 32 check boxes, bit 0 at the top left.
class BitEditor : public PanelEditor
{
public:
    BitEditor(QWidget *parent, const KvSuMdCommonBitParam &in)
        : PanelEditor(parent, title(in), in.bReadOnly)
    {
        setObjectName(QStringLiteral("KvSuMdBitEditor"));
        QVBoxLayout *layout = content();
        auto *grid = new QGridLayout;
        for (int bit = 0; bit < 32; ++bit) {
            auto *box = new QCheckBox(text(QStringLiteral("KVGFW_BIT")).arg(bit), this);
            box->setObjectName(QStringLiteral("bit%1").arg(bit));
            box->setChecked((in.ulValue >> bit) & 1UL);
            box->setEnabled(!in.bReadOnly);
            grid->addWidget(box, bit / 8, bit % 8);
            m_boxes.append(box);
        }
        layout->addLayout(grid);
        layout->addStretch(1);
    }

    static QString title(const KvSuMdCommonBitParam &in)
    {
        TextUse texts;
        QString qsTitle = text(QStringLiteral("KVGFW_BIT_EDITOR"));
        if (!in.qsDescrName.isEmpty())
            qsTitle += QStringLiteral(" - ") + in.qsDescrName;
        return qsTitle;
    }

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
    if (editor.exec() == QDialog::Accepted && editor.chosen(ulSource)) {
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
    QWidget *parent = in.pParent ? in.pParent : m_pDialog;
    if (!parent)
        return KVSUMD_E_NODIALOG;

    BitEditor editor(parent, in);
    if (editor.exec() != QDialog::Accepted || in.bReadOnly)
        return KVSUMD_DLG_CANCEL;
    out.ulValue = editor.value();
    return KVSUMD_DLG_OK;
}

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
            rqsText1 = QString::fromUtf8(de ? e.deu1 : e.eng1);
            rqsText2 = QString::fromUtf8(de ? e.deu2 : e.eng2);
            return 0;
        }
    }
    rqsText1 = (de ? QStringLiteral("Fehler %1") : QStringLiteral("Error %1")).arg(lErrorNr);
    rqsText2 = de ? QStringLiteral("Keine Beschreibung vorhanden.") : QStringLiteral("No description available.");
    return 1;
}

void KvSuMdCommon::setBicoEditHandler(BicoEditHandler handler)
{
    handlers().bico = std::move(handler);
}

void KvSuMdCommon::setBitEditHandler(BitEditHandler handler)
{
    handlers().bit = std::move(handler);
}

QList<KvSuMdCommonBicoSource> KvSuMdCommon::bicoSources()
{
    return sources();
}

void KvSuMdCommon::setBicoSources(const QList<KvSuMdCommonBicoSource> &list)
{
    sources() = list.isEmpty() ? defaultSources() : list;
}
