// The host's commissioning dialogs as the configuration page uses them: the real modal BICO
// editor, its handler seam, the bit editor and the error texts.
#include <QtTest>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>

#include <kvgfwhmidialog.h>
#include <kvsumdcommon.h>

namespace {

/// Runs @p step on the modal dialog as soon as it is shown.
void onModal(std::function<void(QDialog *)> step)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, step]() {
        if (auto *dlg = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            step(dlg);
        }
    });
    timer->start();
}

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

} // namespace

class TstSuMdCommon : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        KvSuMdCommon::setBicoEditHandler({});
        KvSuMdCommon::setBitEditHandler({});
        KvSuMdCommon::setBicoSources({});
    }

    void bicoEditorChoosesASource_data()
    {
        QTest::addColumn<bool>("bAccept");
        QTest::addColumn<bool>("bSelected");
        QTest::addColumn<qulonglong>("ullHdl");
        QTest::addColumn<qulonglong>("ulSource");
        QTest::newRow("OK on another source returns it with the module handle") << true << true << qulonglong(0x1234)
                                                                                << qulonglong(3000);
        QTest::newRow("cancel returns nothing chosen") << false << false << qulonglong(0) << qulonglong(0);
    }
    void bicoEditorChoosesASource()
    {
        QFETCH(bool, bAccept);
        QFETCH(bool, bSelected);
        QFETCH(qulonglong, ullHdl);
        QFETCH(qulonglong, ulSource);
        KvGfwHmiDialog dialog;
        KvSuMdCommon common(&dialog, nullptr);
        QStringList shown;
        onModal([&](QDialog *dlg) {
            auto *list = dlg->findChild<QTreeWidget *>(QStringLiteral("sources"));
            QVERIFY(list);
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                shown << list->topLevelItem(i)->text(0);
            // the current source is preselected
            QCOMPARE(list->currentItem()->text(0), QStringLiteral("722"));
            list->setCurrentItem(list->findItems(QStringLiteral("3000"), Qt::MatchExactly).value(0));
            auto *box = dlg->findChild<QDialogButtonBox *>();
            box->button(bAccept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        KvSuMdCommonBicoOutputParam out;
        QCOMPARE(common.DgDlgStartBicoEdit(bicoInput(722), out), 0L);
        QVERIFY(shown.contains(QStringLiteral("0")));
        QCOMPARE(out.bSelected, bSelected);
        QCOMPARE(qulonglong(out.ullSourceHdl), ullHdl);
        QCOMPARE(qulonglong(out.ulSource), ulSource);
        QCOMPARE(out.lParamNr, 10007L);
    }

    void bicoEditorListsAnUnknownCurrentSource()
    {
        KvGfwHmiDialog dialog;
        KvSuMdCommon common(&dialog, "x");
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
        in.ulValue = 0x8000;
        QCOMPARE(common.DgDlgStartBitEdit(in, out), KvSuMdCommon::KVSUMD_DLG_OK);
        QCOMPARE(qulonglong(out.ulValue), qulonglong(0x8001));

        onModal([](QDialog *dlg) { dlg->reject(); });
        QCOMPARE(common.DgDlgStartBitEdit(in, out), KvSuMdCommon::KVSUMD_DLG_CANCEL);
    }

    void errorTextsHaveTwoParts()
    {
        KvSuMdCommon common(nullptr, nullptr);
        QString t1, t2;
        QCOMPARE(common.GetMwErrorText(1, t1, t2), 0L);
        QVERIFY(!t1.isEmpty() && !t2.isEmpty());
        QCOMPARE(common.GetMwErrorText(987, t1, t2), 1L);
        QVERIFY(t1.contains(QStringLiteral("987")));
    }
};

QTEST_MAIN(TstSuMdCommon)
#include "tst_sumdcommon.moc"
