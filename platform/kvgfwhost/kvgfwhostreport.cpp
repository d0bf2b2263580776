/*
 * Builds the commissioning record of a module as a PDF and compares the modules of two files. read
 * copies settings, terminal uses, checksums and faults from the logic facade into a plain
 * ModuleRecord, and the later steps work on that copy. differences and openPoints judge records,
 * overview and documentHtml turn one into a picture and HTML, and pdfOf joins both into PDF bytes.
 * reportFromFile, reportLive and compare are the complete runs: they keep the texts loaded with a
 * TextUse, and the two report runs call findAcceptance after read, because it needs the checksums.
 */
#include "kvgfwhostreport.h"

#include "kvgfwfiles.h"
#include "kvgfwhostrecordprint.h"
#include "kvgfwhostterminals.h"
#include "kvgfwtextcatalog.h"
#include "kvsudbsirk27xlogic.h"
#include "kvsudbsirk27xsimmodule.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QTextStream>
#include <QUrl>
#include <QHash>
#include <QMap>
#include <QSet>

#include <memory>

namespace KvGfwHostReport {

namespace {

const QString kPluginTexts = QStringLiteral("kvsudbsirk27xforms");
const QString kHostTexts = QStringLiteral("kvgfwhost");
// Stands in the record for a value that could not be read. readOutputs also tests for it, so that
// a missing value is not wrapped in further words.
const QString kPlaceholder = QStringLiteral("#");

// Terminals of the inputs and outputs pages, in page order.
constexpr const auto &kInTerminals = KvSuDbSIRk27xClips::kInputTerminal;
// Channels per input terminal. Their sum, 2 + 3 + 2 + 3 = 10, has to match the entries of kInPins
// and the slots of fdiUse; a 3 also selects the wide terminal picture.
const int kInChannels[4] = {2, 3, 2, 3};
constexpr const auto &kInFirstFdi = KvSuDbSIRk27xClips::kFirstFdi;
// Indexed by the F-DI number, 0 to 9: F-DI 3 is "X522.8".
const char *const kInPins[10] = {"X521.6", "X521.7", "X522.7", "X522.8", "X522.9",
                                 "X531.6", "X531.7", "X532.7", "X532.8", "X532.9"};
constexpr const auto &kOutTerminals = KvSuDbSIRk27xClips::kOutputTerminal;
// In the order of kRk27xFdiChoices, whose index reads this array in readDriveGroups. A choice
// added there needs its id here, or the loop reads past the end.
const char *const kFunctionIds[11] = {"RK27X_STO",         "RK27X_SS1",         "RK27X_SS2",
                                      "RK27X_SOS",         "RK27X_SLS",         "RK27X_SLS_LIMIT_1",
                                      "RK27X_SLS_LIMIT_2", "RK27X_SDI_POSITIV", "RK27X_SDI_NEGATIV",
                                      "RK27X_SLP_ANWAHL",  "RK27X_SLP_AUSWAHL"};
// In the order of the value numbers from eDrvValSigPowerRemoved on, because readDriveGroups adds
// this index to that number.
const char *const kSignalIds[8] = {"RK27X_PWR_REMOVED",    "RK27X_SS1_ACTIVE",     "RK27X_SS2_ACTIVE",
                                   "RK27X_SOS_ACTIVE",     "RK27X_SLS_ACTIVE",     "RK27X_SDI_POS_ACTIVE",
                                   "RK27X_SDI_NEG_ACTIVE", "RK27X_SLP_ACTIVE"};
// Upper bound for the walk in readDriveGroups, so that it ends even if the step command does not
// lead back to a group already read.
constexpr int kMaxDriveGroups = 64;

QString pageText(const char *id)
{
    return KvGfwTextCatalog::instance().text({kPluginTexts}, QStringLiteral("KvSuDbSIRk27x"), QLatin1String(id));
}

QString hostText(const char *id)
{
    return KvGfwTextCatalog::instance().text({kHostTexts}, QStringLiteral("KvGfwHost"), QLatin1String(id));
}

// The texts this file reads belong to the plug-in and to the panel; both stay loaded while a
// record is made, also when no page is shown.
struct TextUse {
    TextUse()
    {
        KvGfwTextCatalog::instance().acquire(kPluginTexts);
        KvGfwTextCatalog::instance().acquire(kHostTexts);
    }
    // Released in the reverse order of loading. The complete runs declare their TextUse first, so
    // it is destroyed last and outlives the text lookups made in that run.
    ~TextUse()
    {
        KvGfwTextCatalog::instance().release(kHostTexts);
        KvGfwTextCatalog::instance().release(kPluginTexts);
    }
};

// Reads values the way the pages read them.
class Reader
{
public:
    // Keeps a reference, so the logic has to outlive the reader.
    explicit Reader(KvSuDbSIRk27xLogic &logic) : m_logic(logic) {}

    // Clears rv first, so that a failed read cannot leave the value of an earlier one behind;
    // readChecksums reuses one variable for several reads. The value number is a plain int because
    // callers compute it, as in eInpValFdi0Test + i.
    bool get(int n, QVariant &rv, bool bEx = false)
    {
        rv = QVariant();
        return m_logic.GetValue(static_cast<enValTypeEnum>(n), rv, bEx);
    }
    QString text(int n)
    {
        QVariant v;
        return get(n, v) ? v.toString() : kPlaceholder;
    }
    // A time as the page's edit shows it: two decimals, with its unit.
    QString time(int nValue, int nUnit)
    {
        QVariant v;
        // Value and unit fail separately. "12.5" with the unit "ms" gives "12.50 ms", an
        // unreadable value "# ms"; a readable text that is not a number gives "0.00".
        const QString qsValue = get(nValue, v) ? QString::asprintf("%.2f", v.toString().toDouble()) : kPlaceholder;
        return qsValue + QLatin1Char(' ') + text(nUnit);
    }
    // List and selection: the selected entry's text; a selection outside the list shows the
    // first entry, a list that cannot be read "#".
    QString list(int nList, int nIndex, bool bIndexAfterFailedList = false)
    {
        QVariant vList;
        const bool bList = get(nList, vList);
        const QStringList entries = vList.toStringList();
        // The flag decides whether the logic still sees the read of the index, not what is shown:
        // a failed list ends in "#" below as well.
        if (!bList && !bIndexAfterFailedList)
            return kPlaceholder;
        QVariant vIdx;
        if (!get(nIndex, vIdx) || !bList || entries.isEmpty())
            return kPlaceholder;
        // The index is cut to 16 bits before the range test. With three entries, index 2 gives the
        // third, while 7 or -1 falls back to the first.
        return entryAt(entries, static_cast<short>(vIdx.toInt()));
    }
    // The list must not be empty, as the fallback to position 0 reads its first entry; both
    // callers test for that before.
    static QString entryAt(const QStringList &entries, int nIdx)
    {
        if (nIdx < 0 || nIdx >= entries.size())
            nIdx = 0;
        return entries.at(nIdx);
    }
    // A check box: "1" checked.
    QString flag(int n)
    {
        QVariant v;
        if (!get(n, v))
            return kPlaceholder;
        // Qt converts an empty text, "0" and "false" to false and other text to true, so a value
        // delivered as text works as well as a real bool.
        return hostText(v.toBool() ? "KVGFW_REPORT_YES" : "KVGFW_REPORT_NO");
    }
    // The drive-group list entry an output row shows for the module's group number and function.
    QString outputGroup(int t, int k)
    {
        using namespace KvSuDbSIRk27xOutRows;
        QVariant vList;
        if (!get(number(t, k, kDrvGrpList), vList))
            return kPlaceholder;
        const QStringList entries = vList.toStringList();
        QVariant vNo;
        if (!get(number(t, k, kDrvGrp), vNo))
            return kPlaceholder;
        const short nNo = static_cast<short>(vNo.toInt());
        QVariant vFkt;
        // the function matters only without a group number
        if (nNo == 0 && !get(number(t, k, kFkt), vFkt))
            return kPlaceholder;
        // With a group number other than 0 the function was not read; the empty variant then
        // counts as 0.
        const int nPos = groupPosition(nNo, vFkt.toInt());
        return entries.isEmpty() ? kPlaceholder : entryAt(entries, nPos);
    }
    // Decimal text in, hexadecimal with an H out: "255" gives "FFH". Text that is not a number,
    // such as the empty one after a failed read, gives "0H", so a "0H" alone does not show that
    // the module holds a zero.
    static QString checksumText(const QString &qs)
    {
        bool bOk = false;
        const uint ul = qs.toUInt(&bOk, 10);
        return QString::asprintf("%XH", bOk ? ul : 0u);
    }

private:
    KvSuDbSIRk27xLogic &m_logic;
};

// The pages' names (the terminal selection's clip, the output terminal) and the wiring: an
// inspector checks the clips of both contacts, of the output and of its read-back input.
QString fdiName(int i)
{
    using namespace KvSuDbSIRk27xClips;
    // The first contact is named by its plus clip, the second by plus and minus. All four texts go
    // into one arg call, so a "%2" inside one of them is not filled by the next.
    const FdiClips c = fdi(i);
    return hostText("KVGFW_REPORT_FDI_NAME")
        .arg(QStringLiteral("F-DI %1").arg(i), QLatin1String(kInPins[i]), text(c.first.plus),
             text(c.second.plus) + QLatin1Char('/') + text(c.second.minus));
}

// An assignment row is named after its output terminal alone; the F-DO's own rows name its clips.
QString fdoRowName(int t, int k)
{
    // Rows count from 0 in the code and from 1 in the record: t = 2, k = 0 gives "F-DO 2 (...) 1".
    return QStringLiteral("F-DO %1 (%2) %3").arg(t).arg(QLatin1String(kOutTerminals[t])).arg(k + 1);
}

QString fdoName(int t)
{
    using namespace KvSuDbSIRk27xClips;
    // Names the output's two clips and then its read-back clip, so that a tester finds the three
    // on the terminal without the wiring plan.
    const FdoClips c = fdo(t);
    return hostText("KVGFW_REPORT_FDO_NAME")
        .arg(QStringLiteral("F-DO %1").arg(t), QLatin1String(kOutTerminals[t]), text(c.plus) + QLatin1Char('/') + text(c.minus),
             text(c.readBack));
}

QString join(const QString &a, const QString &b)
{
    return a + QStringLiteral(": ") + b;
}

// Every entry gets the page's title as its section. documentHtml starts a new heading whenever the
// section changes, so the entries of a page have to stay next to each other in rec.settings.
void readConfiguration(Reader &r, ModuleRecord &rec)
{
    const QString s = pageText("RK27X_CONFIG_TITLE");
    auto add = [&](const QString &name, const QString &value) { rec.settings.append({s, name, value}); };
    const QString obj = pageText("RK27X_ASSIGN_DRV_OBJ");
    const QString grp = pageText("RK27X_DRIVE_GROUPS");
    using namespace KvSuDbSIRk27xConfRows;
    // The names carry the row number counted from 1. They must differ within a section, since
    // differences matches settings by section and name.
    for (int n = 0; n < kRows; ++n) {
        add(QStringLiteral("%1 %2").arg(obj).arg(n + 1), r.list(driveObjList(n), driveObj(n)));
        add(QStringLiteral("%1 %2").arg(grp).arg(n + 1), r.list(driveGroupList(n), driveGroup(n)));
    }
    add(pageText("RK27X_DIS_TIME"), r.time(eConfValDisTime, eConfValDisTimeUnit));
    add(pageText("RK27X_SAMPLE_TIME"), r.time(eConfValSampleTime, eConfValSampleTimeUnit));
    add(pageText("RK27X_INPUT_FILTER"), r.time(eConfValInputFilterTime, eConfValInputFilterTimeUnit));
    const QString sel = pageText("RK27X_SELECT_FDI");
    add(join(sel, pageText("RK27X_QUIT_ALARM")), r.list(eConfValSafetyAlarmList, eConfValSafetyAlarm));
    add(join(sel, pageText("RK27X_RETRACT_LOGIC")), r.list(eConfValRetractLogicList, eConfValRetractLogic));
    add(pageText("RK27X_SOURCE_DYNAMIC"), r.text(eConfValDynaBico));
    add(pageText("RK27X_TEST_CYCLE"), r.time(eConfValTestDynaTime, eConfValTestDynaTimeUnit));
    add(pageText("RK27X_TEST_STOP_TXT"), r.flag(eConfValAutoTestStop));
}

void readInputs(Reader &r, ModuleRecord &rec)
{
    const QString s = pageText("RK27X_INPUTS_TITLE");
    const QString test = pageText("RK27X_FDI_EXAMINATION");
    for (int t = 0; t < 4; ++t) {
        for (int k = 0; k < kInChannels[t]; ++k) {
            // This number, not terminal and channel, addresses the names, the mode values and the
            // test flag, so the flags have to follow eInpValFdi0Test without gaps.
            const int i = kInFirstFdi[t] + k;
            // The mode index is read even when its list is not, as the inputs page does.
            using namespace KvSuDbSIRk27xFdiModes;
            rec.settings.append({s, fdiName(i), r.list(number(i, kModeList), number(i, kMode), true)});
            rec.settings.append({s, join(fdiName(i), test), r.flag(eInpValFdi0Test + i)});
        }
    }
}

void readOutputs(Reader &r, ModuleRecord &rec)
{
    const QString s = pageText("RK27X_OUTPUTS_TITLE");
    const QString grp = pageText("RK27X_DRIVE_GROUP");
    const QString fkt = pageText("RK27X_DRIVE_FUNCTION");
    const QString test = pageText("RK27X_EXAMINATION_MODE");
    // The four slots must exist before rows are appended by index. An output without a used row
    // keeps an empty list, which the overview shows as unused.
    rec.fdoUse = QVector<QStringList>(4);
    for (int t = 0; t < 4; ++t) {
        for (int k = 0; k < KvSuDbSIRk27xOutRows::kRows; ++k) {
            using namespace KvSuDbSIRk27xOutRows;
            const QString row = fdoRowName(t, k);
            const QString qsGroup = r.outputGroup(t, k);
            const QString qsFkt = r.list(number(t, k, kFktList), number(t, k, kFkt));
            rec.settings.append({s, join(row, grp), qsGroup});
            rec.settings.append({s, join(row, fkt), qsFkt});
            QVariant vNo;
            QVariant vFkt;
            // A row is in use when both numbers can be read and at least one is not 0: group 0
            // with function 2 counts, 0 with 0 is an empty row. This affects the overview alone;
            // the two settings above are recorded either way.
            if (r.get(number(t, k, kDrvGrp), vNo) && r.get(number(t, k, kFkt), vFkt)
                && (vNo.toInt() != 0 || vFkt.toInt() != 0))
                // The page shows the group under its heading "Drive group"; the overview says both.
                rec.fdoUse[t].append(join(grp + QLatin1Char(' ') + qsGroup, qsFkt));
        }
        rec.settings.append({s, join(fdoName(t), test), r.flag(eOutValFdo0TestState + t)});
        // The kind of test is kept while the test is off; the record says that it does not act then.
        QString qsSelection = r.list(kRk27xTestModes.list(t), kRk27xTestModes.index(t));
        QVariant vState;
        // The remark needs a state that was read and is off. If the state cannot be read, the kind
        // of test stands without a remark, and a "#" stays bare.
        if (r.get(eOutValFdo0TestState + t, vState) && !vState.toBool() && qsSelection != kPlaceholder)
            qsSelection = hostText("KVGFW_REPORT_TEST_NOT_IN_EFFECT").arg(qsSelection);
        rec.settings.append({s, join(fdoName(t), hostText("KVGFW_REPORT_TEST_SELECTION")), qsSelection});
    }
    rec.settings.append(
        {s, pageText("RK27X_LATENCY_TIME") + QStringLiteral(" DI"), r.time(eOutValWaitTimeDi, eOutValWaitTimeDiUnit)});
}

// Begins at the group the logic has selected and steps on until a group comes up again: from 3 of
// four groups it reads 3, 4, 1, 2 and stops at 3. The steps move the logic's own selection, so
// whoever shares this logic sees it move too; a step that fails ends the walk with the groups read
// so far.
void readDriveGroups(KvSuDbSIRk27xLogic &logic, Reader &r, ModuleRecord &rec)
{
    static const QRegularExpression reFdi(QStringLiteral("F-DI\\s*(\\d+)"));
    // One slot for each F-DI from 0 to 9. The range test on nFdi below keeps the indexed append at
    // the end within them.
    rec.fdiUse = QVector<QStringList>(10);
    QVariant v;
    if (!r.get(eValCurrDrvGrp, v))
        return;
    const int nStart = v.toInt();
    const QString fdiSel = pageText("RK27X_FDI_SELECTION");
    const QString sigSel = pageText("RK27X_SIG_SELECTION");
    // Drive groups in their own order, whichever one the page shows now.
    QMap<int, QList<Setting>> groups;
    // F-DI number, then drive group, then the functions it selects there. The sorted maps bring
    // the groups of an F-DI into rising order, whatever group the walk began with.
    QMap<int, QMap<int, QStringList>> uses;
    int nGroup = nStart;
    for (int nVisited = 0; nVisited < kMaxDriveGroups && !groups.contains(nGroup); ++nVisited) {
        const QString s = pageText("RK27X_DRVGRP_TITLE").arg(nGroup);
        // This access also creates the group's entry, and the loop condition uses that entry to
        // notice that the round is complete.
        QList<Setting> &settings = groups[nGroup];
        for (int f = 0; f < kRk27xFdiChoices.nCount; ++f) {
            const QString qsFdi = r.list(kRk27xFdiChoices.list(f), kRk27xFdiChoices.index(f));
            settings.append({s, join(fdiSel, pageText(kFunctionIds[f])), qsFdi});
            // The number is taken from the text of the selected entry: "F-DI 7" gives 7. An entry
            // without such a number, or a "#", gives -1 and counts as no use.
            const QRegularExpressionMatch m = reFdi.match(qsFdi);
            const int nFdi = m.hasMatch() ? m.captured(1).toInt() : -1;
            if (nFdi >= 0 && nFdi < 10)
                uses[nFdi][nGroup].append(pageText(kFunctionIds[f]));
        }
        for (int sig = 0; sig < 8; ++sig)
            settings.append({s, join(sigSel, pageText(kSignalIds[sig])), r.flag(eDrvValSigPowerRemoved + sig)});
        // The drive-group page steps with the same command; a full round ends where it began.
        if (!logic.SetCommand(eNextDrvGrp) || !r.get(eValCurrDrvGrp, v))
            break;
        nGroup = v.toInt();
    }
    // The map yields rising group numbers, so two records list their groups alike even if
    // different groups were selected when they were read.
    for (const QList<Setting> &settings : qAsConst(groups))
        rec.settings += settings;
    const QString group = pageText("RK27X_DRIVE_GROUP");
    // Makes one line per drive group: F-DI 7 selected for two functions in group 2 gives the group
    // text with "2: " and both function names, separated by a comma.
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        for (auto g = it.value().cbegin(); g != it.value().cend(); ++g)
            rec.fdiUse[it.key()].append(join(group + QLatin1Char(' ') + QString::number(g.key()),
                                             g.value().join(QStringLiteral(", "))));
}

void readChecksums(Reader &r, ModuleRecord &rec)
{
    struct Row {
        int target, actual, status;
    };
    // Master function, master hardware, slave function, slave hardware. checksumName,
    // checksumTable, openPoints and the comparison with the stored acceptance test rely on this
    // order.
    const Row rows[4] = {{eChkValMasterFktTarget, eChkValMasterFktActual, eChkValMasterFktStatus},
                         {eChkValMasterHwTarget, eChkValMasterHwActual, eChkValMasterHwStatus},
                         {eChkValSlaveFktTarget, eChkValSlaveFktActual, eChkValSlaveFktStatus},
                         {eChkValSlaveHwTarget, eChkValSlaveHwActual, eChkValSlaveHwStatus}};
    for (int i = 0; i < 4; ++i) {
        const Row &row = rows[i];
        Checksum c;
        c.name = KvGfwHostReport::checksumName(i);
        QVariant v;
        c.target = Reader::checksumText(r.get(row.target, v) ? v.toString() : QString());
        c.actual = Reader::checksumText(r.get(row.actual, v) ? v.toString() : QString());
        // The module's own status decides, with 1 for agreement. A status that cannot be read
        // counts as disagreement, so a failed read ends up among the open points.
        c.agree = r.get(row.status, v) && v.toString().toInt() == 1;
        rec.checksums.append(c);
    }
}

// Texts of the record, from the module too: escaped and cut as every message is, then made
// safe as HTML.
QString esc(const QString &text)
{
    // Cut first and escaped afterwards, so that no entity is cut in half. Callers pass plain text;
    // HTML would appear with its tags.
    return KvGfwFiles::oneLine(text, 1000).toHtmlEscaped();
}

// ---- the terminal overview ----------------------------------------------------

QRectF elementRect(QSvgRenderer &svg, const QString &id, const QRectF &target)
{
    // The null rectangle tells the caller that this picture has no such element, and
    // drawInputTerminals then leaves the mark out.
    if (!svg.elementExists(id))
        return QRectF();
    const QRectF r = svg.transformForElement(id).mapRect(svg.boundsOnElement(id));
    const QRectF box = svg.viewBoxF();
    // Scale from the picture's view box to the target. With a view box 560 wide starting at 0 and
    // a target 470 wide, an element at 280 lands 280 * 470 / 560 = 235 pixels from the target's
    // left edge.
    const qreal sx = target.width() / box.width();
    const qreal sy = target.height() / box.height();
    return QRectF(target.left() + (r.left() - box.left()) * sx, target.top() + (r.top() - box.top()) * sy,
                  r.width() * sx, r.height() * sy);
}

// A block of lines in a cell: the first line bold, the others plain; returns its height.
qreal drawBlock(QPainter *p, const QFont &font, const QRectF &cell, const QStringList &lines, bool bUsed)
{
    QFont bold = font;
    bold.setBold(true);
    qreal y = cell.top();
    for (int i = 0; i < lines.size(); ++i) {
        const QFont &f = i == 0 ? bold : font;
        const QFontMetricsF fm(f);
        // The cell gives position and width; its height is not used, and 10000 just leaves room
        // for wrapping. Lines after the first are indented by 16 pixels and wrap in the narrower
        // rest, so the height depends on the width passed in.
        const QRectF r = fm.boundingRect(QRectF(cell.left() + (i ? 16 : 0), y, cell.width() - (i ? 16 : 0), 10000),
                                         Qt::TextWordWrap, lines.at(i));
        // Without a painter the block is measured and not drawn. overview needs this, because it
        // has to know the heights before it can create the image.
        if (p) {
            p->setFont(f);
            p->setPen(bUsed || i == 0 ? Qt::black : QColor(0x707070));
            p->drawText(r, Qt::TextWordWrap, lines.at(i));
        }
        y = r.bottom() + 2;
    }
    return y - cell.top();
}

void drawMark(QPainter &p, const QPointF &at, const QString &text, bool bUsed)
{
    // The point is the left end of the text's baseline, not a corner. The bounds come from the
    // painter's current font, so the caller has to set the font before.
    const QRectF r = QFontMetricsF(p.font()).boundingRect(text).translated(at);
    p.fillRect(r.adjusted(-4, -2, 4, 2), bUsed ? QColor(0xffd54a) : QColor(0xe0e0e0));
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignLeft, text);
}

// The terminals of the inputs and outputs pages, drawn with the pages' pictures: each F-DI and
// F-DO is marked on its terminal (yellow when used) and listed below with the drive groups and
// functions it serves.
// The terminal overview's measures: four terminals side by side on a 2000 pixel wide picture.
struct Overview
{
    static constexpr int kWidth = 2000;
    static constexpr int kGap = 24;
    // Five gaps, one before each cell and one after the last: (2000 - 5 * 24) / 4 = 470.
    static constexpr int kCell = (kWidth - 5 * kGap) / 4;
    static constexpr int kTitle = 56;
    // Whole-number division: 470 * 420 / 560 = 352, the height of the wide input picture. The
    // narrow one is lower, but its column reserves the same height.
    static constexpr int kInPicture = kCell * 420 / 560;
    // 470 * 200 / 550 = 170 in whole numbers.
    static constexpr int kOutPicture = kCell * 200 / 550;

    Overview()
    {
        // Printed 180 mm wide: 34 pixels are about 9 points, as the text of the record.
        font.setPixelSize(34);
        title = font;
        title.setBold(true);
        title.setPixelSize(40);
    }
    // Left edges at 24, 518, 1012 and 1506; the last cell ends at 1976, one gap before the right
    // edge.
    static qreal column(int t) { return kGap + t * (kCell + kGap); }

    QFont font;
    QFont title;
};

// A text block per F-DI or F-DO: its name, then its uses or "unused".
QVector<QStringList> useBlocks(const QVector<QStringList> &uses, int nCount, QString (*name)(int))
{
    const QString unused = hostText("KVGFW_REPORT_UNUSED");
    QVector<QStringList> blocks(nCount);
    for (int i = 0; i < nCount; ++i) {
        // value returns an empty list for a slot the record does not have, so a record without
        // uses gives "unused" blocks and no access out of range.
        const QStringList &list = uses.value(i);
        blocks[i] = QStringList{name(i)} + (list.isEmpty() ? QStringList{unused} : list);
    }
    return blocks;
}

// The input terminals with their F-DI marked, each F-DI's uses below its terminal.
void drawInputTerminals(QPainter &p, const Overview &o, const ModuleRecord &rec, const QVector<QStringList> &blocks)
{
    p.setFont(o.title);
    p.setPen(Qt::black);
    p.drawText(QRectF(Overview::kGap, 8, Overview::kWidth, Overview::kTitle), pageText("RK27X_INPUTS_TITLE"));
    for (int t = 0; t < 4; ++t) {
        const bool bWide = kInChannels[t] == 3;
        QSvgRenderer svg(QStringLiteral(":/svg/images/%1").arg(bWide ? QStringLiteral("rk27xinputs_wide.svg")
                                                                     : QStringLiteral("rk27xinputs.svg")));
        const qreal x = Overview::column(t);
        p.setFont(o.font);
        p.setPen(Qt::black);
        p.drawText(QRectF(x, Overview::kTitle, Overview::kCell, 36),
                   pageText("RK27X_TERMINAL") + QLatin1Char(' ') + QLatin1String(kInTerminals[t]));
        // The height follows the picture's own proportions so that it is not distorted: 352 for
        // the wide terminal, 470 * 300 / 560 = 251 for the narrow one.
        const QRectF target(x, Overview::kTitle + 40, Overview::kCell, Overview::kCell * (bWide ? 420 : 300) / 560);
        svg.render(&p, target);
        for (int k = 0; k < kInChannels[t]; ++k) {
            const int i = kInFirstFdi[t] + k;
            const QRectF lbl = elementRect(svg, QStringLiteral("lbl%1").arg(k + 1), target);
            // The marks hang on the elements "lbl1" to "lbl3" of the picture. If one is missing,
            // just the mark is lost; the uses are still listed below.
            if (!lbl.isNull())
                drawMark(p, lbl.topLeft() + QPointF(8, -12), QStringLiteral("F-DI %1").arg(i),
                         !rec.fdiUse.value(i).isEmpty());
        }
        // Starts at 56 + 40 + 352 = 448 for all four terminals, so that the texts line up under
        // the narrow pictures too.
        qreal y = Overview::kTitle + 40 + Overview::kInPicture;
        for (int k = 0; k < kInChannels[t]; ++k) {
            const int i = kInFirstFdi[t] + k;
            // The 10 pixels between blocks are also part of the height that overview measures.
            // Both have to change together, or the texts run into the output terminals.
            y += drawBlock(&p, o.font, QRectF(x, y, Overview::kCell, 0), blocks[i], !rec.fdiUse.value(i).isEmpty())
                 + 10;
        }
    }
}

// The output terminals from @p nTop down, each with its F-DO marked and its uses below.
void drawOutputTerminals(QPainter &p, const Overview &o, const ModuleRecord &rec, const QVector<QStringList> &blocks,
                         int nTop)
{
    p.setFont(o.title);
    p.setPen(Qt::black);
    p.drawText(QRectF(Overview::kGap, nTop, Overview::kWidth, Overview::kTitle), pageText("RK27X_OUTPUTS_TITLE"));
    for (int t = 0; t < 4; ++t) {
        QSvgRenderer svg(QStringLiteral(":/svg/images/rk27xoutputs.svg"));
        const qreal x = Overview::column(t);
        p.setFont(o.font);
        p.setPen(Qt::black);
        p.drawText(QRectF(x, nTop + Overview::kTitle, Overview::kCell, 36),
                   pageText("RK27X_TERMINAL") + QLatin1Char(' ') + QLatin1String(kOutTerminals[t]));
        const QRectF target(x, nTop + Overview::kTitle + 40, Overview::kCell, Overview::kOutPicture);
        svg.render(&p, target);
        // Unlike the inputs, the output mark sits at a fixed offset from the picture's corner and
        // does not depend on an element in it.
        drawMark(p, target.topLeft() + QPointF(8, 34), QStringLiteral("F-DO %1").arg(t),
                 !rec.fdoUse.value(t).isEmpty());
        drawBlock(&p, o.font, QRectF(x, target.bottom() + 8, Overview::kCell, 0), blocks[t],
                  !rec.fdoUse.value(t).isEmpty());
    }
}

QImage overview(const ModuleRecord &rec)
{
    const Overview o;
    const QVector<QStringList> inBlocks = useBlocks(rec.fdiUse, 10, fdiName);
    const QVector<QStringList> outBlocks = useBlocks(rec.fdoUse, 4, fdoName);
    // Heights first, so that the picture fits its content.
    qreal inText = 0;
    for (int t = 0; t < 4; ++t) {
        qreal h = 0;
        // Measured with the font, width and spacing that drawInputTerminals uses. The highest of
        // the four columns decides, since they stand side by side.
        for (int k = 0; k < kInChannels[t]; ++k)
            h += drawBlock(nullptr, o.font, QRectF(0, 0, Overview::kCell, 0), inBlocks[kInFirstFdi[t] + k], true) + 10;
        inText = qMax(inText, h);
    }
    qreal outText = 0;
    for (int t = 0; t < 4; ++t)
        outText = qMax(outText, drawBlock(nullptr, o.font, QRectF(0, 0, Overview::kCell, 0), outBlocks[t], true));
    // Title, terminal name, picture and gap take 56 + 40 + 352 + 24 = 472 pixels; with 300 pixels
    // of text the outputs begin at 772.
    const int nOutTop = Overview::kTitle + 40 + Overview::kInPicture + int(inText) + Overview::kGap;
    // Below nOutTop come 56 + 40 + 170 + 24 = 290 pixels plus the highest output text. The last
    // gap also takes up the 8 pixels that drawOutputTerminals leaves between picture and text.
    QImage image(Overview::kWidth, nOutTop + Overview::kTitle + 40 + Overview::kOutPicture + int(outText) + Overview::kGap,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawInputTerminals(p, o, rec, inBlocks);
    drawOutputTerminals(p, o, rec, outBlocks, nOutTop);
    // Ends the painting before the image is handed out, as the painter still refers to it.
    p.end();
    return image;
}

// ---- the document -------------------------------------------------------------------

// @p bKeepSpaces: cells keep their blanks as they stand (the module's name, as its caption shows it).
QString table(const QStringList &headings, const QList<QStringList> &rows, bool bKeepSpaces = false)
{
    // The heading row is repeated on each page a long table covers.
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead><tr>");
    for (const QString &h : headings)
        html += QStringLiteral("<th align=\"left\" bgcolor=\"#e4e7ea\">%1</th>").arg(esc(h));
    html += QStringLiteral("</tr></thead>");
    for (const QStringList &row : rows) {
        html += QStringLiteral("<tr>");
        // Cells are escaped here, so rows hold plain text. The blanks are kept by style, because
        // HTML would otherwise fold several into one.
        for (const QString &cell : row)
            html += (bKeepSpaces ? QStringLiteral("<td style=\"white-space:pre-wrap\">%1</td>")
                                 : QStringLiteral("<td>%1</td>"))
                        .arg(esc(cell));
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// The date of the record, in the panel's language; every page names it.
QString recordDate()
{
    const QLocale locale(KvGfwTextCatalog::instance().language() == QLatin1String("deu") ? QLocale::German
                                                                                         : QLocale::English);
    return locale.toString(QDateTime::currentDateTime(), QLocale::LongFormat);
}

// The checksum table as the checksum page shows it: the master's rows under their heading, the
// slave's under theirs.
QString checksumTable(const ModuleRecord &rec)
{
    QString h = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead><tr>");
    for (const QString &heading : {QString(), pageText("RK27X_CHECKSUM_SOLL_TXT"), pageText("RK27X_CHECKSUM_IST_TXT"),
                                   pageText("RK27X_CHECKSUM_SOLL_IST_TXT")})
        h += QStringLiteral("<th align=\"left\" bgcolor=\"#e4e7ea\">%1</th>").arg(esc(heading));
    h += QStringLiteral("</tr></thead>");
    for (int i = 0; i < rec.checksums.size(); ++i) {
        // Two checksums per heading: index 0 opens the master's part and index 2 the slave's,
        // which fits the order readChecksums writes.
        if (i % 2 == 0)
            h += QStringLiteral("<tr><td colspan=\"4\" bgcolor=\"#f2f3f5\"><b>%1</b></td></tr>")
                     .arg(esc(pageText(i < 2 ? "RK27X_CHECKSUM_MASTER_TXT" : "RK27X_CHECKSUM_SLAVE_TXT")));
        const Checksum &c = rec.checksums.at(i);
        h += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                 .arg(esc(c.name), esc(c.target), esc(c.actual),
                      esc(hostText(c.agree ? "KVGFW_REPORT_AGREE" : "KVGFW_REPORT_DIFFER")));
    }
    return h + QStringLiteral("</table>");
}

// The signatures: the verdict they sign, room for remarks, and a line for each party.
QString signatureBlock(const QString &verdict)
{
    QString h = QStringLiteral("<h2>%1</h2>").arg(esc(hostText("KVGFW_REPORT_SIGNATURES")));
    // Empty lines give the cells height for handwriting: three in a signature row, nine in the
    // remarks.
    const QString blank = QStringLiteral("<br><br><br>");
    // The seven texts are filled in by one arg call. In a chain of calls, a "%3" inside the
    // verdict would be taken for a place marker and replaced by the next text.
    h += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"6\" width=\"100%\">"
                        "<tr><td width=\"30%\" bgcolor=\"#e4e7ea\"><b>%1</b></td><td colspan=\"3\"><b>%2</b></td></tr>"
                        "<tr><td bgcolor=\"#e4e7ea\"><b>%3</b></td><td colspan=\"3\">%4</td></tr>"
                        "<tr><th width=\"30%\" bgcolor=\"#e4e7ea\"></th><th width=\"28%\" align=\"left\" bgcolor=\"#e4e7ea\">%5</th>"
                        "<th width=\"14%\" align=\"left\" bgcolor=\"#e4e7ea\">%6</th>"
                        "<th width=\"28%\" align=\"left\" bgcolor=\"#e4e7ea\">%7</th></tr>")
             .arg(esc(hostText("KVGFW_REPORT_VERDICT")), esc(verdict), esc(hostText("KVGFW_REPORT_REMARKS")),
                  blank + blank + blank, esc(hostText("KVGFW_REPORT_NAME")), esc(hostText("KVGFW_REPORT_SIGN_DATE")),
                  esc(hostText("KVGFW_REPORT_SIGNATURE")));
    for (const char *role : {"KVGFW_REPORT_ENGINEER", "KVGFW_REPORT_WITNESS"})
        h += QStringLiteral("<tr><td style=\"white-space:nowrap\">%1%2</td><td></td><td></td><td></td></tr>")
                 .arg(esc(hostText(role)), blank);
    return h + QStringLiteral("</table>");
}

QString documentHtml(const ModuleRecord &rec, const QList<Difference> &unsaved, const QString &version,
                     const QStringList &open, const QString &date)
{
    QString h = QStringLiteral("<html><body>");
    h += QStringLiteral("<h1>%1</h1>").arg(esc(hostText("KVGFW_REPORT_TITLE")));
    h += table({hostText("KVGFW_REPORT_ITEM"), hostText("KVGFW_REPORT_VALUE")},
               {{hostText("KVGFW_REPORT_MODULE"), rec.header},
                {hostText("KVGFW_REPORT_MASTER_HANDLE"), rec.masterHandle},
                {hostText("KVGFW_REPORT_SLAVE_HANDLE"), rec.slaveHandle},
                {hostText("KVGFW_REPORT_DATE"), date},
                {hostText("KVGFW_REPORT_VERSION"), versionLine(version)}},
               true);

    h += QStringLiteral("<h2>%1</h2>").arg(esc(hostText("KVGFW_REPORT_OPEN_POINTS")));
    if (open.isEmpty()) {
        h += QStringLiteral("<p>%1</p>").arg(esc(hostText("KVGFW_REPORT_OPEN_NONE")));
    } else {
        h += QStringLiteral("<ul>");
        for (const QString &point : open)
            h += QStringLiteral("<li><b>%1</b></li>").arg(esc(point));
        h += QStringLiteral("</ul>");
    }

    h += QStringLiteral("<h2>%1</h2>").arg(esc(pageText("RK27X_CHECKSUM_TITLE")));
    h += checksumTable(rec);

    // The overview over the whole width of the page, legible when printed.
    h += QStringLiteral("<h2>%1</h2>").arg(esc(hostText("KVGFW_REPORT_OVERVIEW")));
    // The name has to be the one under which pdfOf adds the image to the document, or the picture
    // stays empty.
    h += QStringLiteral("<p><img src=\"kvgfwreport:overview.png\" width=\"%1\"></p>")
             .arg(int(KvGfwHostRecordPrint::pictureWidth()));

    h += QStringLiteral("<h2>%1</h2>").arg(esc(hostText("KVGFW_REPORT_UNSAVED")));
    if (unsaved.isEmpty()) {
        h += QStringLiteral("<p>%1</p>").arg(esc(hostText("KVGFW_REPORT_UNSAVED_NONE")));
    } else {
        QList<QStringList> rows;
        for (const Difference &d : unsaved)
            rows.append({d.section, d.name, d.a, d.b});
        h += table({hostText("KVGFW_REPORT_PAGE"), hostText("KVGFW_REPORT_SETTING"), hostText("KVGFW_REPORT_SAVED"),
                    hostText("KVGFW_REPORT_NOW")},
                   rows);
    }

    QString section;
    QList<QStringList> rows;
    // Writes the rows collected so far as one table under their section. The first call finds no
    // section yet and writes nothing.
    auto flush = [&] {
        if (!section.isEmpty())
            h += QStringLiteral("<h2>%1</h2>").arg(esc(section))
                 + table({hostText("KVGFW_REPORT_SETTING"), hostText("KVGFW_REPORT_VALUE")}, rows);
        rows.clear();
    };
    for (const Setting &s : rec.settings) {
        if (s.section != section) {
            flush();
            section = s.section;
        }
        rows.append({s.name, s.value});
    }
    // The loop flushes when the section changes, and no change follows the last one.
    flush();

    // Section and signatures use the same acceptance state. A record for which findAcceptance was
    // not called still has the state None and says that there is no test.
    h += KvGfwHostRecordAcceptance::sectionHtml(rec.acceptance);
    h += signatureBlock(KvGfwHostRecordAcceptance::verdict(rec.acceptance));
    return h + QStringLiteral("</body></html>");
}

bool saveBytes(const QString &file, const QByteArray &bytes, QString &rError)
{
    // Through a temporary file renamed into place; a short write fails and leaves nothing.
    QString why;
    if (!KvGfwFiles::writeWhole(file, bytes, why)) {
        rError = QStringLiteral("report %1: cannot be written: %2").arg(file, why);
        return false;
    }
    return true;
}

// A facade of its own on the module file in use, in @p language.
std::unique_ptr<KvSuDbSIRk27xLogic> fileLogic(const QString &language)
{
    // An instance apart from the pages' one, so that stepping through modules or drive groups for
    // a record does not move what the operator sees.
    auto logic = std::make_unique<KvSuDbSIRk27xLogic>();
    logic->Init(language);
    return logic;
}

// The caption marks setup mode (a pencil) and unsaved edits (a star) after the module's name;
// they belong to the screen, not to the module, and the open points say the same in words.
QString withoutMarks(QString header, bool bSetup, bool bUnsaved)
{
    if (bUnsaved && header.endsWith(QLatin1String(" *")))
        header.chop(2);
    if (bSetup && header.endsWith(QStringLiteral(" \u270E")))
        header.chop(2);
    return header;
}

ModuleRecord recordOf(KvSuDbSIRk27xLogic &logic)
{
    return read(logic);
}

// The acceptance test kept beside the module file for the recorded module, against its checksums now.
void findAcceptance(ModuleRecord &rec)
{
    // The results file is looked up beside the file that the current module was loaded from;
    // without a current module, beside the configured module file. The checksums must have been
    // read before, otherwise an existing test would be compared with an empty list and no longer
    // hold.
    const KvSuDbSIRk27xSimModule *sim = KvSuDbSIRk27xSimModule::current();
    QStringList actual;
    for (const Checksum &c : qAsConst(rec.checksums))
        actual << c.actual;
    rec.acceptance = KvGfwHostRecordAcceptance::find(sim ? sim->filePath() : KvSuDbSIRk27xSimModule::moduleFile(),
                                                     rec.masterHandle.toUInt(), actual);
}

} // namespace

QString checksumName(int i)
{
    // 0 and 1 belong to the master, 2 and 3 to the slave; even numbers are the function checksum,
    // odd ones the hardware checksum. So 2 is the slave's function checksum.
    return pageText(i < 2 ? "RK27X_CHECKSUM_MASTER_TXT" : "RK27X_CHECKSUM_SLAVE_TXT") + QStringLiteral(", ")
           + pageText(i % 2 == 0 ? "RK27X_CHECKSUM_FKT_TXT" : "RK27X_CHECKSUM_HARDWARE_TXT");
}

QString versionLine(const QString &version)
{
    // Drops the marker lines that begin with "@(#)" and joins the rest: "@(#)x", "1.2 " and "build
    // 5" on three lines give "1.2, build 5".
    QStringList parts;
    for (const QString &line : version.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.startsWith(QLatin1String("@(#)")))
            parts << line.trimmed();
    return parts.join(QStringLiteral(", "));
}

// Does not fail as a whole: what cannot be read appears as "#" or as a checksum that disagrees.
// The caller has to keep the texts loaded, and the logic's selected drive group moves during the
// read.
ModuleRecord read(KvSuDbSIRk27xLogic &logic)
{
    Reader r(logic);
    ModuleRecord rec;
    QVariant v;
    rec.setupMode = r.get(eValSetupMode, v) && v.toBool();
    // The module state is a set of bits, of which just the unsaved one matters here. Both flags
    // are needed before the header, since they say which marks its text carries.
    const bool bUnsaved = r.get(eValModuleState, v) && (v.toInt() & KvSuDbSIRk27xSimModule::eStateUnsaved);
    rec.header = r.get(eValHeaderText, v) ? withoutMarks(v.toString(), rec.setupMode, bUnsaved) : kPlaceholder;
    rec.masterHandle = r.text(eValMasterHdl);
    rec.slaveHandle = r.text(eValSlaveHdl);
    readConfiguration(r, rec);
    readInputs(r, rec);
    readOutputs(r, rec);
    readDriveGroups(logic, r, rec);
    readChecksums(r, rec);
    rec.faults = KvGfwHostTerminals::presentFaultTexts(dynamic_cast<KvSuDbSIRk27xSimModule *>(logic.backend()));
    rec.valid = true;
    return rec;
}

// Lists what differs, with a's value before b's: first the header, then a's settings in their
// order, then those only b has, then the checksums. Setup mode, faults and the acceptance test are
// not compared.
QList<Difference> differences(const ModuleRecord &a, const ModuleRecord &b)
{
    QList<Difference> diffs;
    const QString missing = QStringLiteral("-");
    // The module's header is part of what a file holds: two files that differ only there differ.
    if (a.header != b.header)
        diffs.append({hostText("KVGFW_REPORT_MODULE"), hostText("KVGFW_COMPARE_HEADER"), a.header, b.header});
    // Settings are matched by page and name, so a drive group that only one side has shows too.
    QHash<QString, QString> inB;
    for (const Setting &s : b.settings)
        inB.insert(s.section + QChar(0) + s.name, s.value);
    QSet<QString> seen;
    for (const Setting &s : a.settings) {
        // The null character keeps the two parts apart; without it, section "A" with name "BC" and
        // section "AB" with name "C" would share a key.
        const QString key = s.section + QChar(0) + s.name;
        seen.insert(key);
        const QString other = inB.value(key, missing);
        if (other != s.value)
            diffs.append({s.section, s.name, s.value, other});
    }
    // Settings found on both sides were handled above; what remains exists in b alone and shows
    // "-" for a.
    for (const Setting &s : b.settings)
        if (!seen.contains(s.section + QChar(0) + s.name))
            diffs.append({s.section, s.name, missing, s.value});
    const QString section = pageText("RK27X_CHECKSUM_TITLE");
    const QString target = pageText("RK27X_CHECKSUM_SOLL_TXT");
    const QString actual = pageText("RK27X_CHECKSUM_IST_TXT");
    for (int i = 0; i < qMax(a.checksums.size(), b.checksums.size()); ++i) {
        // value gives an empty checksum past the end of the shorter list, so a record that was not
        // read shows "-" for its targets and actual values, and the name comes from the other
        // side.
        const Checksum ca = a.checksums.value(i);
        const Checksum cb = b.checksums.value(i);
        const QString name = ca.name.isEmpty() ? cb.name : ca.name;
        if (ca.target != cb.target)
            diffs.append({section, join(name, target), ca.target.isEmpty() ? missing : ca.target,
                          cb.target.isEmpty() ? missing : cb.target});
        if (ca.actual != cb.actual)
            diffs.append({section, join(name, actual), ca.actual.isEmpty() ? missing : ca.actual,
                          cb.actual.isEmpty() ? missing : cb.actual});
    }
    return diffs;
}

QStringList openPoints(const ModuleRecord &rec, const QList<Difference> &unsaved)
{
    QStringList open;
    QStringList differ;
    // Both tests count: the module's own status and the two texts. A status of agreement does not
    // hide different values, nor do equal texts hide a status that could not be read.
    for (const Checksum &c : rec.checksums)
        if (!c.agree || c.target != c.actual)
            differ << c.name;
    if (!differ.isEmpty())
        open << hostText("KVGFW_REPORT_OPEN_TARGET").arg(differ.join(QStringLiteral("; ")));
    // Compares master with slave: rows 0 and 2 are the function checksums, 1 and 3 the hardware
    // ones. The size test protects the indexed access for a record without its four rows.
    if (rec.checksums.size() == 4
        && (rec.checksums[0].actual != rec.checksums[2].actual || rec.checksums[1].actual != rec.checksums[3].actual
            || rec.checksums[0].target != rec.checksums[2].target || rec.checksums[1].target != rec.checksums[3].target))
        open << hostText("KVGFW_REPORT_OPEN_MASTER_SLAVE");
    if (!unsaved.isEmpty())
        open << hostText("KVGFW_REPORT_OPEN_UNSAVED").arg(unsaved.size());
    if (rec.setupMode)
        open << hostText("KVGFW_REPORT_OPEN_SETUP");
    for (const QString &fault : rec.faults)
        open << hostText("KVGFW_REPORT_OPEN_FAULT").arg(fault);
    // Needs findAcceptance to have run. A missing test gives an empty text here and is mentioned
    // in its section and the signatures instead.
    const QString acceptance = KvGfwHostRecordAcceptance::openPoint(rec.acceptance);
    if (!acceptance.isEmpty())
        open << acceptance;
    return open;
}

bool checkTarget(const QString &file, QString &rError)
{
    QString why;
    if (!KvGfwFiles::checkOutput(file, why)) {
        rError = QStringLiteral("report %1: cannot be written: %2").arg(file, why);
        return false;
    }
    return true;
}

// The record as PDF, or empty when it could not be made.
QByteArray pdfOf(const ModuleRecord &rec, const QList<Difference> &unsaved, const QString &version)
{
    QTextDocument doc;
    QFont font = doc.defaultFont();
    font.setPointSize(9);
    doc.setDefaultFont(font);
    // Added before setHtml, so that the image is there when the document resolves its source.
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("kvgfwreport:overview.png")), overview(rec));
    // Taken once, so that the first table and the top line of all pages show the same time.
    const QString date = recordDate();
    doc.setHtml(documentHtml(rec, unsaved, version, openPoints(rec, unsaved), date));

    KvGfwHostRecordPrint::Running running;
    running.title = KvGfwFiles::oneLine(hostText("KVGFW_REPORT_TITLE") + QStringLiteral(" - ") + rec.header, 300);
    running.header = running.title;
    running.date = date;
    running.pageOf = hostText("KVGFW_REPORT_PAGE_OF");
    QByteArray bytes;
    // Whatever was written before a failure is dropped; callers take an empty array as the sign
    // that no PDF came out.
    if (!KvGfwHostRecordPrint::toPdf(doc, running, bytes))
        bytes.clear();
    return bytes;
}

bool writePdf(const ModuleRecord &rec, const QList<Difference> &unsaved, const QString &version,
              const QString &file, QString &rError)
{
    // Tested before the record is drawn and laid out, so that an unusable target is reported
    // without that work. The write at the end can still fail and reports its own error.
    if (!checkTarget(file, rError))
        return false;
    const QByteArray pdf = pdfOf(rec, unsaved, version);
    if (pdf.isEmpty()) {
        rError = QStringLiteral("report %1: the PDF could not be made").arg(file);
        return false;
    }
    return saveBytes(file, pdf, rError);
}

bool reportFromFile(int module, const QString &language, const QString &version, const QString &file,
                    QString &rError)
{
    TextUse texts;
    if (!checkTarget(file, rError))
        return false;
    std::unique_ptr<KvSuDbSIRk27xLogic> logic = fileLogic(language);
    QVariant v;
    const int nCount = logic->GetValue(eValNumTmModule, v, false) ? v.toInt() : 0;
    // Modules count from 1. If the count cannot be read it is 0, and every number is refused.
    if (module < 1 || module > nCount) {
        rError = QStringLiteral("--module must be 1 to %1, not %2").arg(nCount).arg(module);
        return false;
    }
    // A new logic stands on its first module, so module 3 takes two steps. The record is read
    // after the last step, from whichever module is then selected.
    for (int m = 1; m < module; ++m)
        logic->SetCommand(eNextTm);
    ModuleRecord rec = recordOf(*logic);
    findAcceptance(rec);
    // Read from the module file itself: nothing is unsaved and setup mode is off.
    return writePdf(rec, {}, version, file, rError);
}

bool reportLive(const QString &folder, const QString &version, QString &rFile, QString &rError)
{
    TextUse texts;
    // The logic instance the pages use is the one the plug-in created last.
    const QList<KvSuDbSIRk27xLogic *> live = KvSuDbSIRk27xLogic::liveInstances();
    if (live.isEmpty()) {
        rError = QStringLiteral("no module is shown");
        return false;
    }
    // Reading steps this shared instance through its drive groups, and a full round brings its
    // selection back.
    KvSuDbSIRk27xLogic *shown = live.last();
    ModuleRecord rec = read(*shown);
    findAcceptance(rec);

    // Its last saved state: the same module as a fresh instance reads it from the module file.
    QVariant lang;
    // The saved state is read in the language of the shown one. Otherwise each text that depends
    // on the language would count as an unsaved change.
    shown->GetValue(eValLanguage, lang, false);
    std::unique_ptr<KvSuDbSIRk27xLogic> saved = fileLogic(lang.toString());
    ModuleRecord before;
    // If the file's instance cannot select this module, before stays empty and the differences
    // list every setting, with "-" as the saved value.
    if (saved->SetValue(eValMasterHdl, rec.masterHandle))
        before = read(*saved);
    // The saved state is the first argument, because the record's table heads the first value
    // "saved" and the second "now".
    const QList<Difference> unsaved = differences(before, rec);

    if (!QDir().mkpath(folder)) {
        rError = QStringLiteral("report folder %1: cannot be made").arg(folder);
        return false;
    }
    QString handle = rec.masterHandle;
    // Keeps letters and digits, so that nothing in the handle can act as a folder separator or
    // wildcard in the file name.
    handle.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")));
    const QString stem = QDir(folder).absoluteFilePath(QStringLiteral("rk27x-record-%1-%2")
                                                           .arg(handle, QDateTime::currentDateTime().toString(
                                                                            QStringLiteral("yyyyMMdd-HHmmss"))));
    const QByteArray pdf = pdfOf(rec, unsaved, version);
    if (pdf.isEmpty()) {
        rError = QStringLiteral("report %1.pdf: the PDF could not be made").arg(stem);
        return false;
    }
    // Every record is a file of its own: an existing one, even of the same second, is never
    // replaced; the next free name is "...-2.pdf", "...-3.pdf".
    QString why;
    // Counts on while names are taken, up to 1000 tries. rFile holds the name of the current try,
    // so it is the written file on success and the last one tried on failure.
    for (int n = 1; n <= 1000; ++n) {
        rFile = n == 1 ? stem + QStringLiteral(".pdf") : QStringLiteral("%1-%2.pdf").arg(stem).arg(n);
        if (KvGfwFiles::writeNew(rFile, pdf, why))
            return true;
        // Tells a taken name from another failure: if nothing stands there, a further name would
        // not help and the loop ends. A link whose target is missing does not count as existing,
        // so it is asked for separately.
        const QFileInfo taken(rFile);
        if (!taken.exists() && !taken.isSymLink())
            break;
    }
    rError = QStringLiteral("report %1: cannot be written: %2").arg(rFile, why);
    return false;
}

int compare(const QString &fileA, const QString &fileB, const QString &language, QTextStream &out)
{
    TextUse texts;
    // The module file is a setting of the whole process and has to be set before the logic is
    // created. The records are copies, so those of the first file stay valid when the second is
    // read.
    auto readAll = [&](const QString &file) {
        KvSuDbSIRk27xSimModule::setModuleFile(file);
        std::unique_ptr<KvSuDbSIRk27xLogic> logic = fileLogic(language);
        QVariant v;
        const int nCount = logic->GetValue(eValNumTmModule, v, false) ? v.toInt() : 0;
        QList<ModuleRecord> records;
        // Steps between modules and not before the first, so each of the nCount modules is read
        // once.
        for (int m = 0; m < nCount; ++m) {
            if (m > 0)
                logic->SetCommand(eNextTm);
            records.append(read(*logic));
        }
        return records;
    };
    const QList<ModuleRecord> a = readAll(fileA);
    const QList<ModuleRecord> b = readAll(fileB);
    const QString nameA = QFileInfo(fileA).fileName();
    const QString nameB = QFileInfo(fileB).fileName();

    // Every line quotes the files' own texts (headers, values, file names): escaped and cut.
    auto say = [&out](const char *pszIndent, const QString &text) {
        out << pszIndent << KvGfwFiles::oneLine(text, 2000) << '\n';
    };
    bool bDiffer = false;
    // Modules are paired by position, not by handle: one inserted at the front of a file shifts
    // all later pairs. With two and three modules, the third is reported as present in one file
    // only.
    for (int m = 0; m < qMax(a.size(), b.size()); ++m) {
        if (m >= a.size() || m >= b.size()) {
            const bool bInA = m < a.size();
            const ModuleRecord &rec = bInA ? a.at(m) : b.at(m);
            // Blanks in the header are folded here for a short line, while differences compares
            // the header as it stands.
            say("", hostText("KVGFW_COMPARE_ONLY_IN").arg(QString::number(m + 1), rec.header.simplified(), bInA ? nameA : nameB));
            bDiffer = true;
            continue;
        }
        const QList<Difference> diffs = differences(a.at(m), b.at(m));
        if (diffs.isEmpty())
            continue;
        bDiffer = true;
        say("", hostText("KVGFW_COMPARE_MODULE").arg(QString::number(m + 1), a.at(m).header.simplified()));
        for (const Difference &d : diffs)
            say("  ", hostText("KVGFW_COMPARE_LINE").arg(d.section, d.name, d.a, d.b));
        // Both sides' checksums follow each differing pair, also those that agree, so that the
        // reader can identify the two states.
        for (const auto &side : {std::make_pair(nameA, &a.at(m)), std::make_pair(nameB, &b.at(m))}) {
            say("  ", hostText("KVGFW_COMPARE_CHECKSUMS").arg(side.first));
            for (const Checksum &c : side.second->checksums)
                say("    ", c.name + QStringLiteral(": ") + pageText("RK27X_CHECKSUM_SOLL_TXT") + QLatin1Char(' ') + c.target
                                + QStringLiteral(", ") + pageText("RK27X_CHECKSUM_IST_TXT") + QLatin1Char(' ') + c.actual);
        }
    }
    if (!bDiffer)
        say("", hostText("KVGFW_COMPARE_EQUAL").arg(nameA, nameB));
    out.flush();
    // 3 means that at least one module differs or exists on one side only, 0 that no difference
    // was found; a caller can pass it on as the exit code.
    return bDiffer ? 3 : 0;
}

} // namespace KvGfwHostReport
