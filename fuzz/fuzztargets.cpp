/*
 * Runs the project's readers, writers and value arithmetic on arbitrary bytes and checks rules
 * that must hold for every input. Each target turns the bytes into text, a byte array or a
 * temporary file and hands them to one reader. A refusal has to follow the refusal rules, such as
 * a stated reason or an unchanged state; an accepted input is checked for consistent contents and,
 * where a writer exists, for a round trip. A broken rule ends in check(), which aborts the
 * process, so libFuzzer reports the input. The machine data and terminals targets work on state
 * that outlives one input.
 */
#include "fuzztargets.h"

#include "kvgfwfiles.h"
#include "kvgfwguicomponent.h"
#include "kvgfwhostacceptance.h"
#include "kvgfwhostconfig.h"
#include "kvgfwhostscript.h"
#include "kvgfwhostterminals.h"
#include "kvmddata.h"
#include "kvsudbsirk27xlogic.h"
#include "kvsudbsirk27xsimmodule.h"
#include "kvsudbsirk27xsimdata.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

namespace KvFuzz {

namespace {

// Copies the input, so the result does not depend on the fuzzer's buffer. The explicit length
// keeps embedded zero bytes; the size is narrowed to int and has to fit in one.
QByteArray bytesOf(const uint8_t *pData, size_t nSize)
{
    return QByteArray(reinterpret_cast<const char *>(pData), int(nSize));
}

// A message is one line that quotes outside text escaped and cut.
bool isOneShortLine(const QString &rqsText)
{
    // An empty text fails too, because a refusal has to say something. The limit of 2000 counts
    // UTF-16 units.
    if (rqsText.isEmpty() || rqsText.size() > 2000)
        return false;
    for (const QChar c : rqsText) {
        // Control characters include line breaks and tabs, so a message that quotes the input
        // unescaped fails here.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

// "line N: ..." with N a line of the input.
bool namesALine(const QString &rqsError, int nLines)
{
    if (!rqsError.startsWith(QLatin1String("line ")))
        return false;
    const int nColon = rqsError.indexOf(QLatin1Char(':'));
    bool bOk = false;
    const int nLine = rqsError.mid(5, nColon - 5).toInt(&bOk);
    return bOk && nLine >= 1 && nLine <= nLines;
}

} // namespace

// Unlike assert(), this also works in builds that define NDEBUG. It never returns on a broken
// rule, so the code after a call may rely on the condition.
void check(bool bOk, const char *what)
{
    if (!bOk) {
        std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
        std::abort();
    }
}

/// Writes the input whole to @p qsFile, for the readers that take a file.
void writeInput(const QString &qsFile, const QByteArray &bytes)
{
    // Truncating matters because the same file is reused for each input: the tail of a longer one
    // would otherwise remain. The destructor flushes and closes the file on return, before a
    // reader opens it.
    QFile f(qsFile);
    check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(), "cannot write the fuzz input file");
}

int argString(const uint8_t *pData, size_t nSize)
{
    // Invalid UTF-8 becomes replacement characters here, so the round trips below compare against
    // this text and not against the raw bytes.
    const QString qsText = QString::fromUtf8(reinterpret_cast<const char *>(pData), int(nSize));
    // Whatever is decoded and can be encoded comes back as it was.
    const QMap<QString, QString> decoded = KvGfwGuiComponent::decodeArgString(qsText);
    QMap<QString, QString> encodable;
    for (auto it = decoded.constBegin(); it != decoded.constEnd(); ++it) {
        // Keys outside the encoder's rules are left out, so the comparison covers only what
        // encoding is expected to carry.
        if (KvGfwGuiComponent::isValidArgKey(it.key()))
            encodable.insert(it.key(), it.value());
    }
    check(KvGfwGuiComponent::decodeArgString(KvGfwGuiComponent::encodeArgString(encodable)) == encodable,
          "decode(encode(decode(text))) differs");
    // Any text as a value round-trips and adds no key, whatever it looks like.
    const int nHalf = qsText.size() / 2;
    // Halving puts whatever separators the input holds into different values at an arbitrary cut;
    // 5 units give 2 and 3. Comparing whole maps also catches a value that leaks out as an
    // additional key.
    const QMap<QString, QString> values{{QStringLiteral("kvgfwprop1"), qsText.left(nHalf)},
                                        {QStringLiteral("kvGfwDynamicScreen"), qsText.mid(nHalf)},
                                        {QStringLiteral("x"), qsText}};
    check(KvGfwGuiComponent::decodeArgString(KvGfwGuiComponent::encodeArgString(values)) == values,
          "a value did not round-trip");
    return 0;
}

int moduleFile(const uint8_t *pData, size_t nSize)
{
    using namespace KvSuDbSIRk27xSim;
    QVector<ModuleData> modules;
    QString qsWhy;
    if (!fromFileBytes(bytesOf(pData, nSize), modules, qsWhy)) {
        // The reason is checked only on refusal; after a successful read qsWhy is not looked at.
        check(!qsWhy.isEmpty(), "a refused module file without a reason");
        return 0;
    }
    check(!modules.isEmpty() && modules.size() <= 8, "a module count outside 1 to 8 was read");
    // What was read is written and read back unchanged.
    const QByteArray written = toFileBytes(modules);
    QVector<ModuleData> again;
    check(fromFileBytes(written, again, qsWhy), "a written module file is refused");
    check(again == modules, "a module file did not round-trip");
    // Comparing the bytes as well shows that the writer gives one stable form, independent of how
    // ModuleData compares.
    check(toFileBytes(again) == written, "writing a module file twice differs");
    // Checksums are a function of the data: a confirm makes targets match actuals.
    for (ModuleData m : modules) {
        // The loop variable is a copy, so confirming it leaves the modules read above as they
        // were.
        m.confirm();
        check(m.targets.ulMasterFkt == crc32Of(m.master.functionBytes())
                  && m.targets.ulSlaveHw == crc32Of(m.slave.hardwareBytes()),
              "targets after confirm differ from the actual checksums");
    }
    return 0;
}

int acceptanceResults(const uint8_t *pData, size_t nSize)
{
    using namespace KvGfwHostAcceptance;
    QList<ModuleResult> results;
    QString qsWhy;
    if (!fromJson(bytesOf(pData, nSize), results, qsWhy)) {
        // A refusal must not hand over a partly filled list, since a caller could take it for real
        // results.
        check(!qsWhy.isEmpty() && results.isEmpty(), "a refused results file without a reason, or with results");
        return 0;
    }
    // A verdict taken is the one its steps give, and what was read is written and read back unchanged.
    for (const ModuleResult &r : results)
        check(r.eVerdict == verdictOf(r.steps) && r.checksums.size() == 4, "a results file was taken with a verdict its steps do not give");
    const QByteArray written = toJson(results);
    QList<ModuleResult> again;
    check(fromJson(written, again, qsWhy), "a written results file is refused");
    // The second list is compared through its JSON form, so a field that toJson() leaves out is
    // not covered.
    check(again.size() == results.size() && toJson(again) == written, "a results file did not round-trip");
    return 0;
}

int script(const uint8_t *pData, size_t nSize)
{
    const QByteArray bytes = bytesOf(pData, nSize);
    const int nLines = int(bytes.count('\n')) + 1;
    QString qsText;
    QString qsError;
    if (!KvGfwFiles::decodeText(bytes, qsText, qsError)) {
        check(namesALine(qsError, nLines), "a refused script text names no line of it");
        return 0;
    }
    // Encoding the text again must give the input bytes. Input starting with a UTF-8 byte order
    // mark is exempt, as the mark need not survive decoding.
    check(qsText.toUtf8() == bytes || bytes.startsWith("\xef\xbb\xbf"), "a script was not decoded whole");
    QList<KvGfwHostScript::Step> steps;
    if (!KvGfwHostScript::parse(qsText, steps, qsError)) {
        check(namesALine(qsError, nLines), "a refused script names no line of it");
        check(isOneShortLine(qsError), "a script error is not one short line");
        return 0;
    }
    int nLast = 0;
    for (const KvGfwHostScript::Step &step : steps) {
        check(step.line > nLast && step.line <= nLines, "steps out of their lines");
        nLast = step.line;
        if (step.kind == KvGfwHostScript::Step::Wait)
            check(step.number >= 0 && step.number <= 60000, "a wait outside 0 to 60000");
    }
    QList<KvGfwHostScript::Step> again;
    // Only success and the number of steps are compared, not the contents of the steps.
    check(KvGfwHostScript::parse(qsText, again, qsError) && again.size() == steps.size(),
          "a script parses differently the second time");
    return 0;
}

int screenConfig(const uint8_t *pData, size_t nSize)
{
    KvGfwHostConfig cfg;
    QString qsError;
    if (!KvGfwHostConfig::parse(bytesOf(pData, nSize), QStringLiteral("/fuzz/config.json"), cfg, qsError)) {
        check(isOneShortLine(qsError), "a configuration error is not one short line");
        return 0;
    }
    // What the panel relies on after a successful read.
    const KvGfwHostScreenDef *pStart = cfg.screen(cfg.startScreen);
    // The pointer is tested first, so a start screen that is not defined is reported and not
    // dereferenced.
    check(pStart && pStart->modal == KvGfwHostScreenDef::NotModal, "the start screen is missing or modal");
    QMap<QString, QString> owner;  // a plug-in form belongs to one screen
    for (const KvGfwHostScreenDef &screen : cfg.screens) {
        for (const KvGfwHostScreenFormDef &f : screen.forms) {
            // Each form a screen names must resolve to a definition; the ownership test below
            // dereferences it.
            const KvGfwHostFormDef *pForm = cfg.form(f.form);
            check(pForm != nullptr, "a screen shows an undefined form");
            check(pForm->hostProvided || owner.value(f.form, screen.name) == screen.name,
                  "a plug-in form is shown by two screens");
            // The lookup above falls back to the current screen's name, so a form's first use
            // passes, as does a repeat on the same screen. A second screen finds the first one's
            // name and fails, unless the host provides the form.
            owner.insert(f.form, screen.name);
        }
        for (const KvGfwHostMenuDef &menu : screen.menus) {
            for (const KvGfwSoftkeyDef &k : menu.softkeys)
                check(k.number >= 1 && k.number <= 8 && k.etcLevel >= 0 && k.etcLevel <= 9,
                      "a softkey outside its places");
        }
    }
    return 0;
}

namespace {

// A module behind unit 2 whose values are what the target sets: extremes included.
struct FuzzModule : KvMdSource {
    // What a read returns, set by the test before each read.
    qint64 llValue = 0;
    // The last value a write delivered, kept apart from llValue so that the two directions cannot
    // mask each other.
    qint64 llWritten = 0;
    bool servesUnit(long, long lUnit) const override { return lUnit == 2; }
    bool readModuleValue(long, const QString &, long, qint64 &rllValue, bool &rbWritable) const override
    {
        rllValue = llValue;
        rbWritable = true;
        return true;
    }
    long writeModuleValue(long, const QString &, long, qint64 llValue) override
    {
        // The parameter hides the member llValue here, so a write does not change what later reads
        // return.
        llWritten = llValue;
        return KvMdData::ErrNone;
    }
};

/// The scale and offset arithmetic of a module-backed parameter: a list value that fits is
/// exact, one that does not is no value, and a written value reaches the module unchanged.
void moduleBacked(const KvMdDescription &d, long lIndex, uint8_t nSeed)
{
    FuzzModule module;
    // The source is a local object, so it has to be taken out again before this function returns.
    KvMdData::setSource(&module);
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    // Around the edges of 64 bits, and one value of the input's own.
    const qint64 llEdge = kMax / d.llScale - (d.llOffset > 0 ? d.llOffset / d.llScale : 0);
    // With scale 1000 and offset 0 the edge is 9223372036854775: times 1000 it still fits 64 bits,
    // while the next value does not. The seed entry shifts one byte by at most 47 bits, which
    // cannot overflow; seed 200 gives 200 << 8 = 51200.
    const qint64 values[] = {0, 1, -1, kMax, kMin, kMax / d.llScale, kMin / d.llScale, llEdge, llEdge < kMax ? llEdge + 1 : kMin,
                             qint64(nSeed) << (nSeed % 48)};
    for (const qint64 llModule : values) {
        module.llValue = llModule;
        // Computed in 128 bits, where the product of two 64-bit values plus an offset cannot
        // overflow, so this is the reference for the 64-bit result.
        const __int128 exact = __int128(llModule) * d.llScale + d.llOffset;
        qint64 llList = 0;
        // Unit 2 is the one FuzzModule serves, so the read goes through the module and its
        // scaling.
        const bool bRead = KvMdData::readValue(1, 2, d.lNumber, lIndex, llList);
        if (exact >= kMin && exact <= kMax)
            check(bRead && llList == qint64(exact), "a module-backed list value is not module * scale + offset");
        else
            check(!bRead, "a module-backed list value beyond 64 bits is shown");
    }
    // The limit may have no matching module value. With scale 1000 and offset 0, a limit of 2000
    // must arrive as 2, while 1500 leaves a remainder and only then may be refused as invalid
    // input.
    const long lErr = KvMdData::writeValue(1, 2, d.lNumber, lIndex, d.llMax);
    check(lErr == KvMdData::ErrNone || lErr == KvMdData::ErrInvalidInput, "a write within the limits fails otherwise");
    if (lErr == KvMdData::ErrNone)
        check(__int128(module.llWritten) * d.llScale + d.llOffset == d.llMax, "a written list value is not the module's");
    else
        check((__int128(d.llMax) - d.llOffset) % d.llScale != 0, "a list value the module can hold is refused");
    // Without this the data layer would keep a pointer to a destroyed module.
    KvMdData::setSource(nullptr);
}

} // namespace

int machineData(const uint8_t *pData, size_t nSize)
{
    // The reader takes a file: the input is written to one in the temporary folder.
    static const QString qsFile = QDir::temp().filePath(QStringLiteral("kvfuzz-md-%1.json").arg(QCoreApplication::applicationPid()));
    // Parameter 424242 is a marker: it is loaded before every input, so finding it after a refusal
    // shows that the failed load left the earlier descriptions in place.
    static const QByteArray sentinel("{\"parameters\": [{\"number\": 424242, \"type\": \"dec\", \"min\": 0, "
                                     "\"max\": 9, \"default\": 3}]}");
    auto load = [](const QByteArray &bytes, QString &rqsWhy) {
        writeInput(qsFile, bytes);
        return KvMdData::loadDescriptions(qsFile, &rqsWhy);
    };
    QString qsWhy;
    check(load(sentinel, qsWhy), "the sentinel descriptions are refused");
    const QByteArray bytes = bytesOf(pData, nSize);
    if (!load(bytes, qsWhy)) {
        KvMdDescription d;
        check(!qsWhy.isEmpty(), "refused machine data without a reason");
        check(KvMdData::description(424242, d), "refused machine data replaced the descriptions");
        return 0;
    }
    // Every described parameter has sane limits and takes its limits and no more.
    const QJsonArray params = QJsonDocument::fromJson(bytes).object().value(QLatin1String("parameters")).toArray();
    for (const QJsonValue &v : params) {
        // A missing or non-numeric number becomes -1 and is skipped below. The range is tested on
        // the double before the cast, so the conversion to long is defined even where long has 32
        // bits.
        const double dNumber = v.toObject().value(QLatin1String("number")).toDouble(-1);
        KvMdDescription d;
        if (!(dNumber >= 0 && dNumber <= 2147483647.0) || !KvMdData::description(long(dNumber), d))
            continue;
        check(d.llMin <= d.llMax && !d.defaults.isEmpty() && d.nSize >= 0, "a description with bad limits");
        // A parameter with size 0 is addressed with index -1, any other through its first element.
        const long lIndex = d.nSize == 0 ? -1 : 0;
        qint64 llValue = 0;
        check(KvMdData::writeValue(1, 1, d.lNumber, lIndex, d.llMax) == KvMdData::ErrNone
                  && KvMdData::readValue(1, 1, d.lNumber, lIndex, llValue) && llValue == d.llMax,
              "the upper limit is not taken");
        // The guard keeps llMax + 1 from overflowing when the limit is already the largest 64-bit
        // value.
        if (d.llMax < std::numeric_limits<qint64>::max())
            check(KvMdData::writeValue(1, 1, d.lNumber, lIndex, d.llMax + 1) == KvMdData::ErrLimits,
                  "a value above the limit is taken");
        // The last input byte seeds the additional module value; empty input uses 0, so nothing is
        // read outside the buffer.
        if (!d.qsModuleValue.isEmpty())
            moduleBacked(d, lIndex, nSize > 0 ? pData[nSize - 1] : 0);
    }
    // Drops the values written above, so they do not carry over into the next input.
    KvMdData::resetValues();
    return 0;
}

int terminals(const uint8_t *pData, size_t nSize)
{
    // A simulated module the commands reach, on a module file of its own that is never saved.
    static const QString qsDir = QDir::temp().filePath(QStringLiteral("kvfuzz-terminals-%1").arg(QCoreApplication::applicationPid()));
    static const QString qsFile = qsDir + QStringLiteral("/terminals.txt");
    // Built once, on the first input, and kept for the whole process. The module file is set
    // before the logic is created and initialised, so the simulation starts on this process's own
    // file.
    static std::unique_ptr<KvSuDbSIRk27xLogic> pLogic = [] {
        QDir().mkpath(qsDir);
        KvSuDbSIRk27xSimModule::setModuleFile(qsDir + QStringLiteral("/modules.json"));
        auto p = std::make_unique<KvSuDbSIRk27xLogic>();
        p->Init(QStringLiteral("eng"));
        return p;
    }();
    KvSuDbSIRk27xSimModule *pModule = KvSuDbSIRk27xSimModule::current();
    check(pModule != nullptr, "no simulated module for the terminals");
    constexpr int kDis = 20;
    // The module outlives each input, so levels left by earlier inputs are still there. They are
    // recorded here, before the watch starts, and not assumed to be low.
    QVector<bool> before(kDis);
    for (int i = 0; i < kDis; ++i)
        before[i] = pModule->inputLevel(i);

    const QByteArray bytes = bytesOf(pData, nSize);
    writeInput(qsFile, bytes);
    // Declared before the watch, whose callback holds a reference to it, so it is destroyed after
    // the watch.
    QStringList said;
    KvGfwHostTerminals::Watch watch(qsFile, [&said](const QString &m) { said << m; });
    QString qsError;
    if (!watch.start(qsError)) {
        check(isOneShortLine(qsError) && qsError.startsWith(QLatin1String("terminals \"")),
              "a refused terminals file is not said in one short line");
        for (int i = 0; i < kDis; ++i)
            check(pModule->inputLevel(i) == before[i], "a refused terminals file changed a level");
        // Read again, as the file and its folder announce a change: said once, in the same words.
        watch.reread();
        watch.reread();
        check(said.size() == 1 && said.first() == qsError, "a bad terminals file is not said once on re-reading");
        return 0;
    }
    // Taken: every input ends at the level its last line set.
    QVector<int> expected(kDis, -1);
    // Works out the expected levels separately from the watch. Later lines overwrite earlier ones,
    // so an input switched on and then off ends at 0; -1 remains for an input no line names.
    for (const QString &line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        KvGfwHostTerminals::Command c;
        QString why;
        check(KvGfwHostTerminals::parse(trimmed.split(QRegularExpression(QStringLiteral("\\s+"))), c, why),
              "a taken terminals file holds a line that does not parse");
        if (c.kind == KvGfwHostTerminals::Command::Input) {
            // Checked before the number is used as an index into expected.
            check(c.di >= 0 && c.di < kDis, "an input command names no DI");
            expected[c.di] = c.on ? 1 : 0;
        } else {
            check(c.kind == KvGfwHostTerminals::Command::ReadBackFault && c.fdo >= 0 && c.fdo <= 3,
                  "a taken command is neither an input nor a read-back fault");
        }
    }
    // An input that no line names must keep its recorded level, so a file cannot disturb other
    // inputs unnoticed.
    for (int i = 0; i < kDis; ++i)
        check(expected[i] < 0 ? pModule->inputLevel(i) == before[i] : pModule->inputLevel(i) == (expected[i] == 1),
              "an input is not at the level the terminals file set");
    // Reading an unchanged good file again must stay silent.
    watch.reread();
    check(said.isEmpty(), "a good terminals file is said as bad");
    return 0;
}

} // namespace KvFuzz
