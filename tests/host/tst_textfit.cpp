// Every softkey text and every dialog-bar message of both languages, measured in the panel's
// own softkeys and dialog bar at the three panel sizes: no text may be cut.
#include <kvgfwdialogbar.h>
#include <kvgfwhmidialog.h>
#include <kvgfwsoftkeybar.h>
#include <kvgfwsoftkeybutton.h>
#include <kvgfwtextfit.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include "tsfile.h"

namespace {

// The letters of a text without blanks and line feeds: what a fitted text must keep.
QString letters(QString text)
{
    // The pattern also matches line feeds, so a text with a given break and its joined lines
    // compare equal: "Check-\nsums" and the lines "Check-" and "sums" both become "Check-sums".
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.remove(space);
}

// Returns an empty string for a good fit, else the first rule it breaks. The fit's own verdict is
// tested first, then its lines are measured independently of it with font metrics.
QString problem(const QString &text, const KvGfwTextFit &fit, const QSize &box, const QFont &panelFont)
{
    if (!fit.fits)
        return QStringLiteral("does not fit");
    // A break drops the blank it replaces, so both sides are compared without white space. A slash
    // or hyphen at a line end has to stay.
    if (letters(fit.lines.join(QString())) != letters(text))
        return QStringLiteral("lost characters: ") + fit.lines.join(QLatin1Char('|'));
    // Measured with the font of the fit, not the panel font, since the fit may have shrunk it.
    const QFontMetrics fm(fit.font);
    for (const QString &line : fit.lines)
        if (fm.horizontalAdvance(line) > box.width())
            return QStringLiteral("line too wide: ") + line;
    // The first line takes the font's height and each further one a full line spacing, so three
    // lines need height plus two spacings.
    if (fm.height() + (fit.lines.size() - 1) * fm.lineSpacing() > box.height())
        return QStringLiteral("lines too high: ") + fit.lines.join(QLatin1Char('|'));
    // The font shrinks only as far as needed: one pixel more would not fit.
    if (fit.font.pixelSize() < panelFont.pixelSize()) {
        // With a panel font of 13 pixels and a fit at 10, the trial runs at 11. The size is also
        // given as the last argument to hold the trial there: one free to shrink would succeed at
        // 10 again and report every shrunk text.
        QFont bigger = fit.font;
        bigger.setPixelSize(fit.font.pixelSize() + 1);
        if (KvGfwTextFit::fit(text, bigger, box, bigger.pixelSize()).fits)
            return QStringLiteral("shrunk further than needed");
    }
    return QString();
}

} // namespace

class TstTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextFits_data();
    void everyTextFits();
    void fittingBreaksAtWordsAndShrinksLast_data();
    void fittingBreaksAtWordsAndShrinksLast();
    void keyFitsItsTextAgainAfterAChange_data();
    void keyFitsItsTextAgainAfterAChange();

private:
    // Filled once by initTestCase, which Qt Test runs before the other slots, and only read
    // afterwards. The index is the number in the language column of everyTextFits_data.
    QStringList m_softkeys[2];  // eng, deu
    QStringList m_messages[2];
};

void TstTextFit::initTestCase()
{
    const QSet<QString> ids = softkeyTextIdsOfScreens();
    // Guards against an empty pass: with hardly any ids found, few softkey texts would be measured
    // and the test would still succeed.
    QVERIFY(ids.size() > 10);
    const char *const langs[2] = {"eng", "deu"};
    for (int l = 0; l < 2; ++l) {
        QMap<QString, QString> texts = textsOfTsFile(QStringLiteral("kvsudbsirk27xforms_%1.ts").arg(langs[l]));
        const QMap<QString, QString> host = textsOfTsFile(QStringLiteral("kvgfwhost_%1.ts").arg(langs[l]));
        QVERIFY(!texts.isEmpty() && !host.isEmpty());
        // Inserted after the module's texts, so where both files have the same id the host's text
        // replaces the module's.
        for (auto it = host.begin(); it != host.end(); ++it)
            texts.insert(it.key(), it.value());
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            const QString &id = it.key();
            QString text = it.value();
            // A backslash followed by the letter n in the file becomes a real line feed here,
            // which the fit treats as a forced break.
            text.replace(QLatin1String("\\n"), QLatin1String("\n"));
            // Softkeys of the screens, and those the full-form request takes from the module.
            if (ids.contains(id) || (id.contains(QLatin1String("_SK_")) && !id.endsWith(QLatin1String("_MES"))))
                m_softkeys[l].append(text);
            // Not an else branch: an id that a screen uses for a softkey and that ends in _MES is
            // measured in both places.
            if (id.endsWith(QLatin1String("_MES")))
                m_messages[l].append(text);
        }
        // The panel's own messages, with arguments as long as they come.
        m_messages[l] << host.value("KVGFW_FUNCTION_UNKNOWN").arg("ParamList")
                      << host.value("KVGFW_DECIMAL_FORM").arg("1.000,5")
                      << host.value("KVGFW_REPORT_WRITTEN").arg("/root/.local/share/kvgfwhost/rk27x-record-20261223-221500.pdf")
                      << host.value("KVGFW_REPORT_FAILED").arg("No space left on device");
        // A missing id gives an empty string from value(), and arg() leaves it empty, so this also
        // catches a host message that the translation file lacks.
        QVERIFY(!m_softkeys[l].contains(QString()) && !m_messages[l].contains(QString()));
    }
}

void TstTextFit::everyTextFits_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("size");
    for (const QSize &s : {QSize(640, 480), QSize(800, 600), QSize(1024, 768)}) {
        QTest::newRow(qPrintable(QStringLiteral("English %1 x %2").arg(s.width()).arg(s.height()))) << 0 << s;
        QTest::newRow(qPrintable(QStringLiteral("German %1 x %2").arg(s.width()).arg(s.height()))) << 1 << s;
    }
}

void TstTextFit::everyTextFits()
{
    QFETCH(int, language);
    QFETCH(QSize, size);

    KvGfwHmiDialog dialog;
    dialog.setResolution(size);
    dialog.formArea()->setFixedSize(size);
    dialog.show();
    // The key and bar boxes are read only once the window is up and its layout has given them
    // their size.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList problems;
    // The two bars can give their keys different boxes, so each text is tried in both. Key 1
    // stands for its whole bar and is reused for every text.
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        auto *key = qobject_cast<KvGfwSoftkeyButton *>(dialog.softkeyBar(o)->button(1));
        QVERIFY(key);
        for (const QString &text : qAsConst(m_softkeys[language])) {
            key->setText(text);
            const QString p = problem(text, key->fittedText(), key->textBox(), dialog.font());
            if (!p.isEmpty())
                problems << QStringLiteral("softkey \"%1\": %2").arg(text, p);
        }
    }
    KvGfwDialogBar *bar = dialog.dialogBar();
    long id = 0;
    for (const QString &text : qAsConst(m_messages[language])) {
        bar->setMessage(text, id, 8, 0);
        const QString p = problem(text, bar->fittedText(), bar->textBox(), dialog.font());
        if (!p.isEmpty())
            problems << QStringLiteral("dialog bar \"%1\": %2").arg(text, p);
    }
    // A short message keeps the panel font, so the bar holds one full line with its descenders.
    bar->setMessage(QStringLiteral("gjpqy"), id, 8, 0);
    // Runs after all the messages, so a smaller font left over from a long one would show here
    // too. A failure here returns before the collected problems are printed.
    QCOMPARE(bar->fittedText().font.pixelSize(), dialog.font().pixelSize());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TstTextFit::fittingBreaksAtWordsAndShrinksLast_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("shrunk");
    QTest::newRow("fits on one line") << "Save" << QSize(200, 40) << QStringList{"Save"} << false;
    QTest::newRow("breaks at the blank") << "Confirm checksums" << QSize(90, 40)
                                         << QStringList{"Confirm", "checksums"} << false;
    QTest::newRow("breaks after a slash") << "Activate/deactivate" << QSize(90, 40)
                                          << QStringList{"Activate/", "deactivate"} << false;
    QTest::newRow("a given line feed always breaks") << "Check-\nsums" << QSize(200, 40)
                                                     << QStringList{"Check-", "sums"} << false;
    // No lines are expected here because the breaks depend on the size the font shrinks to. The
    // test skips the line comparison for an empty list and relies on problem() instead.
    QTest::newRow("too many lines shrink the font") << "one two three four" << QSize(50, 34)
                                                    << QStringList() << true;
}

void TstTextFit::fittingBreaksAtWordsAndShrinksLast()
{
    QFETCH(QString, text);
    QFETCH(QSize, box);
    QFETCH(QStringList, lines);
    QFETCH(bool, shrunk);

    // The boxes in the data rows go with this family at 13 pixels; another font has other widths
    // and may break elsewhere.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    const KvGfwTextFit fit = KvGfwTextFit::fit(text, font, box);
    QVERIFY(fit.fits);
    QCOMPARE(fit.font.pixelSize() < 13, shrunk);
    if (!lines.isEmpty())
        QCOMPARE(fit.lines, lines);
    QCOMPARE(problem(text, fit, box, font), QString());
}

void TstTextFit::keyFitsItsTextAgainAfterAChange_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("its text") << 0;
    QTest::newRow("its size") << 1;
    QTest::newRow("its font") << 2;
}

// A key keeps the fit of its text while text, size and font stay; after a change of any of them
// it shows what a fit made afresh gives.
void TstTextFit::keyFitsItsTextAgainAfterAChange()
{
    QFETCH(int, change);
    KvGfwHmiDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *key = qobject_cast<KvGfwSoftkeyButton *>(dialog.softkeyBar(Qt::Vertical)->button(1));
    QVERIFY(key);
    key->setText(QStringLiteral("Confirm checksums"));
    // Kept as a copy from before the change, for the last check to compare with.
    const KvGfwTextFit before = key->fittedText();
    switch (change) {
    case 0: key->setText(QStringLiteral("Save")); break;
    case 1: key->setFixedWidth(key->width() / 2); break;
    default: {
        QFont font = key->font();
        font.setPixelSize(8);
        key->setFont(font);
        break;
    }
    }
    // Lets pending layout and resize events arrive first, so that textBox() below gives the box
    // after the change.
    QCoreApplication::processEvents();
    // The reference is computed from the key's present text, font and box, so it owes nothing to a
    // fit the key has kept.
    const KvGfwTextFit fresh = KvGfwTextFit::fit(key->text(), key->font(), key->textBox());
    QCOMPARE(key->fittedText().lines, fresh.lines);
    QCOMPARE(key->fittedText().font, fresh.font);
    // Proves that the change mattered: if old and new fit were equal, a key that never fitted
    // again would pass the two comparisons above.
    QVERIFY(key->fittedText().lines != before.lines || key->fittedText().font != before.font);
}

QTEST_MAIN(TstTextFit)
#include "tst_textfit.moc"
