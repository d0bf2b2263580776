#include "kvsumdcommon.h"

#include "cdcapi.h"
#include "kvgfwhmidialog.h"
#include "kvgfwtextcatalog.h"
#include "kvmddata.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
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

// The editors' own OK and Cancel (Close when read-only) keys, with the panel's texts.
QDialogButtonBox *editorButtons(QDialog *editor, bool bReadOnly)
{
    auto *buttons = new QDialogButtonBox(
        bReadOnly ? QDialogButtonBox::Close : QDialogButtonBox::Ok | QDialogButtonBox::Cancel, editor);
    if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
        ok->setText(text(QStringLiteral("KVGFW_SK_OK")));
    if (QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel))
        cancel->setText(text(QStringLiteral("KVGFW_SK_CANCEL")));
    if (QPushButton *close = buttons->button(QDialogButtonBox::Close))
        close->setText(text(QStringLiteral("KVGFW_EDITOR_CLOSE")));
    QObject::connect(buttons, &QDialogButtonBox::accepted, editor, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, editor, &QDialog::reject);
    return buttons;
}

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
class BicoEditor : public QDialog
{
public:
    /// @p store, when set, stores the chosen source on OK; a refusal keeps the editor open.
    BicoEditor(QWidget *parent, const KvSuMdCommonBicoInputParam &in,
               std::function<long(unsigned long, QString &)> store)
        : QDialog(parent)
        , m_store(std::move(store))
    {
        setObjectName(QStringLiteral("KvSuMdBicoEditor"));
        setModal(true);
        const QString line = parameterLine(in.lParamNr, in.lIndex);
        setWindowTitle(in.qsTitle.isEmpty() ? text(QStringLiteral("KVGFW_BICO_TITLE")).arg(line) : in.qsTitle);

        auto *layout = new QVBoxLayout(this);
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

        layout->addWidget(editorButtons(this, false));
        connect(m_pList, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
        resize(480, 320);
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
    TextUse m_texts;
    QTreeWidget *m_pList = nullptr;
    QLabel *m_pError = nullptr;
    std::function<long(unsigned long, QString &)> m_store;
};

/// The bit editor window: 32 check boxes, bit 0 at the top left.
class BitEditor : public QDialog
{
public:
    BitEditor(QWidget *parent, const KvSuMdCommonBitParam &in)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("KvSuMdBitEditor"));
        setModal(true);
        QString title = text(QStringLiteral("KVGFW_BIT_EDITOR"));
        if (!in.qsDescrName.isEmpty())
            title += QStringLiteral(" - ") + in.qsDescrName;
        setWindowTitle(title);
        auto *layout = new QVBoxLayout(this);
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
        layout->addWidget(editorButtons(this, in.bReadOnly));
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
    TextUse m_texts;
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
