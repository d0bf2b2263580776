#include "inprocesspanel.h"

#include "kvgfwdialogform.h"
#include "kvgfwhmidialog.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

// The panel makes the form shown first ready at start and every other page when it is first
// shown or asked for, in the order of the screen configuration, so that the pages behave as if
// all had been made ready at start.
class TstFormsOnDemand : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    int m_nPanels = 0;

    /// A panel shown and started on new modules; with @p bAllAtStart every form is asked for
    /// first, in the order of the configuration, as a panel that initialised all at start.
    std::unique_ptr<InProcessPanel> start(bool bAllAtStart)
    {
        auto host = std::make_unique<InProcessPanel>();
        QString qsError;
        if (!host->build(m_tmp.filePath(QStringLiteral("modules%1.json").arg(++m_nPanels)), qsError)) {
            qWarning("%s", qPrintable(qsError));
            return nullptr;
        }
        if (bAllAtStart) {
            for (const KvGfwHostFormDef &def : host->config.forms)
                host->panel->dialog()->form(def.name);
        }
        host->panel->show();
        host->panel->start();
        if (!QTest::qWaitForWindowActive(host->panel.get()))
            return nullptr;
        KvGfwHostPanel::settle(host->panel->dialog());
        return host;
    }

    static bool initialised(const KvGfwHostPanel &panel, const QString &qsForm)
    {
        // found without form(), which would initialise it
        const auto *pForm = panel.dialog()->findChild<KvGfwDialogForm *>(qsForm);
        return pForm && pForm->isFormInitialized();
    }
    static bool initialised(const InProcessPanel &host, const QString &qsForm) { return initialised(*host.panel, qsForm); }

    /// The field that has the focus after each page key of @p keys ("F2 F4 ...").
    static QStringList focusAfterKeys(KvGfwHostPanel &panel, const QString &keys)
    {
        QStringList focus;
        for (const QString &key : keys.split(QLatin1Char(' '))) {
            panel.pressKey(Qt::Key_F1 + key.mid(1).toInt() - 1);
            KvGfwHostPanel::settle(panel.dialog());
            focus << panel.state().value(QStringLiteral("focus")).toString();
        }
        return focus;
    }

private slots:
    void initTestCase() { QVERIFY(m_tmp.isValid()); }

    void onlyTheFirstPageIsInitialisedAtStart()
    {
        std::unique_ptr<InProcessPanel> host = start(false);
        QVERIFY(host);
        QVERIFY(initialised(*host, QStringLiteral("KvSuDbSIRk27xConfForm")));
        QVERIFY(initialised(*host, QStringLiteral("KvGfwMessageBox")));
        for (const char *pszForm : {"KvSuDbSIRk27xInputsForm", "KvSuDbSIRk27xOutputsForm", "KvSuDbSIRk27xDrvgrpForm",
                                    "KvSuDbSIRk27xChecksumForm", "KvSuDbSIRk27xParamForm"})
            QVERIFY2(!initialised(*host, QLatin1String(pszForm)), pszForm);

        // a page asked for comes ready, after the pages listed before it
        KvGfwDialogForm *pDrvgrp = host->panel->dialog()->form(QStringLiteral("KvSuDbSIRk27xDrvgrpForm"));
        QVERIFY(pDrvgrp && pDrvgrp->isFormInitialized());
        QVERIFY(initialised(*host, QStringLiteral("KvSuDbSIRk27xInputsForm")));
        QVERIFY(initialised(*host, QStringLiteral("KvSuDbSIRk27xOutputsForm")));
        QVERIFY(!initialised(*host, QStringLiteral("KvSuDbSIRk27xChecksumForm")));

        // the forms of the other screens are not even created before they are needed
        for (const char *pszForm : {"KvSuDbSIRk27xChecksumForm", "KvSuDbSIRk27xParamForm", "KvSuDbSIRk27xRequestFullForm"})
            QVERIFY2(!host->panel->dialog()->findChild<KvGfwDialogForm *>(QLatin1String(pszForm)), pszForm);
        QVERIFY(host->panel->dialog()->form(QStringLiteral("KvSuDbSIRk27xParamForm")));
        QVERIFY(initialised(*host, QStringLiteral("KvSuDbSIRk27xChecksumForm")));
        QVERIFY(!host->panel->dialog()->findChild<KvGfwDialogForm *>(QStringLiteral("KvSuDbSIRk27xRequestFullForm")));

        // every form, for a script that names widgets of pages not shown yet
        for (KvGfwDialogForm *pForm : host->panel->dialog()->forms())
            QVERIFY2(pForm->isFormInitialized(), qPrintable(pForm->objectName()));
    }

    void aFormThatAsksForAnotherWhileItIsCreatedIsCreatedOnce()
    {
        const QString qsConfig = m_tmp.filePath(QStringLiteral("asking.json"));
        QFile f(qsConfig);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(R"({
  "plugin": {"library": "kvgfwhostfixture", "file": ")" KVGFWHOST_FIXTURE R"("},
  "dialog": {"name": "FixtureDialog", "startScreen": "FixtureMain"},
  "forms": [
    {"name": "FixturePage1", "class": "FixtureForm"},
    {"name": "FixtureLaterAsking", "class": "FixtureForm"},
    {"name": "FixtureLater", "class": "FixtureForm"}
  ],
  "screens": [
    {"name": "FixtureMain", "class": "FixtureScreen", "forms": [{"form": "FixturePage1"}]},
    {"name": "FixtureOther", "class": "FixtureScreen",
     "forms": [{"form": "FixtureLaterAsking"}, {"form": "FixtureLater"}]}
  ]
})"));
        f.close();
        KvGfwHostConfig config;
        KvGfwHostPlugin plugin;
        QString qsError;
        QVERIFY2(KvGfwHostConfig::load(qsConfig, config, qsError), qPrintable(qsError));
        QVERIFY2(plugin.load(config.libraryCandidates({}), config.library, qsError), qPrintable(qsError));
        KvGfwHostPanel panel(config, plugin);
        QVERIFY2(panel.build(QStringLiteral("eng"), QSize(640, 480), qsError), qPrintable(qsError));

        KvGfwDialogForm *pAsking = panel.dialog()->form(QStringLiteral("FixtureLaterAsking"));
        QVERIFY(pAsking);
        QCOMPARE(panel.dialog()->findChildren<KvGfwDialogForm *>(QStringLiteral("FixtureLaterAsking")).size(), 1);
        QCOMPARE(panel.dialog()->findChildren<KvGfwDialogForm *>(QStringLiteral("FixtureLater")).size(), 1);
        QVERIFY(initialised(panel, QStringLiteral("FixtureLater")));
        QVERIFY(pAsking->isFormInitialized());
        const auto *pLog = pAsking->findChild<QLabel *>(QStringLiteral("lblLog"));
        QVERIFY(pLog);
        QVERIFY2(pLog->text().contains(QLatin1String("asked=1")), qPrintable(pLog->text()));
    }

    void theFocusLandsAsIfAllWereInitialisedAtStart_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("the pages in turn") << "F2 F3 F4 F1";
        QTest::newRow("a later page first, then an earlier one") << "F4 F2 F3";
        QTest::newRow("back and forth") << "F3 F1 F2 F3";
    }

    void theFocusLandsAsIfAllWereInitialisedAtStart()
    {
        QFETCH(QString, keys);
        QStringList expected;
        {
            std::unique_ptr<InProcessPanel> host = start(true);
            QVERIFY(host);
            expected = focusAfterKeys(*host->panel, keys);
        }
        std::unique_ptr<InProcessPanel> host = start(false);
        QVERIFY(host);
        QCOMPARE(focusAfterKeys(*host->panel, keys), expected);
    }
};

QTEST_MAIN(TstFormsOnDemand)
#include "tst_formsondemand.moc"
