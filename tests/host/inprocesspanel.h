#pragma once
// The real panel on the real plug-in and the simulated modules, in the test's own process.
#include "kvgfwhostconfig.h"
#include "kvgfwhostmodal.h"
#include "kvgfwhostmodules.h"
#include "kvgfwhostpanel.h"
#include "kvgfwhostplugin.h"

#include <QSize>
#include <QString>
#include <QtTest>

#include <memory>

struct InProcessPanel {
    KvGfwHostConfig config;
    KvGfwHostPlugin plugin;
    std::unique_ptr<KvGfwHostPanel> panel;  // goes before the plug-in it was built from

    /// Builds the panel (English, 640 x 480 unless asked otherwise) on new modules saved to
    /// @p moduleFile; false with @p rError naming what failed.
    bool build(const QString &moduleFile, QString &rError, const QString &language = QStringLiteral("eng"),
               const QSize &formArea = QSize(640, 480))
    {
        if (!KvGfwHostModules::useModuleFile(moduleFile, true, rError)
            || !KvGfwHostConfig::load(QStringLiteral(KV_SOURCE_DIR "/config/kvsudbsirk27xscreens.json"), config, rError)
            || !plugin.load(config.libraryCandidates({QStringLiteral(KV_BUILD_DIR "/lib")}), config.library, rError))
            return false;
        panel.reset(new KvGfwHostPanel(config, plugin));
        if (!panel->build(language, formArea, rError))
            return false;
        panel->modal()->setModuleList(&KvGfwHostModules::modules);
        return true;
    }

    /// Shows the built panel at the screen's corner and waits until it is the active window;
    /// false when it never becomes so.
    bool showActive()
    {
        panel->move(0, 0);
        panel->show();
        panel->activateWindow();
        return QTest::qWaitForWindowActive(panel.get());
    }
};
