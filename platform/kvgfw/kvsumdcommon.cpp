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

QList<KvSuMdCommonBicoSource> defaultSources()
{
    return {
        {0, QStringLiteral("Not connected")},
        {1, QStringLiteral("Fixed signal 1 (always active)")},
        {722, QStringLiteral("Digital inputs of the control unit, status")},
        {723, QStringLiteral("Digital inputs of the control unit, inverted")},
        {1500, QStringLiteral("Fieldbus receive word 1")},
        {1501, QStringLiteral("Fieldbus receive word 2")},
        {3000, QStringLiteral("Safety control word, test request")},
    };
}

QList<KvSuMdCommonBicoSource> &sources()
{
    static QList<KvSuMdCommonBicoSource> s = defaultSources();
    return s;
}

bool german(const KvGfwHmiDialog *dialog)
{
    return dialog && dialog->language() == QLatin1String("deu");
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
    BicoEditor(QWidget *parent, const KvSuMdCommonBicoInputParam &in, bool de,
               std::function<long(unsigned long, QString &)> store)
        : QDialog(parent)
        , m_store(std::move(store))
    {
        setObjectName(QStringLiteral("KvSuMdBicoEditor"));
        setModal(true);
        const QString line = parameterLine(in.lParamNr, in.lIndex);
        setWindowTitle(in.qsTitle.isEmpty() ? (de ? QStringLiteral("BICO-Verschaltung %1") : QStringLiteral("BICO connection %1")).arg(line)
                                            : in.qsTitle);

        auto *layout = new QVBoxLayout(this);
        auto *current = new QLabel(this);
        current->setTextFormat(Qt::PlainText);
        current->setObjectName(QStringLiteral("currentSource"));
        current->setText((de ? QStringLiteral("%1, aktuelle Quelle: %2") : QStringLiteral("%1, current source: %2"))
                             .arg(line, in.qsCurrSource.isEmpty() ? QString::number(in.ulCurrSource) : in.qsCurrSource));
        layout->addWidget(current);

        m_pList = new QTreeWidget(this);
        m_pList->setObjectName(QStringLiteral("sources"));
        m_pList->setRootIsDecorated(false);
        m_pList->setColumnCount(2);
        m_pList->setHeaderLabels({de ? QStringLiteral("Nummer") : QStringLiteral("Number"),
                                  de ? QStringLiteral("Signalquelle") : QStringLiteral("Signal source")});
        QList<KvSuMdCommonBicoSource> list = sources();
        bool bHasCurrent = false;
        for (const KvSuMdCommonBicoSource &s : qAsConst(list))
            bHasCurrent = bHasCurrent || s.ulNumber == in.ulCurrSource;
        if (!bHasCurrent)
            list.append({in.ulCurrSource, de ? QStringLiteral("Aktuelle Quelle") : QStringLiteral("Current source")});
        for (const KvSuMdCommonBicoSource &s : qAsConst(list)) {
            auto *item = new QTreeWidgetItem(m_pList, {QString::number(s.ulNumber), s.qsName});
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

        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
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
    QTreeWidget *m_pList = nullptr;
    QLabel *m_pError = nullptr;
    std::function<long(unsigned long, QString &)> m_store;
};

/// The bit editor window: 32 check boxes, bit 0 at the top left.
class BitEditor : public QDialog
{
public:
    BitEditor(QWidget *parent, const KvSuMdCommonBitParam &in, bool de)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("KvSuMdBitEditor"));
        setModal(true);
        QString title = de ? QStringLiteral("Bit-Editor") : QStringLiteral("Bit editor");
        if (!in.qsDescrName.isEmpty())
            title += QStringLiteral(" - ") + in.qsDescrName;
        setWindowTitle(title);
        auto *layout = new QVBoxLayout(this);
        auto *grid = new QGridLayout;
        for (int bit = 0; bit < 32; ++bit) {
            auto *box = new QCheckBox(QStringLiteral("Bit %1").arg(bit), this);
            box->setObjectName(QStringLiteral("bit%1").arg(bit));
            box->setChecked((in.ulValue >> bit) & 1UL);
            box->setEnabled(!in.bReadOnly);
            grid->addWidget(box, bit / 8, bit % 8);
            m_boxes.append(box);
        }
        layout->addLayout(grid);
        auto *buttons = new QDialogButtonBox(
            in.bReadOnly ? QDialogButtonBox::Close : QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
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
    BicoEditor editor(m_pDialog, in, german(m_pDialog), store);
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

    BitEditor editor(parent, in, german(m_pDialog));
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
