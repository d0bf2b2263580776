// Every list text the simulated module gives a page can be read in full in its box: each entry of
// each combo box of the configuration, inputs, outputs and drive-group pages, in both languages, at
// 640 x 480, measured with the box's own font against the box's text field.
#include <QtTest>

#include <kvgfwhmidialog.h>
#include <kvsudbsirk27xsimmodule.h>

#include "base/kvsudbsirk27xbasectrl.h"
#include "pages/conf/kvsudbsirk27xconfform.h"
#include "pages/drvgrp/kvsudbsirk27xdrvgrpform.h"
#include "pages/inputs/kvsudbsirk27xinputsform.h"
#include "pages/outputs/kvsudbsirk27xoutputsform.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>

#include <functional>

class TstListTexts : public QObject
{
    Q_OBJECT

private slots:
    void everyListTextFitsItsBox_data()
    {
        // The page and language names serve both as the row name and as the values the test
        // compares, giving 4 x 2 = 8 rows such as "conf eng". A page name must match the
        // comparisons in the test, because any other name falls through to the drive-group form.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        for (const char *lang : {"eng", "deu"})
            for (const char *page : {"conf", "inputs", "outputs", "drvgrp"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(page), QLatin1String(lang))))
                    << QString::fromLatin1(lang) << QString::fromLatin1(page);
    }
    void everyListTextFitsItsBox()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The fresh directory holds no such file yet, so the lists do not depend on module data
        // saved earlier on this machine.
        KvSuDbSIRk27xSimModule::setModuleFile(dir.filePath(QStringLiteral("modules.json")));
        // Declared outside the inner block because it is deleted after the dialog and its form are
        // gone. It stays null for the configuration page, and deleting null does nothing.
        KvSuDbSIRk27xBaseCtrl *pCtrl = nullptr;
        {
            KvGfwHmiDialog dialog;
            dialog.setLanguage(language);
            dialog.formArea()->setFixedSize(640, 480);
            dialog.setResolution(QSize(640, 480));
            const QString qsName = QStringLiteral("form");
            KvSuDbSIRk27xBaseForm *pForm = nullptr;
            if (page == QLatin1String("conf"))
                pForm = new KvSuDbSIRk27xConfForm(dialog.formArea(), qsName, Qt::WindowFlags());
            else if (page == QLatin1String("inputs"))
                pForm = new KvSuDbSIRk27xInputsForm(dialog.formArea(), qsName, Qt::WindowFlags());
            else if (page == QLatin1String("outputs"))
                pForm = new KvSuDbSIRk27xOutputsForm(dialog.formArea(), qsName, Qt::WindowFlags());
            else
                pForm = new KvSuDbSIRk27xDrvgrpForm(dialog.formArea(), qsName, Qt::WindowFlags());
            // The configuration form deletes its controller, the other pages leave it to us.
            pCtrl = page == QLatin1String("conf") ? nullptr : pForm->GetCtrl();
            dialog.addForm(pForm);
            dialog.setVisibleForm(pForm);
            pForm->initializeForm();
            pForm->onLanguageChanged(language);
            dialog.show();
            // Measuring waits until the window is exposed, as the layouts have given the boxes
            // their real size by then.
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));

            int nLists = 0;
            QStringList tooWide;
            for (QComboBox *pCombo : pForm->findChildren<QComboBox *>()) {
                // A box with one entry or none is still measured but not counted, so the check
                // after the loops fails a page on which no list was filled.
                if (pCombo->count() > 1)
                    ++nLists;
                QStyleOptionComboBox opt;
                // initFrom copies the widget's general state, such as its rectangle. Whether the
                // box is editable is a combo box detail and is set by hand before the style is
                // asked for the text field.
                opt.initFrom(pCombo);
                opt.editable = pCombo->isEditable();
                const QRect field = pCombo->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                                    QStyle::SC_ComboBoxEditField, pCombo);
                const QFontMetrics fm(pCombo->font());
                for (int i = 0; i < pCombo->count(); ++i) {
                    const int nNeeds = fm.horizontalAdvance(pCombo->itemText(i));
                    // A text exactly as wide as the field fits: 120 px in 120 px passes, 121 px is
                    // reported. Collecting the texts instead of stopping at the first puts each of
                    // them into the failure message.
                    if (nNeeds > field.width())
                        tooWide << QStringLiteral("%1: \"%2\" needs %3 px, the box shows %4")
                                       .arg(pCombo->objectName(), pCombo->itemText(i))
                                       .arg(nNeeds)
                                       .arg(field.width());
                }
            }
            QVERIFY2(nLists > 0, "the module filled no list");
            tooWide.removeDuplicates();
            QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QLatin1Char('\n'))));
            dialog.hide();
        }
        delete pCtrl;
        KvSuDbSIRk27xSimModule::setModuleFile(QString());
    }
};

QTEST_MAIN(TstListTexts)
#include "tst_listtexts.moc"
