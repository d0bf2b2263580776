/*
 * Turns a module's stored acceptance test into the texts and HTML that the commissioning record
 * needs. find reads the results file that belongs to the module file and settles on one of four
 * states; openPoint, verdict and sectionHtml then derive their output from that Found value, so
 * the open points, the signatures and the section cannot disagree. openPoint and verdict return
 * plain text for the caller to escape, while sectionHtml returns finished HTML with its texts
 * already escaped.
 */
#include "kvgfwhostrecordacceptance.h"

#include "kvgfwfiles.h"
#include "kvgfwhostreport.h"
#include "kvgfwtextcatalog.h"

#include <QLocale>

namespace KvGfwHostRecordAcceptance {

namespace {

using KvGfwHostAcceptance::hostText;

QString dateOf(const QDateTime &t)
{
    // A language other than "deu" gets the English form.
    const QLocale locale(KvGfwTextCatalog::instance().language() == QLatin1String("deu") ? QLocale::German
                                                                                         : QLocale::English);
    // The locale's short form, but with the year in full: the record is kept for years, and
    // "1/2/27" leaves the century to guessing.
    QString format = locale.dateTimeFormat(QLocale::ShortFormat);
    // "M/d/yy" becomes "M/d/yyyy". The test comes first because the replacement would turn an
    // existing "yyyy" into eight letters.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(t.toLocalTime(), format);
}

// The texts come from the results file, outside text: escaped and cut as the rest of the
// record's texts are, then made safe as HTML.
QString esc(const QString &text)
{
    // The cut comes before the escaping, so that it cannot fall inside an entity such as "&lt;".
    return KvGfwFiles::oneLine(text, 1000).toHtmlEscaped();
}

QString th(const QString &text)
{
    return QStringLiteral("<th align=\"left\" bgcolor=\"#e4e7ea\">%1</th>").arg(esc(text));
}

QString td(const QString &text)
{
    return QStringLiteral("<td>%1</td>").arg(esc(text));
}

} // namespace

Found find(const QString &moduleFile, quint32 ulMasterHdl, const QStringList &actualChecksums)
{
    Found found;
    QList<KvGfwHostAcceptance::ModuleResult> results;
    if (!KvGfwHostAcceptance::readResults(KvGfwHostAcceptance::resultsFileOf(moduleFile), results, found.error)) {
        found.eState = Found::Unreadable;
        return found;
    }
    // The loop does not stop at the first match: where the file holds several results for this
    // handle, the last one counts. Without a match the state stays None, as Found starts.
    for (const KvGfwHostAcceptance::ModuleResult &r : results) {
        if (r.ulMasterHdl != ulMasterHdl)
            continue;
        found.result = r;
        // The lists are compared as a whole, so one changed checksum, a different count or a
        // different order is enough for the test to hold no longer.
        found.eState = r.checksums == actualChecksums ? Found::Holds : Found::NoLongerHolds;
    }
    return found;
}

QString openPoint(const Found &found)
{
    switch (found.eState) {
    case Found::NoLongerHolds:
        return hostText("KVGFW_REPORT_ACC_VOID").arg(dateOf(found.result.started));
    case Found::Unreadable:
        return hostText("KVGFW_REPORT_ACC_UNREADABLE").arg(found.error);
    case Found::Holds:
        // A test that still holds but was not passed remains an open point, with its date and
        // verdict; a passed one gives an empty text, which the caller leaves out of its list.
        if (found.result.eVerdict != KvGfwHostAcceptance::Verdict::Passed)
            return hostText("KVGFW_REPORT_ACC_NOT_PASSED")
                .arg(dateOf(found.result.started), KvGfwHostAcceptance::verdictText(found.result.eVerdict));
        return QString();
    case Found::None:
        // Said in its section and in the signatures; no point of its own.
        break;
    }
    return QString();
}

QString verdict(const Found &found)
{
    // A stored verdict is quoted for Holds alone; for NoLongerHolds the text carries just the
    // date, so an outdated "passed" cannot reach the signatures.
    switch (found.eState) {
    case Found::Holds:
        return hostText("KVGFW_REPORT_ACC_VERDICT")
            .arg(KvGfwHostAcceptance::verdictText(found.result.eVerdict), dateOf(found.result.started));
    case Found::NoLongerHolds:
        return hostText("KVGFW_REPORT_ACC_VERDICT_VOID").arg(dateOf(found.result.started));
    case Found::Unreadable:
        return hostText("KVGFW_REPORT_ACC_VERDICT_UNREADABLE");
    case Found::None:
        break;
    }
    return hostText("KVGFW_REPORT_ACC_NONE");
}

QString sectionHtml(const Found &found)
{
    QString h = QStringLiteral("<h2>%1</h2>").arg(esc(hostText("KVGFW_ACC_TITLE")));
    // In these two states there is no result to tabulate, so the verdict's sentence is the whole
    // section.
    if (found.eState == Found::None || found.eState == Found::Unreadable)
        return h + QStringLiteral("<p>%1</p>").arg(esc(verdict(found)));
    const KvGfwHostAcceptance::ModuleResult &r = found.result;
    // Date, verdict and the checksums it was made with, kept together.
    h += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead><tr>")
         + th(hostText("KVGFW_REPORT_ITEM")) + th(hostText("KVGFW_REPORT_VALUE")) + QStringLiteral("</tr></thead>");
    // Takes plain text, since td escapes it; text that is already HTML would show its tags.
    auto row = [&](const QString &a, const QString &b) {
        h += QStringLiteral("<tr>") + td(a) + td(b) + QStringLiteral("</tr>");
    };
    row(hostText("KVGFW_REPORT_DATE"), dateOf(r.started));
    row(hostText("KVGFW_REPORT_VERDICT"), verdict(found));
    row(hostText("KVGFW_REPORT_VERSION"), r.panelVersion);
    // Capped at four because checksumName tells just four rows apart, whatever number the results
    // file holds.
    for (int i = 0; i < r.checksums.size() && i < 4; ++i)
        row(hostText("KVGFW_REPORT_ACC_CHECKSUM").arg(KvGfwHostReport::checksumName(i)), r.checksums.at(i));
    h += QStringLiteral("</table>");

    h += QStringLiteral("<h3>%1</h3>").arg(esc(hostText("KVGFW_REPORT_ACC_STEPS")));
    h += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead><tr>")
         + th(QStringLiteral("#")) + th(hostText("KVGFW_ACC_INSTRUCTION")) + th(hostText("KVGFW_ACC_EXPECTATION"))
         + th(hostText("KVGFW_REPORT_ACC_OBSERVATION")) + th(hostText("KVGFW_REPORT_ACC_MEASURED"))
         + th(hostText("KVGFW_REPORT_ACC_STEP_VERDICT")) + QStringLiteral("</tr></thead>");
    for (int i = 0; i < r.steps.size(); ++i) {
        const KvGfwHostAcceptance::StepResult &s = r.steps.at(i);
        // A negative time means nothing was measured and leaves the cell empty, while 0 shows as
        // "0 ms". The time of the step follows its verdict only if one was stored.
        h += QStringLiteral("<tr>") + td(QString::number(i + 1)) + td(s.instruction) + td(s.expectation)
             + td(s.observation) + td(s.llMeasuredMs >= 0 ? QStringLiteral("%1 ms").arg(s.llMeasuredMs) : QString())
             + td(KvGfwHostAcceptance::stepVerdictText(s.eVerdict)
                  + (s.time.isValid() ? QStringLiteral(", ") + dateOf(s.time) : QString()))
             + QStringLiteral("</tr>");
    }
    return h + QStringLiteral("</table>");
}

} // namespace KvGfwHostRecordAcceptance
