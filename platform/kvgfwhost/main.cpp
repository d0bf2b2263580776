#include "kvgfwfiles.h"
#include "kvgfwdialogform.h"
#include "kvgfwhmidialog.h"
#include "kvgfwhostconfig.h"
#include "kvgfwhostmodules.h"
#include "kvgfwhostpanel.h"
#include "kvgfwhostplugin.h"
#include "kvgfwhostreport.h"
#include "kvgfwhostscript.h"
#include "kvgfwhostmodal.h"
#include "kvgfwhostterminals.h"
#include "kvsudbsirk27xsimmodule.h"
#include "kvgfwtextcatalog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    // One line whatever a message quotes: no control character reaches the terminal, and a
    // message that quotes a huge input cannot flood it.
    const QString line = KvGfwFiles::oneLine(message, 2000);
    std::fprintf(stderr, "kvgfwhost: %s\n", qUtf8Printable(line));
    return 1;
}

bool parseSize(const QString &text, QSize &rSize)
{
    static const QRegularExpression re(QStringLiteral("^([0-9]{3,4})x([0-9]{3,4})$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return false;
    rSize = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    return rSize.width() >= 320 && rSize.height() >= 240 && rSize.width() <= 4096 && rSize.height() <= 4096;
}

QStringList rawArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char **argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The operator panel: shows the screens of a GUI plug-in."));
    parser.addHelpOption();
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Screen configuration (JSON)."),
                                    QStringLiteral("file"));
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("eng or deu (default eng)."),
                                      QStringLiteral("lang"), QStringLiteral("eng"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("Form area of the panel, e.g. 640x480 or 1024x768 (default 640x480)."),
                                  QStringLiteral("WxH"), QStringLiteral("640x480"));
    const QCommandLineOption moduleFile(QStringLiteral("module-file"),
                                        QStringLiteral("Data file of the simulated modules; it must exist."),
                                        QStringLiteral("file"));
    const QCommandLineOption newModuleFile(QStringLiteral("new-module-file"),
                                           QStringLiteral("Start on new simulated modules saved to this file, "
                                                          "which must not exist yet."),
                                           QStringLiteral("file"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Render every page to DIR/<form>.png and exit."),
                                        QStringLiteral("dir"));
    const QCommandLineOption script(QStringLiteral("script"), QStringLiteral("Run a scenario and exit."),
                                    QStringLiteral("file"));
    const QCommandLineOption terminals(QStringLiteral("terminals"),
                                       QStringLiteral("Control file of input levels and read-back faults, "
                                                      "applied at start and whenever it changes."),
                                       QStringLiteral("file"));
    const QCommandLineOption report(QStringLiteral("report"),
                                    QStringLiteral("Write the commissioning record of a module as PDF and exit."),
                                    QStringLiteral("file"));
    const QCommandLineOption reportModule(QStringLiteral("module"),
                                          QStringLiteral("With --report: the module, 1 for the first (default 1)."),
                                          QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption compare(QStringLiteral("compare"),
                                     QStringLiteral("--compare A B: list the settings in which two module files "
                                                    "differ and exit (0 equal, 3 different)."),
                                     QStringLiteral("file"));
    parser.addOptions({config, language, size, moduleFile, newModuleFile, screenshot, script, terminals, report,
                       reportModule, compare});
    // Without a person the panel needs no display: render off screen unless told otherwise. The
    // options are read once before the application exists to know that; errors are reported by
    // the second reading, after QApplication has taken its own options (-platform, ...).
    // The help text needs no display either.
    const bool parsed = parser.parse(rawArguments(argc, argv));
    const bool unattended = parser.isSet(screenshot) || parser.isSet(script) || parser.isSet(report)
                            || parser.isSet(compare) || parser.isSet(QStringLiteral("help"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        if (!parsed)
            return fail(parser.errorText());
        if (unattended)
            qputenv("QT_QPA_PLATFORM", "offscreen");
        else
            return fail(QStringLiteral("no display: start it on a desktop, or as \"xvfb-run scripts/run\", "
                                       "or use --screenshot or --script"));
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kvgfwhost"));

    if (!parser.parse(app.arguments()))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    const QString lang = parser.value(language);
    if (lang != QLatin1String("eng") && lang != QLatin1String("deu"))
        return fail(QStringLiteral("--language must be eng or deu, not \"%1\"").arg(lang));

    if (parser.isSet(compare)) {
        // kvgfwhost --compare A.json B.json: the second file is the one argument left.
        if (parser.positionalArguments().size() != 1)
            return fail(QStringLiteral("--compare needs two module files: --compare A.json B.json"));
        for (const QCommandLineOption *other :
             {&config, &moduleFile, &newModuleFile, &screenshot, &script, &terminals, &report})
            if (parser.isSet(*other))
                return fail(QStringLiteral("--compare cannot be combined with --%1").arg(other->names().first()));
        const QString fileA = QFileInfo(parser.value(compare)).absoluteFilePath();
        const QString fileB = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
        QString error;
        for (const QString &file : {fileA, fileB})
            if (!KvGfwHostModules::useModuleFile(file, false, error))
                return fail(error);
        KvGfwTextCatalog::instance().setLanguage(lang);
        QTextStream out(stdout);
        out.setCodec("UTF-8");
        return KvGfwHostReport::compare(fileA, fileB, lang, out);
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
    if (!parser.isSet(config))
        return fail(QStringLiteral("--config FILE is required"));
    QSize formArea;
    if (!parseSize(parser.value(size), formArea))
        return fail(QStringLiteral("--size must be WIDTHxHEIGHT from 320x240 to 4096x4096, not \"%1\"")
                        .arg(parser.value(size)));
    if (parser.isSet(screenshot) && parser.isSet(script))
        return fail(QStringLiteral("--screenshot and --script cannot be combined"));
    int recordModule = 1;
    if (parser.isSet(report)) {
        if (parser.isSet(screenshot) || parser.isSet(script) || parser.isSet(newModuleFile))
            return fail(QStringLiteral("--report cannot be combined with --screenshot, --script or --new-module-file"));
        QString error;
        if (!KvGfwHostReport::checkTarget(QFileInfo(parser.value(report)).absoluteFilePath(), error))
            return fail(error);
        static const QRegularExpression number(QStringLiteral("^[1-9][0-9]{0,3}$"));
        if (!number.match(parser.value(reportModule)).hasMatch())
            return fail(QStringLiteral("--module must be a module number from 1, not %1")
                            .arg(KvGfwFiles::quoted(parser.value(reportModule))));
        recordModule = parser.value(reportModule).toInt();
    } else if (parser.isSet(reportModule)) {
        return fail(QStringLiteral("--module belongs to --report"));
    }

    // Everything is checked before the panel starts, so bad input changes nothing.
    KvGfwHostConfig cfg;
    QString error;
    if (!KvGfwHostConfig::load(parser.value(config), cfg, error))
        return fail(error);

    QList<KvGfwHostScript::Step> steps;
    if (parser.isSet(script)) {
        // Read whole or refused: a NUL byte or broken UTF-8 must not end the script early.
        const QString file = parser.value(script);
        QByteArray bytes;
        QString text;
        if (!KvGfwFiles::readInput(file, bytes, error) || !KvGfwFiles::decodeText(bytes, text, error)
            || !KvGfwHostScript::parse(text, steps, error))
            return fail(QStringLiteral("script %1: %2").arg(file, error));
    }

    if (parser.isSet(moduleFile) && parser.isSet(newModuleFile))
        return fail(QStringLiteral("--module-file and --new-module-file cannot be combined"));
    if (parser.isSet(moduleFile) || parser.isSet(newModuleFile)) {
        const bool fresh = parser.isSet(newModuleFile);
        const QString path = QFileInfo(parser.value(fresh ? newModuleFile : moduleFile)).absoluteFilePath();
        if (!KvGfwHostModules::useModuleFile(path, fresh, error))
            return fail(error);
    } else if (!KvGfwHostModules::checkModuleFile(error)) {
        return fail(error);
    }

    const QStringList libDirs{QStringLiteral(KVGFWHOST_LIB_DIR),
                              QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../lib"))};
    KvGfwHostPlugin plugin;
    if (!plugin.load(cfg.libraryCandidates(libDirs), cfg.library, error))
        return fail(error);

    if (parser.isSet(report)) {
        // The record without a window: the plug-in gives its version text and its pictures.
        KvGfwTextCatalog::instance().setLanguage(lang);
        if (!KvGfwHostReport::reportFromFile(recordModule, lang, plugin.version(),
                                             QFileInfo(parser.value(report)).absoluteFilePath(), error))
            return fail(error);
        return 0;
    }

    KvGfwHostPanel panel(cfg, plugin);
    if (!panel.build(lang, formArea, error))
        return fail(error);
    panel.modal()->setModuleList(&KvGfwHostModules::modules);
    if (parser.isSet(script)) {
        QList<QWidget *> forms;
        for (KvGfwDialogForm *form : panel.dialog()->forms())
            forms.append(form);
        if (!KvGfwHostScript::checkNames(steps, forms, error))
            return fail(QStringLiteral("script %1: %2").arg(parser.value(script), error));
    }
    if (parser.isSet(screenshot)) {
        // Nobody answers while pages are rendered: a question is left with recall.
        panel.modal()->setAnswerFunction([](KvGfwHostModal &modal, QVariant &rResult, QString &) {
            std::fprintf(stderr, "kvgfwhost: modal screen %s left unanswered\n",
                         qUtf8Printable(modal.current().def->name));
            rResult = modal.recallResult();
            return true;
        });
    }
    panel.show();
    panel.start();
    KvGfwHostPanel::settle(panel.dialog());

    if (parser.isSet(screenshot)) {
        QStringList files;
        if (!panel.screenshotAll(parser.value(screenshot), files, error))
            return fail(error);
        for (const QString &f : files)
            std::printf("%s\n", qUtf8Printable(f));
        return 0;
    }
    // Levels from the control file; a bad file is reported and changes nothing.
    QFileSystemWatcher watcher;
    if (parser.isSet(terminals)) {
        const QString file = QFileInfo(parser.value(terminals)).absoluteFilePath();
        if (!KvGfwHostTerminals::applyFile(file, error))
            return fail(QStringLiteral("terminals %1: %2").arg(file, error));
        watcher.addPath(file);
        watcher.addPath(QFileInfo(file).absolutePath());
        auto reread = [&watcher, file](const QString &) {
            QString why;
            if (!QFileInfo::exists(file))
                return;
            if (!watcher.files().contains(file))
                watcher.addPath(file);  // written anew by replacing it
            if (!KvGfwHostTerminals::applyFile(file, why))
                std::fprintf(stderr, "kvgfwhost: terminals %s: %s\n", qUtf8Printable(file), qUtf8Printable(why));
        };
        QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, reread);
        QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, reread);
    }
    if (parser.isSet(script)) {
        KvGfwHostScript runner(panel);
        if (!runner.run(steps, error))
            return fail(QStringLiteral("script %1: %2").arg(parser.value(script), error));
        return 0;
    }
    // With a person at the panel the module's clock runs with the real time; scripts step it.
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&elapsed] {
        if (KvSuDbSIRk27xSimModule *pModule = KvSuDbSIRk27xSimModule::current())
            pModule->advanceClock(elapsed.restart());
    });
    clock.start(100);
    return app.exec();
}
