/*
 * Lists parameters in a table and carries typed values back to KvMdData. The user view, the line
 * records and the table rows share one index, so SetUserView replaces all three together. fillLine
 * is the path from the data cache to the cells: it reads a line again, compares it with what the
 * record says is shown and touches only cells that differ. Typed text and SetValue both go through
 * writeLine, which checks, parses, stores, refills the line and then signals the outcome. While
 * m_bFilling is set, the table's own change signals are ignored, so a fill is not mistaken for
 * typing.
 */
#include "kvmdwidget.h"

#include "kvgfwhmidialog.h"
#include "kvgfwtextcatalog.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const char *const kHelpDocument = "hmi_md/machinedata.html";

// Any language other than German gets the English titles, and the unit column is the default case.
QString columnTitle(int nColumn, bool bGerman)
{
    switch (nColumn) {
    case KvMdWidget::ColNumber: return bGerman ? QStringLiteral("Nummer") : QStringLiteral("Number");
    case KvMdWidget::ColIndex: return bGerman ? QStringLiteral("Index") : QStringLiteral("Index");
    case KvMdWidget::ColName: return bGerman ? QStringLiteral("Name") : QStringLiteral("Name");
    case KvMdWidget::ColValue: return bGerman ? QStringLiteral("Wert") : QStringLiteral("Value");
    default: return bGerman ? QStringLiteral("Einheit") : QStringLiteral("Unit");
    }
}

// The user-view bit that shows a column; the value column is always shown.
long columnBit(int nColumn)
{
    // The value column has no bit and lands in the default case; SetUserView reads 0 as "never
    // hide". The default mask 23 is 1 + 2 + 4 + 16, every column that has a bit.
    switch (nColumn) {
    case KvMdWidget::ColNumber: return 1;
    case KvMdWidget::ColIndex: return 2;
    case KvMdWidget::ColName: return 4;
    case KvMdWidget::ColUnit: return 16;
    default: return 0;
    }
}

// Gives "p10004" for index -1 and "p10004[1]" for index 1. The same text is the help anchor and
// the start of the caption in GetActLineInfo, so a change of format affects both.
QString parameterLine(long lNumber, long lIndex)
{
    return lIndex < 0 ? QStringLiteral("p%1").arg(lNumber) : QStringLiteral("p%1[%2]").arg(lNumber).arg(lIndex);
}

} // namespace

KvMdWidget::KvMdWidget(QWidget *pParent, Qt::WindowFlags flags)
    : QWidget(pParent, flags)
{
    // A queued connection can carry the enum only when its type is registered under the name used
    // in the signal.
    qRegisterMetaType<KVMDLIST_EVENT>("KVMDLIST_EVENT");
    auto *pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pTable = new QTableWidget(0, ColCount, this);
    m_pTable->setObjectName(QStringLiteral("kvMdTable"));
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts only through activateCurrentLine, which knows the line's type.
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->setVisible(false);
    // Sizes are measured by fitSizes and widenColumn, never by the headers on every changed cell.
    m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *pHeader = m_pTable->horizontalHeader();
    pHeader->setSectionResizeMode(QHeaderView::Fixed);
    pHeader->setSectionResizeMode(ColName, QHeaderView::Stretch);
    m_pTable->setWordWrap(false);
    // The filter sees key presses before the table does, which lets eventFilter take Enter and the
    // arrow keys at the list's ends.
    m_pTable->installEventFilter(this);
    pLayout->addWidget(m_pTable);
    setFocusProxy(m_pTable);
    // Without an event this only sets the column titles; SetUserView calls it the same way.
    changeEvent(nullptr);

    // Connected last, so that nothing done while building the table reaches the slots.
    connect(m_pTable, &QTableWidget::itemChanged, this, &KvMdWidget::onItemChanged);
    connect(m_pTable, &QTableWidget::currentCellChanged, this, &KvMdWidget::onCurrentCellChanged);
    connect(m_pTable, &QTableWidget::cellDoubleClicked, this, [this](int nRow, int) {
        setCurrentLine(nRow);
        activateCurrentLine();
    });
}

KvMdWidget::~KvMdWidget()
{
    // An editor still open commits while the table is torn down: nothing may reach the lines then.
    m_bFilling = true;
    // The table is a child widget, deleted by the QWidget destructor after this class's members
    // are gone. A slot called then would work on destroyed line records.
    disconnect(m_pTable, nullptr, this, nullptr);
}

// Takes the language of the nearest KvGfwHmiDialog among the ancestors, and English when there is
// none. The answer depends on where the widget sits, which is why changeEvent also reacts to a
// change of parent.
QString KvMdWidget::language() const
{
    for (const QWidget *p = parentWidget(); p; p = p->parentWidget()) {
        if (const auto *pDialog = qobject_cast<const KvGfwHmiDialog *>(p))
            return pDialog->language();
    }
    return QStringLiteral("eng");
}

void KvMdWidget::changeEvent(QEvent *pEvent)
{
    // Only the titles are renewed here; parameter names take the new language when their line is
    // next filled.
    if (!pEvent || pEvent->type() == QEvent::LanguageChange || pEvent->type() == QEvent::ParentChange)
        applyTitles();
    if (pEvent)
        QWidget::changeEvent(pEvent);
    if (pEvent && (pEvent->type() == QEvent::FontChange || pEvent->type() == QEvent::StyleChange)) {
        // The stored widths belong to the old font or style and must go before fitSizes measures
        // again.
        for (QHash<QString, int> &widths : m_qhWidths)
            widths.clear();
        fitSizes();
    }
}

// New titles have the header measure itself again: they are set only when their language changed.
void KvMdWidget::applyTitles()
{
    const bool bGerman = language() == QLatin1String("deu");
    // m_nTitlesGerman starts at -1, which equals neither 0 nor 1, so the first call always sets
    // the titles.
    if (m_nTitlesGerman == int(bGerman))
        return;
    m_nTitlesGerman = int(bGerman);
    QStringList titles;
    for (int c = 0; c < ColCount; ++c)
        titles << columnTitle(c, bGerman);
    m_pTable->setHorizontalHeaderLabels(titles);
}

// The width the table's delegate gives the cell's text, measured once per text and column while
// the table's font and style stay: the lines of a list repeat few distinct texts.
int KvMdWidget::cellWidth(int nLine, int nColumn)
{
    // The stored widths are valid for one font and style only. The style is held in a QPointer,
    // which turns null when the style is deleted, so a new style at the same address is not taken
    // for the old one.
    if (m_pMeasuredStyle != m_pTable->style() || m_measuredFont != m_pTable->font()) {
        for (QHash<QString, int> &widths : m_qhWidths)
            widths.clear();
        m_pMeasuredStyle = m_pTable->style();
        m_measuredFont = m_pTable->font();
    }
    QHash<QString, int> &widths = m_qhWidths[nColumn];
    const QString &rqsText = m_qvLines.at(nLine).cells[nColumn];
    auto it = widths.constFind(rqsText);
    // The measuring goes through the model index, so the table's cell must already show the text
    // in cells[]; otherwise the width of another text would be stored under this key. fillLine
    // therefore puts the text into the table before it calls widenColumn.
    if (it == widths.constEnd())
        it = widths.insert(rqsText, m_pTable->sizeHintForIndex(m_pTable->model()->index(nLine, nColumn)).width());
    return it.value();
}

// Every line is one line of the table's font: the first line's height is every line's, so the
// rows are measured once and not per changed cell. The columns are as wide as their widest text
// (and their title), measured once per fill; the name column takes the rest of the width.
void KvMdWidget::fitSizes()
{
    // Cleared here because this call does the measuring that the flag asks for.
    m_bSizesStale = false;
    // Polishing applies the style's font and settings, which the size hints below depend on.
    m_pTable->ensurePolished();
    const QAbstractItemView *pView = m_pTable; // the size hints are public there
    QHeaderView *pRows = m_pTable->verticalHeader();
    if (m_pTable->rowCount() > 0) {
        const int nHeight = qBound(pRows->minimumSectionSize(),
                                   qMax(pView->sizeHintForRow(0), pRows->sectionSizeHint(0)),
                                   pRows->maximumSectionSize());
        // Changing the default size has the header lay out its rows again, so an unchanged height
        // is skipped. The column widths below are handled the same way.
        if (nHeight != pRows->defaultSectionSize())
            pRows->setDefaultSectionSize(nHeight);
    }
    QHeaderView *pColumns = m_pTable->horizontalHeader();
    for (int c = 0; c < ColCount; ++c) {
        // The name column stretches over the remaining width, and a hidden column needs no
        // measuring; SetUserView sets the hidden columns before it calls fitSizes.
        if (c == ColName || m_pTable->isColumnHidden(c))
            continue;
        // the widest text of every line, as the table's own column hint measures it
        int nHint = 0;
        for (int n = 0; n < m_qvLines.size(); ++n)
            nHint = qMax(nHint, cellWidth(n, c));
        // The grid line takes one pixel of the section.
        if (m_pTable->showGrid())
            ++nHint;
        const int nWidth = qBound(pColumns->minimumSectionSize(), qMax(nHint, pColumns->sectionSizeHint(c)),
                                  pColumns->maximumSectionSize());
        if (nWidth != pColumns->sectionSize(c))
            pColumns->resizeSection(c, nWidth);
    }
}

// A cell written on its own widens its column when its text needs more; the others keep theirs.
void KvMdWidget::widenColumn(int nLine, int nColumn)
{
    // This only ever widens a column. A column that could be narrower again shrinks at the next
    // fitSizes.
    if (nColumn == ColName || m_pTable->isColumnHidden(nColumn))
        return;
    QHeaderView *pColumns = m_pTable->horizontalHeader();
    const int nWidth = cellWidth(nLine, nColumn) + (m_pTable->showGrid() ? 1 : 0);
    if (nWidth > pColumns->sectionSize(nColumn))
        pColumns->resizeSection(nColumn, qMin(nWidth, pColumns->maximumSectionSize()));
}

long KvMdWidget::SetUserView(const QVector<KvMdWidgetUserViewInputList> &rqvView)
{
    m_qvView = rqvView;
    // Fresh records have bShown false, which makes fillLine create the items of every row.
    m_qvLines = QVector<Line>(rqvView.size());
    changeEvent(nullptr);
    m_bManyLines = true;
    // Keeps removing rows, filling cells and choosing the first line from being reported as
    // operator actions.
    m_bFilling = true;
    // Going through zero rows drops the old items, so none is left under a fresh record.
    m_pTable->setRowCount(0);
    m_pTable->setRowCount(rqvView.size());
    const QString qsLanguage = language();
    for (int n = 0; n < m_qvView.size(); ++n)
        fillLine(n, qsLanguage);
    // A column is shown when any line asks for it.
    long lColumns = 0;
    // The masks are joined: lines asking for 5 and 17 give 21, which shows number, name and unit
    // and hides the index.
    for (const KvMdWidgetUserViewInputList &e : m_qvView)
        lColumns |= e.m_lColumns;
    if (m_qvView.isEmpty())
        lColumns = 23;
    for (int c = 0; c < ColCount; ++c)
        m_pTable->setColumnHidden(c, columnBit(c) != 0 && !(lColumns & columnBit(c)));
    // m_bFilling is still set, so no line-changed event comes for this first line; a caller who
    // needs it asks GetActLineInfo.
    if (!m_qvView.isEmpty())
        m_pTable->setCurrentCell(0, ColValue);
    m_bFilling = false;
    m_bManyLines = false;
    // Measured once here, after the texts and the hidden columns are settled.
    fitSizes();
    return m_qvView.size();
}

// Serves the first fill, a refresh and the redraw after a write. Only cells whose text or editable
// flag differs from the record are touched.
void KvMdWidget::fillLine(int nLine, const QString &rqsLanguage)
{
    const KvMdWidgetUserViewInputList &e = m_qvView.at(nLine);
    Line &line = m_qvLines[nLine];
    line.bKnown = KvMdData::description(e.m_lSymbolId, line.descr) && line.descr.hasIndex(e.m_lArrayIdx);
    // Reset before the read, so that a line whose description is unknown does not keep the access
    // of an earlier fill.
    line.eAccess = KvMdAccess::Writable;
    line.bHasValue = line.bKnown
                     && KvMdData::readValue(e.m_lDataArea, e.m_lUnit, e.m_lSymbolId, e.m_lArrayIdx, line.llValue,
                                            &line.eAccess);
    // Must follow the read, because isReadOnly uses the access just stored. Bit fields and BICO
    // lines never open in the cell; they have their own editors.
    const bool bEditable = line.bKnown && !isReadOnly(nLine) && line.descr.eType == KvMdType::Decimal;
    QString cells[ColCount];
    if (!line.bShown || !line.bViewTexts) {
        // number and index come from the user view, which only a fill replaces
        line.bViewTexts = true;
        cells[ColNumber] = QString::number(e.m_lSymbolId);
        if (e.m_lArrayIdx >= 0)
            cells[ColIndex] = QString::number(e.m_lArrayIdx);
    } else {
        cells[ColNumber] = line.cells[ColNumber];
        cells[ColIndex] = line.cells[ColIndex];
    }
    // A text given in the user view wins over the description's name, even when the parameter is
    // unknown.
    cells[ColName] = !e.m_qsText.isEmpty() ? e.m_qsText : (line.bKnown ? line.descr.name(rqsLanguage) : QString());
    // the value is formatted again only when what it is made of changed (the text of a line
    // the module lacks is the catalogue's, in the language of the moment)
    const int nDecimals = line.descr.eType == KvMdType::Decimal ? line.descr.nDecimals : 0;
    if (line.bShown && line.eAccess != KvMdAccess::NotInModule && line.eShownAccess == line.eAccess
        && line.bShownHasValue == line.bHasValue && line.llShownValue == line.llValue
        && line.eShownType == line.descr.eType && line.nShownDecimals == nDecimals && line.bKnown) {
        cells[ColValue] = line.qsValueText;
    } else {
        cells[ColValue] = valueText(line);
        line.qsValueText = cells[ColValue];
    }
    // Recorded only after the comparison above, which needs the values of the previous fill.
    line.eShownType = line.descr.eType;
    line.nShownDecimals = nDecimals;
    line.bShownHasValue = line.bHasValue;
    line.eShownAccess = line.eAccess;
    line.llShownValue = line.llValue;
    if (line.bKnown)
        cells[ColUnit] = line.descr.qsUnit;
    // SetUserView calls this with the flag already set. The old state is restored at the end,
    // since clearing the flag would let the rest of that fill raise events.
    const bool bWasFilling = m_bFilling;
    m_bFilling = true;
    const bool bFirst = !line.bShown;
    line.bShown = true;
    for (int c = 0; c < ColCount; ++c) {
        // Items are updated in place: this runs inside the table's own itemChanged signal too.
        const Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                | (c == ColValue && bEditable ? Qt::ItemIsEditable : Qt::NoItemFlags);
        bool bNewText = false;
        if (bFirst) {
            // a new cell is complete before the table takes it: one insertion, no change to announce
            auto *pItem = new QTableWidgetItem(cells[c]);
            if (c == ColNumber || c == ColIndex || c == ColValue)
                pItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            pItem->setFlags(f);
            line.cells[c] = cells[c];
            m_pTable->setItem(nLine, c, pItem);
            bNewText = !cells[c].isEmpty();
        } else {
            // only what changed: every change has the table redraw the cell
            bNewText = line.cells[c] != cells[c];
            const bool bNewFlags = c == ColValue && line.bEditable != bEditable;
            if (bNewText || bNewFlags) {
                QTableWidgetItem *pItem = m_pTable->item(nLine, c);
                // A change of flags also raises itemChanged, which m_bFilling holds back here.
                if (bNewFlags)
                    pItem->setFlags(f);
                if (bNewText) {
                    line.cells[c] = cells[c];
                    pItem->setText(cells[c]);
                }
            }
        }
        if (bNewText) {
            // During a run over every line the measuring is put off to one fitSizes at the end; a
            // single line widens its columns at once.
            if (m_bManyLines)
                m_bSizesStale = true;
            else
                widenColumn(nLine, c);
        }
    }
    line.bEditable = bEditable;
    m_bFilling = bWasFilling;
}

QString KvMdWidget::valueText(const Line &rLine) const
{
    // Tested first, because such a line has no value either and would otherwise show "#".
    if (rLine.bKnown && rLine.eAccess == KvMdAccess::NotInModule)
        return KvGfwTextCatalog::instance().text({QStringLiteral("kvgfwhost")}, QStringLiteral("KvGfwHost"),
                                                 QStringLiteral("KVGFW_MD_NOT_IN_MODULE"));
    if (!rLine.bHasValue)
        return QStringLiteral("#");
    return shownValue(rLine, rLine.llValue);
}

// Also formats the limits in the limit event, so that value, minimum and maximum look alike. A
// BICO source number is shown without decimals, whatever its description says.
QString KvMdWidget::shownValue(const Line &rLine, qint64 llValue) const
{
    if (rLine.descr.eType == KvMdType::HexBits)
        return hexText(llValue);
    return decimalText(llValue, rLine.descr.eType == KvMdType::Decimal ? rLine.descr.nDecimals : 0);
}

// The user view can lock a line the module would let be written, but cannot unlock one. Whether
// the parameter is known is not looked at; callers test bKnown themselves.
bool KvMdWidget::isReadOnly(int nLine) const
{
    return m_qvView.at(nLine).m_bReadOnly || m_qvLines.at(nLine).eAccess != KvMdAccess::Writable;
}

QString KvMdWidget::decimalText(qint64 llValue, int nDecimals)
{
    if (nDecimals <= 0)
        return QString::number(llValue);
    qint64 llDiv = 1;
    for (int i = 0; i < nDecimals; ++i)
        llDiv *= 10;
    // Negating as unsigned also works for the lowest qint64, which has no positive counterpart.
    const quint64 ullAbs = llValue < 0 ? quint64(0) - quint64(llValue) : quint64(llValue);
    // The sign is written separately, since a whole part of 0 would lose it, and the remainder is
    // padded with zeros. With two decimals, -5 gives 0 and 5, shown as "-0.05".
    return (llValue < 0 ? QStringLiteral("-") : QString()) + QString::number(ullAbs / quint64(llDiv))
           + QLatin1Char('.') + QStringLiteral("%1").arg(ullAbs % quint64(llDiv), nDecimals, 10, QLatin1Char('0'));
}

// rllValue is set only on success. Text such as ".5", "5." and "+5" is refused, and so are more
// decimals than the parameter has. A comma is always a decimal separator, never a thousands
// separator.
bool KvMdWidget::parseDecimal(const QString &rqsText, int nDecimals, qint64 &rllValue)
{
    QString qs = rqsText.trimmed();
    qs.replace(QLatin1Char(','), QLatin1Char('.'));
    const int nDot = qs.indexOf(QLatin1Char('.'));
    QString qsFrac;
    if (nDot >= 0) {
        qsFrac = qs.mid(nDot + 1);
        qs.truncate(nDot);
        if (qsFrac.size() > nDecimals || qsFrac.isEmpty())
            return false;
        for (const QChar c : qsFrac)
            if (!c.isDigit())
                return false;
    }
    // Read from the text, because "-0" converts to 0 and the sign of "-0.5" would be lost.
    const bool bNegative = qs.startsWith(QLatin1Char('-'));
    if (qs.isEmpty() || qs == QLatin1String("-") || qs.startsWith(QLatin1Char('+')))
        return false;
    bool bOk = false;
    const qint64 llWhole = qs.toLongLong(&bOk, 10);
    if (!bOk || qAbs(llWhole) > (qint64(1) << 50))
        return false;
    qint64 llValue = qAbs(llWhole);
    // Appends one digit per decimal, with zeros for those not typed. "-0,5" with two decimals runs
    // 0, 5, 50 and ends as -50.
    for (int i = 0; i < nDecimals; ++i)
        llValue = llValue * 10 + (i < qsFrac.size() ? qsFrac.at(i).digitValue() : 0);
    rllValue = bNegative ? -llValue : llValue;
    return true;
}

QString KvMdWidget::hexText(qint64 llValue)
{
    // The unsigned conversion shows a negative value as its 64-bit pattern: -1 becomes sixteen "f"
    // and "H".
    return QString::number(quint64(llValue), 16) + QLatin1Char('H');
}

int KvMdWidget::currentLine() const
{
    const int n = m_pTable->currentRow();
    return n >= 0 && n < m_qvView.size() ? n : -1;
}

void KvMdWidget::setCurrentLine(int nLine)
{
    // A line out of range is ignored. A move to another row reports the line-changed event through
    // onCurrentCellChanged.
    if (nLine >= 0 && nLine < m_qvView.size())
        m_pTable->setCurrentCell(nLine, ColValue);
}

QString KvMdWidget::text(int nLine, Column eColumn) const
{
    const QTableWidgetItem *pItem = m_pTable->item(nLine, eColumn);
    return pItem ? pItem->text() : QString();
}

void KvMdWidget::refresh()
{
    // the columns are measured again only when a text changed; a refresh that finds nothing new costs no measuring
    m_bManyLines = true;
    const QString qsLanguage = language();
    for (int n = 0; n < m_qvView.size(); ++n)
        fillLine(n, qsLanguage);
    m_bManyLines = false;
    if (m_bSizesStale)
        fitSizes();
}

long KvMdWidget::GetActLineInfo(KvMdWidgetActLineInfo &rInfo) const
{
    const int n = currentLine();
    // Reset first, so that the caller gets the defaults and not old data when there is no current
    // line.
    rInfo = KvMdWidgetActLineInfo();
    if (n < 0)
        return -1;
    const KvMdWidgetUserViewInputList &e = m_qvView.at(n);
    const Line &line = m_qvLines.at(n);
    rInfo.m_nLine = n;
    rInfo.m_lDataArea = e.m_lDataArea;
    rInfo.m_lUnit = e.m_lUnit;
    rInfo.m_lSymbolId = e.m_lSymbolId;
    rInfo.m_lArrayIdx = e.m_lArrayIdx;
    rInfo.m_eType = line.descr.eType;
    rInfo.m_bReadOnly = isReadOnly(n) || !line.bKnown;
    rInfo.m_bKnown = line.bKnown;
    rInfo.m_szDescrName = parameterLine(e.m_lSymbolId, e.m_lArrayIdx);
    if (line.bKnown)
        rInfo.m_szDescrName += QLatin1Char(' ') + line.descr.name(language());
    // Formats the value of the last fill; the data cache is not read again here.
    rInfo.m_qsValue = valueText(line);
    return 0;
}

long KvMdWidget::SetValue(const QString &rqsValue)
{
    const int n = currentLine();
    if (n < 0)
        return KvMdData::ErrNotFound;
    return writeLine(n, rqsValue);
}

// The order of the checks decides which error is reported. A parameter the module lacks also
// counts as read-only, so it must be tested before isReadOnly to give error 5 and not 2.
long KvMdWidget::writeLine(int nLine, const QString &rqsValue)
{
    const KvMdWidgetUserViewInputList &e = m_qvView.at(nLine);
    Line &line = m_qvLines[nLine];
    long lErr = KvMdData::ErrNone;
    qint64 llValue = 0;
    if (!line.bKnown) {
        lErr = KvMdData::ErrNotFound;
    } else if (line.eAccess == KvMdAccess::NotInModule) {
        lErr = KvMdData::ErrNotInModule;
    } else if (isReadOnly(nLine)) {
        lErr = KvMdData::ErrNoAccess;
    } else {
        QString qs = rqsValue.trimmed();
        bool bOk = false;
        if (line.descr.eType == KvMdType::HexBits) {
            // The "H" is optional: "1aH" and "1a" both give 26. Parsing as unsigned accepts a
            // pattern that uses the highest bit.
            if (qs.endsWith(QLatin1Char('H')) || qs.endsWith(QLatin1Char('h')))
                qs.chop(1);
            llValue = qint64(qs.toULongLong(&bOk, 16));
        } else {
            bOk = parseDecimal(qs, line.descr.eType == KvMdType::Decimal ? line.descr.nDecimals : 0, llValue);
        }
        if (!bOk)
            lErr = KvMdData::ErrInvalidInput;
        else
            lErr = KvMdData::writeValue(e.m_lDataArea, e.m_lUnit, e.m_lSymbolId, e.m_lArrayIdx, llValue);
    }
    if (lErr == KvMdData::ErrLimits) {
        auto shown = [this, &line](qint64 v) { return shownValue(line, v); };
        // Refilled before the signal, so the cell shows the stored value again while a handler
        // reports the error. For 1300 with limits 0 and 1250 and two decimals the text is
        // "13.00|0.00|12.50".
        fillLine(nLine, language());
        emit kvMdWidgetSignal(KVMDLIST_EVENT_ERROR_LIMITCHECK, shown(llValue) + QLatin1Char('|')
                                                                   + shown(line.descr.llMin) + QLatin1Char('|')
                                                                   + shown(line.descr.llMax));
        return lErr;
    }
    // Reads the line again after success and failure alike, so the cell and the event below tell
    // what is stored and not what was typed. The line reference must not be used after a signal,
    // since a handler may call SetUserView and replace the records.
    fillLine(nLine, language());
    if (lErr != KvMdData::ErrNone) {
        emit kvMdWidgetSignal(KVMDLIST_EVENT_ERROR_MESSAGE, QString::number(lErr));
        return lErr;
    }
    emit kvMdWidgetSignal(KVMDLIST_EVENT_VALUE_CHANGED, valueText(line));
    return lErr;
}

void KvMdWidget::activateCurrentLine()
{
    const int n = currentLine();
    if (n < 0)
        return;
    const Line &line = m_qvLines.at(n);
    if (!line.bKnown) {
        emit kvMdWidgetSignal(KVMDLIST_EVENT_ERROR_MESSAGE, QString::number(KvMdData::ErrNotFound));
        return;
    }
    if (line.eAccess == KvMdAccess::NotInModule) {
        emit kvMdWidgetSignal(KVMDLIST_EVENT_ERROR_MESSAGE, QString::number(KvMdData::ErrNotInModule));
        return;
    }
    switch (line.descr.eType) {
    case KvMdType::HexBits:
        // The event carries upper-case digits, "1AH" for 26, while the cell shows "1aH".
        emit kvMdWidgetSignal(KVMDLIST_EVENT_BITEDIT,
                              QString::number(quint64(line.llValue), 16).toUpper() + QLatin1Char('H'));
        break;
    case KvMdType::BicoSource: {
        // A copy, because a handler may replace m_qvView during the signal and a reference would
        // then dangle.
        const KvMdWidgetUserViewInputList entry = m_qvView.at(n);
        emit kvMdWidgetSignal(KVMDLIST_EVENT_BICOEDIT, QString::number(line.llValue));
        // The BICO editor stores its choice itself: the line shows what it holds now, unless
        // the event gave the list another view meanwhile.
        if (n < m_qvView.size() && m_qvView.at(n).m_lSymbolId == entry.m_lSymbolId
            && m_qvView.at(n).m_lArrayIdx == entry.m_lArrayIdx && m_qvView.at(n).m_lUnit == entry.m_lUnit)
            fillLine(n, language());
        break;
    }
    case KvMdType::Decimal:
        if (isReadOnly(n)) {
            emit kvMdWidgetSignal(KVMDLIST_EVENT_ERROR_MESSAGE, QString::number(KvMdData::ErrNoAccess));
        } else {
            m_pTable->setCurrentCell(n, ColValue);
            // editItem works in spite of NoEditTriggers, but needs the editable flag, which
            // fillLine gives to writable decimal lines only.
            m_pTable->editItem(m_pTable->item(n, ColValue));
            emit kvMdWidgetSignal(KVMDLIST_EVENT_EDIT_STARTED, QString());
        }
        break;
    }
}

void KvMdWidget::onItemChanged(QTableWidgetItem *pItem)
{
    // The list's own cell changes stop here; text committed by the line editor goes on to
    // writeLine.
    if (m_bFilling || !pItem)
        return;
    const int nLine = pItem->row();
    const int nColumn = pItem->column();
    if (nLine < 0 || nLine >= m_qvLines.size() || nColumn < 0 || nColumn >= ColCount)
        return;
    // the cell shows what was put into it now; the next fill of the line compares with that
    m_qvLines[nLine].cells[nColumn] = pItem->text();
    // Number and index are otherwise taken over from the record, so this has the next fill build
    // them from the user view again.
    if (nColumn == ColNumber || nColumn == ColIndex)
        m_qvLines[nLine].bViewTexts = false;
    if (nColumn != ColValue)
        return;
    // The typed text replaced the cell; writeLine redraws the line with what the data cache holds.
    const QString qsTyped = pItem->text();
    writeLine(nLine, qsTyped);
}

void KvMdWidget::onCurrentCellChanged(int nRow, int, int nPrevRow, int)
{
    // A move within the same row is no change of line, and a row of -1 means that no cell is
    // current.
    if (m_bFilling || nRow == nPrevRow || nRow < 0 || nRow >= m_qvView.size())
        return;
    const KvMdWidgetUserViewInputList &e = m_qvView.at(nRow);
    emit kvMdWidgetSignal(KVMDLIST_EVENT_LINE_CHANGED,
                          QString::number(e.m_lSymbolId) + QLatin1Char(',') + QString::number(e.m_lArrayIdx));
}

bool KvMdWidget::eventFilter(QObject *pObject, QEvent *pEvent)
{
    // Keys that an open line editor passes on to the table are not the list's.
    const QWidget *pFocus = QApplication::focusWidget();
    // The editor is a descendant of the table, so focus on such a widget means that typing is
    // going on.
    const bool bEditing = pFocus && pFocus != m_pTable && m_pTable->isAncestorOf(pFocus);
    if (pObject == m_pTable && pEvent->type() == QEvent::KeyPress && !bEditing) {
        const auto *pKey = static_cast<QKeyEvent *>(pEvent);
        const int n = currentLine();
        switch (pKey->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            activateCurrentLine();
            return true;
        case Qt::Key_Up:
            // Also holds for -1, so an empty list passes the focus on. On other lines the key goes
            // to the table, which moves the current row itself.
            if (n <= 0) {
                emit kvMdWidgetSignal(KVMDLIST_EVENT_FOCUS_PREV, QString());
                return true;
            }
            break;
        case Qt::Key_Down:
            if (n < 0 || n == m_qvView.size() - 1) {
                emit kvMdWidgetSignal(KVMDLIST_EVENT_FOCUS_NEXT, QString());
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(pObject, pEvent);
}

void KvMdWidget::onHelp(QString &rszDocument, QString &rszAnchor, bool &rbHandled)
{
    const int n = currentLine();
    // The three outputs stay as the caller set them, so the request remains unhandled.
    if (n < 0)
        return;
    const KvMdWidgetUserViewInputList &e = m_qvView.at(n);
    rszDocument = QString::fromLatin1(kHelpDocument);
    rszAnchor = parameterLine(e.m_lSymbolId, e.m_lArrayIdx);
    rbHandled = true;
}
