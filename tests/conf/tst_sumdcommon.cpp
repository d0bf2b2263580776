// The host's commissioning dialogs as the configuration page uses them: the real modal BICO
// editor, its handler seam, the bit editor and the error texts.
#include <QtTest>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cdcapi.h>
#include <kvgfwhmidialog.h>
#include <kvgfwsoftkeybar.h>
#include <kvgfwtextcatalog.h>
#include <kvmddata.h>
#include <kvsumdcommon.h>

namespace {

/// Runs @p step on the editor as soon as a host dialog shows it in its form area.
void onModal(std::function<void(QDialog *)> step)
{
    // The editor call blocks in its own event loop, so a test arms this timer before the call and
    // the step then runs inside that loop. The step has to close the editor, otherwise the blocked
    // call does not return to the test.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, step]() {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<KvGfwHmiDialog *>(w);
            if (dialog && dialog->editor()) {
                // Stopped before the step runs, because the step may process events and a second
                // timeout would run it again. The timer goes through deleteLater because this
                // lambda belongs to its connection and is still executing.
                timer->stop();
                timer->deleteLater();
                step(dialog->editor());
                return;
            }
        }
    });
    timer->start();
}

/// Vertical softkey @p n of the panel while the editor @p dlg is open: it stands on the panel's bar.
QPushButton *softkey(QDialog *dlg, int n)
{
    // The editor is embedded in the host dialog, so window() climbs to the host, where the bar is
    // found by its object name. Key numbers count from 1, and a wrong bar name would end in a null
    // dereference here.
    return dlg->window()->findChild<KvGfwSoftkeyBar *>(QStringLiteral("KvGfwVSoftkeyBar"))->button(n);
}

// Builds a request in which the text and the number of the current source agree, as 722 gives
// "722" and 722. Read-only and list mode keep the defaults of the struct; tests that need them set
// them afterwards.
KvSuMdCommonBicoInputParam bicoInput(unsigned long ulCurrent)
{
    KvSuMdCommonBicoInputParam in;
    in.ullTmHdl = 0x1234;
    in.lParamNr = 10007;
    in.lIndex = 0;
    in.qsCurrSource = QString::number(ulCurrent);
    in.ulCurrSource = ulCurrent;
    return in;
}

/// The value the data cache holds for the connection of @p in.
qint64 stored(const KvSuMdCommonBicoInputParam &in)
{
    // The unit to read is derived from the module handle, so a value is found only with the same
    // handle, parameter number and index that the editor call was given. The start value -1
    // matches no value expected by the tests.
    long lModule = 0;
    long lArea = 0;
    long lUnit = 0;
    CDcApi::CfgObjBtssComParam(lModule, lArea, lUnit, static_cast<unsigned long>(in.ullTmHdl));
    qint64 llValue = -1;
    KvMdData::readValue(5, lUnit, in.lParamNr, in.lIndex, llValue);
    return llValue;
}

} // namespace

// The tests share static state: the handlers, the source list, the parameter descriptions and the
// cached values. Descriptions are loaded once for the whole run, while everything else is put back
// after every test function and data row.
class TstSuMdCommon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Descriptions of our own: a BICO connection and a parameter with narrow limits.
        QVERIFY(m_mdDir.isValid());
        const QString qsPath = m_mdDir.filePath(QStringLiteral("md.json"));
        QFile file(qsPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The numbers carry the storing tests. Parameter 10007 accepts 3000 and 4711, while 10002
        // ends at 2000 and refuses both. The defaults 722 and 500 are what a read returns as long
        // as nothing has been stored.
        file.write(R"({"parameters": [
            {"number": 10007, "type": "bico", "min": 0, "max": 4294967295, "default": 722, "unit": "",
             "name": "Source", "name_deu": "Quelle"},
            {"number": 10002, "type": "dec", "min": 1, "max": 2000, "default": 500, "unit": "ms",
             "name": "Time", "name_deu": "Zeit"}]})");
        // Closing flushes the text to disk before loadDescriptions opens the same path.
        file.close();
        QString qsWhy;
        QVERIFY2(KvMdData::loadDescriptions(qsPath, &qsWhy), qPrintable(qsWhy));
    }
    // Runs after each data row too, and also after a failed check. The installed handlers capture
    // locals of their test by reference, so one left in place would reach into a finished function
    // when the next test opens an editor.
    void cleanup()
    {
        KvSuMdCommon::setBicoEditHandler({});
        KvSuMdCommon::setBitEditHandler({});
        // An empty list brings back the usual sources, among them 722 and 3000, which other tests
        // look for after one test has narrowed the list to source 5.
        KvSuMdCommon::setBicoSources({});
        KvMdData::resetValues();
    }

    void bicoEditorChoosesASource_data()
    {
        QTest::addColumn<bool>("bAccept");
        QTest::addColumn<bool>("bReadOnly");
        QTest::addColumn<bool>("bSelected");
        QTest::addColumn<qulonglong>("ullHdl");
        QTest::addColumn<qulonglong>("ulSource");
        QTest::newRow("OK on another source returns it with the module handle")
            << true << false << true << qulonglong(0x1234) << qulonglong(3000);
        QTest::newRow("cancel returns nothing chosen") << false << false << false << qulonglong(0) << qulonglong(0);
        // The accept key is pressed in this row as well; the result stays empty because the key
        // has no effect in read-only mode.
        QTest::newRow("read-only, OK is grey and chooses nothing")
            << true << true << false << qulonglong(0) << qulonglong(0);
    }
    void bicoEditorChoosesASource()
    {
        QFETCH(bool, bAccept);
        QFETCH(bool, bReadOnly);
        QFETCH(bool, bSelected);
        QFETCH(qulonglong, ullHdl);
        QFETCH(qulonglong, ulSource);
        KvGfwHmiDialog dialog;
        KvSuMdCommon common(&dialog, nullptr);
        QStringList shown;
        // The step only records what it saw, and the checks follow once the call has returned. A
        // failing check macro inside the lambda would leave just the lambda, not the test
        // function.
        bool bOkEnabled = false;
        bool bOpenAfterKey = false;
        onModal([&](QDialog *dlg) {
            auto *list = dlg->findChild<QTreeWidget *>(QStringLiteral("sources"));
            QVERIFY(list);
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                shown << list->topLevelItem(i)->text(0);
            // the current source is preselected
            QCOMPARE(list->currentItem()->text(0), QStringLiteral("722"));
            // Moving away from the preselected 722 shows that the result, 3000, comes from the
            // list and not from the input.
            list->setCurrentItem(list->findItems(QStringLiteral("3000"), Qt::MatchExactly).value(0));
            // OK and Cancel are the panel's vertical softkeys 8 and 7, pressed with their keys
            bOkEnabled = softkey(dlg, 8)->property("softkeyEnabled").toBool();
            QTest::keyClick(dlg, bAccept ? Qt::Key_F8 : Qt::Key_F7, Qt::ShiftModifier);
            // In the read-only row Shift+F8 leaves the editor open, so Shift+F7 must follow to end
            // the modal call. In the other two rows the first key has already closed it.
            bOpenAfterKey = !dlg->isHidden();
            if (bOpenAfterKey)
                QTest::keyClick(dlg, Qt::Key_F7, Qt::ShiftModifier);
        });
        KvSuMdCommonBicoInputParam in = bicoInput(722);
        in.bReadOnly = bReadOnly;
        KvSuMdCommonBicoOutputParam out;
        // Cancel returns 0 as well, so callers have to look at bSelected to learn whether a source
        // was chosen.
        QCOMPARE(common.DgDlgStartBicoEdit(in, out), 0L);
        QVERIFY(shown.contains(QStringLiteral("0")));
        QCOMPARE(bOkEnabled, !bReadOnly);
        QCOMPARE(bOpenAfterKey, bReadOnly);
        QCOMPARE(out.bSelected, bSelected);
        QCOMPARE(qulonglong(out.ullSourceHdl), ullHdl);
        QCOMPARE(qulonglong(out.ulSource), ulSource);
        // The parameter number is filled in for every row, even when nothing was chosen.
        QCOMPARE(out.lParamNr, 10007L);
    }

    void bicoEditorListsAnUnknownCurrentSource()
    {
        KvGfwHmiDialog dialog;
        KvSuMdCommon common(&dialog, "x");
        // The list offers only source 5, so 4711 can appear only if the editor adds the current
        // source by itself. Accepting without touching the selection must then return 4711, not 5.
        KvSuMdCommon::setBicoSources({{5, QStringLiteral("five")}});
        QString current;
        onModal([&](QDialog *dlg) {
            auto *list = dlg->findChild<QTreeWidget *>(QStringLiteral("sources"));
            current = list->currentItem() ? list->currentItem()->text(0) : QString();
            dlg->accept();
        });
        KvSuMdCommonBicoOutputParam out;
        QCOMPARE(common.DgDlgStartBicoEdit(bicoInput(4711), out), 0L);
        QCOMPARE(current, QStringLiteral("4711"));
        QVERIFY(out.bSelected);
        QCOMPARE(qulonglong(out.ulSource), qulonglong(4711));
    }

    void handlerAnswersInsteadOfTheWindow()
    {
        // The same object without a host serves the whole test: it fails while no handler is set
        // and succeeds afterwards, so the handler is asked before a host dialog is required.
        KvSuMdCommon common(nullptr, nullptr);
        KvSuMdCommonBicoOutputParam out;
        // without a host dialog there is nothing to open the editor over
        QCOMPARE(common.DgDlgStartBicoEdit(bicoInput(1), out), KvSuMdCommon::KVSUMD_E_NODIALOG);
        QVERIFY(!out.bSelected);

        KvSuMdCommonBicoInputParam seen;
        KvSuMdCommon::setBicoEditHandler([&](const KvSuMdCommonBicoInputParam &in, KvSuMdCommonBicoOutputParam &o) {
            seen = in;
            o.ulSource = 99;
            o.bSelected = true;
            return 0L;
        });
        QCOMPARE(common.DgDlgStartBicoEdit(bicoInput(722), out), 0L);
        QCOMPARE(seen.qsCurrSource, QStringLiteral("722"));
        QCOMPARE(qulonglong(out.ulSource), qulonglong(99));

        // a read-only editor takes no choice, whoever answers for the operator
        KvSuMdCommonBicoInputParam readOnly = bicoInput(722);
        // The output still holds 99 and true from the call before, and the handler sets both
        // again. The call must therefore clear the choice after the handler has answered;
        // seen.bReadOnly proves that the handler was asked.
        readOnly.bReadOnly = true;
        QCOMPARE(common.DgDlgStartBicoEdit(readOnly, out), 0L);
        QVERIFY(seen.bReadOnly);
        QVERIFY(!out.bSelected);
        QCOMPARE(qulonglong(out.ulSource), qulonglong(0));
    }

    // The list flag decides who writes the value. With it the call stores 4711 itself; without it
    // the choice is only returned and the cache keeps its default 722. For 10002 the value 4711
    // exceeds 2000, so the error comes back, the selection is withdrawn and 500 remains.
    void bicoEditorOfAListStoresTheChoiceItself_data()
    {
        QTest::addColumn<bool>("bParamList");
        QTest::addColumn<int>("nParamNr");
        QTest::addColumn<bool>("bChoose");
        QTest::addColumn<int>("nRet");
        QTest::addColumn<bool>("bSelected");
        QTest::addColumn<qlonglong>("llStored");
        QTest::newRow("from a list the choice is stored") << true << 10007 << true << 0 << true << 4711LL;
        QTest::newRow("from a list a cancel stores nothing") << true << 10007 << false << 0 << false << 722LL;
        QTest::newRow("from a page field the page stores the choice") << false << 10007 << true << 0 << true << 722LL;
        QTest::newRow("a choice out of the parameter's limits is not stored")
            << true << 10002 << true << int(KvMdData::ErrLimits) << false << 500LL;
    }
    void bicoEditorOfAListStoresTheChoiceItself()
    {
        QFETCH(bool, bParamList);
        QFETCH(int, nParamNr);
        QFETCH(bool, bChoose);
        QFETCH(int, nRet);
        QFETCH(bool, bSelected);
        QFETCH(qlonglong, llStored);
        KvSuMdCommon::setBicoEditHandler([&](const KvSuMdCommonBicoInputParam &in, KvSuMdCommonBicoOutputParam &o) {
            if (bChoose) {
                o.ullSourceHdl = in.ullTmHdl;
                o.ulSource = 4711;
                o.bSelected = true;
            }
            return 0L;
        });
        KvSuMdCommonBicoInputParam in = bicoInput(722);
        in.lParamNr = nParamNr;
        // The same index goes into the edit call and into stored(), so the check reads the very
        // entry that the call would have written.
        in.lIndex = -1;
        in.bParamList = bParamList;
        KvSuMdCommon common(nullptr, "KvSuDbSIRk27xParamForm");
        KvSuMdCommonBicoOutputParam out;
        // The handler itself returns 0, so a non-zero result here comes from storing the choice.
        QCOMPARE(common.DgDlgStartBicoEdit(in, out), long(nRet));
        QCOMPARE(out.bSelected, bSelected);
        QCOMPARE(stored(in), llStored);
    }

    // Same storing rule as with the handler, but through the real window: 3000 fits 10007 and
    // exceeds the limit of 2000 for 10002.
    void bicoEditorWindowSaysWhyAChoiceWasNotStored_data()
    {
        QTest::addColumn<int>("nParamNr");
        QTest::addColumn<bool>("bStored");
        QTest::newRow("a source the parameter takes closes the editor") << 10007 << true;
        QTest::newRow("a source out of limits keeps it open") << 10002 << false;
    }
    void bicoEditorWindowSaysWhyAChoiceWasNotStored()
    {
        QFETCH(int, nParamNr);
        QFETCH(bool, bStored);
        KvGfwHmiDialog dialog;
        KvSuMdCommonBicoInputParam in = bicoInput(722);
        in.lParamNr = nParamNr;
        in.lIndex = -1;
        in.bParamList = true;
        // Read before the editor opens, so a refused choice can be compared with the earlier
        // content instead of a fixed number.
        const qint64 llBefore = stored(in);
        bool bOpenAfterOk = false;
        QString qsError;
        onModal([&](QDialog *dlg) {
            auto *list = dlg->findChild<QTreeWidget *>(QStringLiteral("sources"));
            list->setCurrentItem(list->findItems(QStringLiteral("3000"), Qt::MatchExactly).value(0));
            QPushButton *ok = softkey(dlg, 8);
            QCOMPARE(ok->text(), QStringLiteral("OK"));
            ok->click();
            bOpenAfterOk = !dlg->isHidden();
            // A missing or hidden label counts as no error and gives an empty string, which is
            // what the accepted row expects.
            auto *error = dlg->findChild<QLabel *>(QStringLiteral("storeError"));
            qsError = error && !error->isHidden() ? error->text() : QString();
            // A refused source leaves the editor waiting for another choice, so the step cancels
            // it to let the call return.
            if (bOpenAfterOk)
                softkey(dlg, 7)->click();
        });
        KvSuMdCommon common(&dialog, "KvSuDbSIRk27xParamForm");
        KvSuMdCommonBicoOutputParam out;
        // The window reports the refusal to the operator and ends through Cancel, so the result is
        // 0 here, whereas the handler route returns the limit error.
        QCOMPARE(common.DgDlgStartBicoEdit(in, out), 0L);
        QCOMPARE(bOpenAfterOk, !bStored);
        QCOMPARE(out.bSelected, bStored);
        QCOMPARE(stored(in), bStored ? 3000LL : llBefore);
        QCOMPARE(qsError.startsWith(QLatin1String("Value out of limits")), !bStored);
    }

    void editorsSpeakThePanelLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("notConnected");
        QTest::newRow("English") << "eng" << "Cancel" << "Not connected";
        QTest::newRow("German") << "deu" << "Abbrechen" << "Nicht verschaltet";
    }
    void editorsSpeakThePanelLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QFETCH(QString, notConnected);
        KvGfwHmiDialog dialog;
        dialog.setLanguage(language);
        KvSuMdCommon common(&dialog, nullptr);
        QStringList texts;
        // Appends to one list for both editors, so the later checks cover the texts of the two
        // together. The bit editor may have no tree, hence the null test.
        auto collect = [&texts](QDialog *dlg) {
            texts << dlg->windowTitle();
            for (const QLabel *l : dlg->findChildren<QLabel *>())
                texts << l->text();
            for (const QAbstractButton *b : dlg->findChildren<QAbstractButton *>())
                texts << b->text();
            // The softkeys stand on the bar of the host and are not children of the editor, so the
            // button search above does not reach them.
            for (int n = 1; n <= 8; ++n)
                texts << softkey(dlg, n)->text();
            if (auto *list = dlg->findChild<QTreeWidget *>()) {
                texts << list->headerItem()->text(0) << list->headerItem()->text(1);
                for (int i = 0; i < list->topLevelItemCount(); ++i)
                    texts << list->topLevelItem(i)->text(1);
            }
        };
        onModal([&](QDialog *dlg) {
            collect(dlg);
            dlg->reject();
        });
        KvSuMdCommonBicoOutputParam out;
        QCOMPARE(common.DgDlgStartBicoEdit(bicoInput(4711), out), 0L);
        QVERIFY2(texts.contains(cancel), qPrintable(texts.join('|')));
        QVERIFY2(texts.contains(notConnected), qPrintable(texts.join('|')));
        onModal([&](QDialog *dlg) {
            collect(dlg);
            dlg->reject();
        });
        KvSuMdCommonBitParam bits;
        KvSuMdCommonBitParam bitsOut;
        common.DgDlgStartBitEdit(bits, bitsOut);
        // every text comes from the text files: no bare text id is shown
        for (const QString &t : qAsConst(texts))
            QVERIFY2(!t.contains(QLatin1String("KVGFW_")), qPrintable(t));
        // One Cancel per editor: a count of 1 would mean that one editor lacks the translated key,
        // and 3 that a second Cancel button is shown somewhere.
        QCOMPARE(texts.count(cancel), 2);
        // Back to English, because other tests compare with English text such as "Value out of
        // limits".
        dialog.setLanguage(QStringLiteral("eng"));
    }

    void bitEditorReturnsTheTickedBits()
    {
        KvGfwHmiDialog dialog;
        KvSuMdCommon common(&dialog, "KvSuDbSIRk27xParamForm");
        onModal([](QDialog *dlg) {
            dlg->findChild<QCheckBox *>(QStringLiteral("bit0"))->setChecked(true);
            dlg->accept();
        });
        KvSuMdCommonBitParam in, out;
        // Bit 15 is set on entry and the step ticks only bit 0, so 0x8000 becomes 0x8001. This
        // shows that bits the operator leaves alone survive the edit.
        in.ulValue = 0x8000;
        QCOMPARE(common.DgDlgStartBitEdit(in, out), KvSuMdCommon::KVSUMD_DLG_OK);
        QCOMPARE(qulonglong(out.ulValue), qulonglong(0x8001));

        // Unlike the BICO editor, the bit editor reports a cancel through its return value.
        onModal([](QDialog *dlg) { dlg->reject(); });
        QCOMPARE(common.DgDlgStartBitEdit(in, out), KvSuMdCommon::KVSUMD_DLG_CANCEL);
    }

    void errorTextsHaveTwoParts()
    {
        KvSuMdCommon common(nullptr, nullptr);
        QString t1, t2;
        QCOMPARE(common.GetMwErrorText(1, t1, t2), 0L);
        QVERIFY(!t1.isEmpty() && !t2.isEmpty());
        // An unknown number returns 1 but still fills the first text, which must name the number
        // so that the operator sees which error occurred.
        QCOMPARE(common.GetMwErrorText(987, t1, t2), 1L);
        QVERIFY(t1.contains(QStringLiteral("987")));
    }

private:
    // Lives as long as the test object and removes the directory with its description file on
    // destruction.
    QTemporaryDir m_mdDir;
};

// The test class is defined in this source file, so its generated moc code has to be included
// after the class definition.
QTEST_MAIN(TstSuMdCommon)
#include "tst_sumdcommon.moc"
