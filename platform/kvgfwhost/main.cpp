#include "kvgfwfiles.h"
#include "kvgfwdialogform.h"
#include "kvgfwhmidialog.h"
#include "kvgfwhostconfig.h"
#include "kvgfwhostcontrol.h"
#include "kvgfwhostmodules.h"
#include "kvgfwhostpanel.h"
#include "kvgfwhostplugin.h"
#include "kvgfwhostreport.h"
#include "kvgfwhostscript.h"
#include "kvgfwhostmodal.h"
#include "kvgfwhostterminals.h"
#include "kvsudbsirk27xsimmodule.h"
#include "kvgfwtextcatalog.h"
#include "kvmddata.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

// One line whatever a message quotes: no control character reaches the terminal, and a
// message that quotes a huge input cannot flood it.
void warn(const QString &message)
{
    std::fprintf(stderr, "kvgfwhost: %s\n", qUtf8Printable(KvGfwFiles::oneLine(message, 2000)));
}

int fail(const QString &message)
{
    warn(message);
    return 1;
}

// Every warning of the program and its libraries passes the same escape on its way to stderr.
void onMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(KvGfwFiles::oneLine(message, 2000)));
    if (type == QtFatalMsg)
        std::abort();
}

// The pattern limits each side to 3 or 4 digits, so toInt() cannot overflow; the range is checked
// afterwards. "640x480" passes, "100x100" matches the pattern but is below 320x240, and "5000x480"
// is too wide. rSize is already overwritten when the range check fails, so use it only on true.
bool parseSize(const QString &text, QSize &rSize)
{
    static const QRegularExpression re(QStringLiteral("^([0-9]{3,4})x([0-9]{3,4})$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return false;
    rSize = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    return rSize.width() >= 320 && rSize.height() >= 240 && rSize.width() <= 4096 && rSize.height() <= 4096;
}

// Stands in for QCoreApplication::arguments(), which needs an application object. The program name
// stays at index 0 because QCommandLineParser::parse() expects it there and skips it.
QStringList rawArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

/// The panel program's options; help and errors come from QCommandLineParser.
struct Options
{
    const QCommandLineOption config{QStringLiteral("config"), QStringLiteral("Screen configuration (JSON)."),
                                    QStringLiteral("file")};
    const QCommandLineOption language{QStringLiteral("language"), QStringLiteral("eng or deu (default eng)."),
                                      QStringLiteral("lang"), QStringLiteral("eng")};
    const QCommandLineOption size{QStringLiteral("size"),
                                  QStringLiteral("Form area of the panel, e.g. 640x480 or 1024x768 (default 640x480)."),
                                  QStringLiteral("WxH"), QStringLiteral("640x480")};
    const QCommandLineOption moduleFile{QStringLiteral("module-file"),
                                        QStringLiteral("Data file of the simulated modules; it must exist."),
                                        QStringLiteral("file")};
    const QCommandLineOption newModuleFile{QStringLiteral("new-module-file"),
                                           QStringLiteral("Start on new simulated modules saved to this file, "
                                                          "which must not exist yet."),
                                           QStringLiteral("file")};
    const QCommandLineOption screenshot{QStringLiteral("screenshot"),
                                        QStringLiteral("Render every page to DIR/<form>.png and exit."),
                                        QStringLiteral("dir")};
    const QCommandLineOption script{QStringLiteral("script"), QStringLiteral("Run a scenario and exit."),
                                    QStringLiteral("file")};
    const QCommandLineOption terminals{QStringLiteral("terminals"),
                                       QStringLiteral("Control file of input levels and read-back faults, "
                                                      "applied at start and whenever it changes."),
                                       QStringLiteral("file")};
    const QCommandLineOption control{QStringLiteral("control"),
                                     QStringLiteral("Take script steps, one a line, from a local socket at this "
                                                    "path while the panel runs."),
                                     QStringLiteral("socket")};
    const QCommandLineOption report{QStringLiteral("report"),
                                    QStringLiteral("Write the commissioning record of a module as PDF and exit."),
                                    QStringLiteral("file")};
    const QCommandLineOption reportModule{QStringLiteral("module"),
                                          QStringLiteral("With --report: the module, 1 for the first (default 1)."),
                                          QStringLiteral("n"), QStringLiteral("1")};
    const QCommandLineOption compare{QStringLiteral("compare"),
                                     QStringLiteral("--compare A B: list the settings in which two module files "
                                                    "differ and exit (0 equal, 3 different)."),
                                     QStringLiteral("file")};

    void addTo(QCommandLineParser &rParser) const
    {
        rParser.setApplicationDescription(
            QStringLiteral("The operator panel: shows the screens of a GUI plug-in."));
        rParser.addHelpOption();
        rParser.addOptions({config, language, size, moduleFile, newModuleFile, screenshot, script, terminals,
                            control, report, reportModule, compare});
    }
    /// A run that ends by itself needs no person, so no display.
    bool unattended(const QCommandLineParser &rParser) const
    {
        return rParser.isSet(screenshot) || rParser.isSet(script) || rParser.isSet(report)
               || rParser.isSet(compare) || rParser.isSet(QStringLiteral("help"));
    }
};

/**
 * Without a person the panel needs no display: render off screen unless told otherwise. The
 * options are read once before the application exists to know that; errors are reported by the
 * second reading, after QApplication has taken its own options (-platform, ...). The help text
 * needs no display either. False, with @p rError, where the panel cannot start.
 */
bool chooseDisplay(int argc, char **argv, QCommandLineParser &rParser, const Options &o, QString &rError)
{
    // The result is kept but not acted on yet: where a display or platform is set, options meant
    // for QApplication would count as unknown here and must not stop the start.
    const bool parsed = rParser.parse(rawArguments(argc, argv));
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    if (!parsed) {
        rError = rParser.errorText();
        return false;
    }
    if (!o.unattended(rParser)) {
        rError = QStringLiteral("no display: start it on a desktop, or as \"xvfb-run scripts/run\", "
                                "or use --screenshot or --script");
        return false;
    }
    // This has to happen before QApplication is constructed, because its constructor loads the
    // platform plug-in.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

/// kvgfwhost --compare A.json B.json: the second file is the one argument left.
int compareModuleFiles(const QCommandLineParser &rParser, const Options &o, const QString &rqsLang)
{
    if (rParser.positionalArguments().size() != 1)
        return fail(QStringLiteral("--compare needs two module files: --compare A.json B.json"));
    for (const QCommandLineOption *other :
         {&o.config, &o.moduleFile, &o.newModuleFile, &o.screenshot, &o.script, &o.terminals, &o.control, &o.report})
        if (rParser.isSet(*other))
            return fail(QStringLiteral("--compare cannot be combined with --%1").arg(other->names().first()));
    const QString fileA = QFileInfo(rParser.value(o.compare)).absoluteFilePath();
    const QString fileB = QFileInfo(rParser.positionalArguments().first()).absoluteFilePath();
    QString error;
    for (const QString &file : {fileA, fileB})
        if (!KvGfwHostModules::useModuleFile(file, false, error))
            return fail(error);
    KvGfwTextCatalog::instance().setLanguage(rqsLang);
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    return KvGfwHostReport::compare(fileA, fileB, rqsLang, out);
}

/// The panel's own run: its form area and, with --report, the module of the record.
struct Run
{
    QSize formArea;
    int recordModule = 1;
};

/// Checks the options of a panel run against each other; false with @p rError for the first conflict.
bool checkRunOptions(const QCommandLineParser &rParser, const Options &o, Run &rRun, QString &rError)
{
    if (!rParser.positionalArguments().isEmpty()) {
        rError = QStringLiteral("unexpected argument \"%1\"").arg(rParser.positionalArguments().first());
        return false;
    }
    if (!rParser.isSet(o.config)) {
        rError = QStringLiteral("--config FILE is required");
        return false;
    }
    if (!parseSize(rParser.value(o.size), rRun.formArea)) {
        rError = QStringLiteral("--size must be WIDTHxHEIGHT from 320x240 to 4096x4096, not \"%1\"")
                     .arg(rParser.value(o.size));
        return false;
    }
    if (rParser.isSet(o.screenshot) && rParser.isSet(o.script)) {
        rError = QStringLiteral("--screenshot and --script cannot be combined");
        return false;
    }
    if (rParser.isSet(o.control) && (rParser.isSet(o.screenshot) || rParser.isSet(o.script))) {
        rError = QStringLiteral("--control cannot be combined with --screenshot or --script");
        return false;
    }
    if (!rParser.isSet(o.report)) {
        if (rParser.isSet(o.reportModule)) {
            rError = QStringLiteral("--module belongs to --report");
            return false;
        }
        return true;
    }
    if (rParser.isSet(o.screenshot) || rParser.isSet(o.script) || rParser.isSet(o.newModuleFile)
        || rParser.isSet(o.control)) {
        rError = QStringLiteral("--report cannot be combined with --screenshot, --script, --control or "
                                "--new-module-file");
        return false;
    }
    if (!KvGfwHostReport::checkTarget(QFileInfo(rParser.value(o.report)).absoluteFilePath(), rError))
        return false;
    static const QRegularExpression number(QStringLiteral("^[1-9][0-9]{0,3}$"));
    if (!number.match(rParser.value(o.reportModule)).hasMatch()) {
        rError = QStringLiteral("--module must be a module number from 1, not %1")
                     .arg(KvGfwFiles::quoted(rParser.value(o.reportModule)));
        return false;
    }
    rRun.recordModule = rParser.value(o.reportModule).toInt();
    return true;
}

/// Reads a scenario whole or refuses it: a NUL byte or broken UTF-8 must not end it early.
bool readScript(const QString &rqsFile, QList<KvGfwHostScript::Step> &rSteps, QString &rError)
{
    QByteArray bytes;
    QString text;
    // The steps run from left to right and stop at the first failure, so rError holds the reason
    // of the step that failed.
    if (KvGfwFiles::readInput(rqsFile, bytes, rError) && KvGfwFiles::decodeText(bytes, text, rError)
        && KvGfwHostScript::parse(text, rSteps, rError))
        return true;
    // The two-argument arg() replaces both places in one pass, so a "%2" inside the file name is
    // not taken for a placeholder.
    rError = QStringLiteral("script %1: %2").arg(rqsFile, rError);
    return false;
}

/// The module file the simulated modules live in: the one named, a new one, or the default.
bool chooseModuleFile(const QCommandLineParser &rParser, const Options &o, QString &rError)
{
    if (rParser.isSet(o.moduleFile) && rParser.isSet(o.newModuleFile)) {
        rError = QStringLiteral("--module-file and --new-module-file cannot be combined");
        return false;
    }
    // With neither option the default file is used, and it only has to pass its check.
    if (!rParser.isSet(o.moduleFile) && !rParser.isSet(o.newModuleFile))
        return KvGfwHostModules::checkModuleFile(rError);
    // The flag tells useModuleFile() which rule applies: true for a new file, which must not exist
    // yet, false for one that must exist.
    const bool fresh = rParser.isSet(o.newModuleFile);
    const QString path = QFileInfo(rParser.value(fresh ? o.newModuleFile : o.moduleFile)).absoluteFilePath();
    return KvGfwHostModules::useModuleFile(path, fresh, rError);
}

/// While pages are rendered nobody answers: a question is left with recall.
void answerNobody(KvGfwHostPanel &rPanel)
{
    rPanel.modal()->setAnswerFunction([](KvGfwHostModal &modal, QVariant &rResult, QString &) {
        std::fprintf(stderr, "kvgfwhost: modal screen %s left unanswered\n",
                     qUtf8Printable(modal.current().def->name));
        rResult = modal.recallResult();
        return true;
    });
}

} // namespace

int main(int argc, char **argv)
{
    const Options o;
    QCommandLineParser parser;
    o.addTo(parser);
    QString error;
    if (!chooseDisplay(argc, argv, parser, o, error))
        return fail(error);
    qInstallMessageHandler(onMessage);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kvgfwhost"));

    if (!parser.parse(app.arguments()))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    const QString lang = parser.value(o.language);
    if (lang != QLatin1String("eng") && lang != QLatin1String("deu"))
        return fail(QStringLiteral("--language must be eng or deu, not \"%1\"").arg(lang));
    if (parser.isSet(o.compare))
        return compareModuleFiles(parser, o, lang);

    // Everything is checked before the panel starts, so bad input changes nothing.
    Run run;
    if (!checkRunOptions(parser, o, run, error))
        return fail(error);
    KvGfwHostConfig cfg;
    if (!KvGfwHostConfig::load(parser.value(o.config), cfg, error))
        return fail(error);
    // A broken machine-data file stops the start as a broken screen configuration does: a
    // parameter list of "#" would hide it.
    if (!KvMdData::loadDescriptions(KvMdData::descriptionFile(), &error))
        return fail(QStringLiteral("machine data ") + error);
    QList<KvGfwHostScript::Step> steps;
    if (parser.isSet(o.script) && !readScript(parser.value(o.script), steps, error))
        return fail(error);
    if (!chooseModuleFile(parser, o, error))
        return fail(error);

    const QStringList libDirs{QStringLiteral(KVGFWHOST_LIB_DIR),
                              QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../lib"))};
    KvGfwHostPlugin plugin;
    if (!plugin.load(cfg.libraryCandidates(libDirs), cfg.library, error))
        return fail(error);

    if (parser.isSet(o.report)) {
        // The record without a window: the plug-in gives its version text and its pictures.
        KvGfwTextCatalog::instance().setLanguage(lang);
        if (!KvGfwHostReport::reportFromFile(run.recordModule, lang, plugin.version(),
                                             QFileInfo(parser.value(o.report)).absoluteFilePath(), error))
            return fail(error);
        return 0;
    }

    KvGfwHostPanel panel(cfg, plugin);
    if (!panel.build(lang, run.formArea, error))
        return fail(error);
    panel.modal()->setModuleList(&KvGfwHostModules::modules);
    if (parser.isSet(o.script)) {
        QList<QWidget *> forms;
        for (KvGfwDialogForm *form : panel.dialog()->forms())
            forms.append(form);
        if (!KvGfwHostScript::checkNames(steps, forms, error))
            return fail(QStringLiteral("script %1: %2").arg(parser.value(o.script), error));
    }
    if (parser.isSet(o.screenshot))
        answerNobody(panel);
    KvGfwHostControl control(panel);
    if (parser.isSet(o.control) && !control.listen(parser.value(o.control), error))
        return fail(error);
    panel.show();
    panel.start();
    KvGfwHostPanel::settle(panel.dialog());

    if (parser.isSet(o.screenshot)) {
        QStringList files;
        if (!panel.screenshotAll(parser.value(o.screenshot), files, error))
            return fail(error);
        for (const QString &f : files)
            std::printf("%s\n", qUtf8Printable(f));
        return 0;
    }
    // Levels from the control file, now and whenever it changes; a bad file changes nothing.
    KvGfwHostTerminals::Watch terminals(QFileInfo(parser.value(o.terminals)).absoluteFilePath(), warn);
    if (parser.isSet(o.terminals) && !terminals.start(error))
        return fail(error);
    if (parser.isSet(o.script)) {
        KvGfwHostScript runner(panel);
        if (!runner.run(steps, error))
            return fail(QStringLiteral("script %1: %2").arg(parser.value(o.script), error));
        return 0;
    }
    // With a person at the panel the module's clock runs with the real time; scripts step it.
    // The module brings its clock to this time when something changes or the clock is read,
    // and wakes only for the time a discrepancy runs out.
    QElapsedTimer elapsed;
    elapsed.start();
    KvSuDbSIRk27xSimModule::setLiveTime([elapsed] { return elapsed.elapsed(); });
    if (parser.isSet(o.control)) {
        // Whoever drives the panel reads this line to know that the socket takes steps.
        std::printf("kvgfwhost: control %s\n", qUtf8Printable(QFileInfo(parser.value(o.control)).absoluteFilePath()));
        std::fflush(stdout);
    }
    return app.exec();
}
