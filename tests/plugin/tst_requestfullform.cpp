// The full-form request: softkeys from the logic's softkey text ids, the title split into the
// two caption elements, the message label and the press handling.
#include <base/kvsudbsirk27xrequestfullform.h>

#include <kvgfwhmidialog.h>
#include <kvgfwlabel.h>
#include <kvgfwscreen.h>
#include <kvgfwsoftkey.h>

#include <QMetaProperty>
#include <QtTest>

#include <memory>

namespace {
// Places the form in a shown dialog whose screen has a vertical menu of eight softkeys, then sets
// the form's text properties and reads the effect back from the softkeys, caption elements and
// label. The parts are built anew for each test and data row, in an order that matters: screen,
// menu, form, their connection by name, and activation at the end. A second form outside that
// dialog shows which effects need the screen and which belong to the form alone.
const QString kScreen = QStringLiteral("KvSuDbSIRk27xRequestFullScreen");
const QString kMenu = QStringLiteral("KvSuDbSIRk27xRequestFullMenuVr");
} // namespace

class TstRequestFullForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void construction();
    void softkeys_data();
    void softkeys();
    void softkeysWithoutRequestScreen();
    void title_data();
    void title();
    void messageAndPresses();
    void propertiesReachedAsTheHostSetsThem();

private:
    /// "1:A 0: ..." for softkeys 1 to 8 (enabled flag and text id).
    QString keys() const;

    // The only owner here: cleanup() resets just the dialog. The two plain pointers below are
    // borrowed and must not be used between cleanup() and the next init().
    std::unique_ptr<KvGfwHmiDialog> m_dialog;
    KvGfwScreen *m_screen = nullptr;
    KvSuDbSIRk27xRequestFullForm *m_form = nullptr;
};

void TstRequestFullForm::init()
{
    m_dialog.reset(new KvGfwHmiDialog(nullptr, QStringLiteral("TestDialog")));
    m_screen = new KvGfwScreen(m_dialog.get(), kScreen);
    m_dialog->addScreen(m_screen);
    QList<KvGfwSoftkeyDef> defs;
    for (int n = 1; n <= 8; ++n) {
        KvGfwSoftkeyDef d;
        d.number = n;
        d.function = QStringLiteral("F%1").arg(n);
        // A marker text: a softkey still showing it was not touched by the form.
        d.textId = QStringLiteral("INITIAL");
        defs << d;
    }
    m_screen->addMenu(kMenu, Qt::Vertical, defs);
    m_form = new KvSuDbSIRk27xRequestFullForm(m_dialog->formArea(), QStringLiteral("KvSuDbSIRk27xRequestFullForm"),
                                              Qt::WindowFlags());
    m_dialog->addForm(m_form, m_screen);
    // Form and menu are referred to by name, so both exist before this call.
    m_screen->setInitialForm(m_form->objectName(), QString(), kMenu);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    QVERIFY(m_dialog->activateScreen(kScreen));
}

void TstRequestFullForm::cleanup()
{
    m_dialog.reset();
}

// Joins the eight softkeys into one string, so a single comparison covers all of them and a
// failure shows the whole row. A disabled key with a blank text reads "0: ".
QString TstRequestFullForm::keys() const
{
    QStringList out;
    for (int n = 1; n <= 8; ++n) {
        const KvGfwSoftkey *sk = m_screen->softkey(kMenu, 0, n);
        out << QStringLiteral("%1:%2").arg(sk->isEnabled() ? 1 : 0).arg(sk->textId());
    }
    return out.join(QLatin1Char(','));
}

void TstRequestFullForm::construction()
{
    QCOMPARE(m_form->property("safetyForm"), QVariant(true));
    QCOMPARE(m_form->captionBarElementCount(), 2);
    const QVector<KvGfwCaptionElement> e = m_form->captionBarElements();
    QCOMPARE(e.at(0).startPos, 1);
    // The first element covers positions 1 to 59 and the second 61 to 99, which leaves position 60
    // free between them.
    QCOMPARE(e.at(0).length, 59);
    QCOMPARE(e.at(0).alignment, 1);
    QCOMPARE(e.at(1).startPos, 61);
    QCOMPARE(e.at(1).length, 39);
    QCOMPARE(e.at(1).alignment, 2);
    // The form shows its default title before any title is set; the second element stays empty.
    QCOMPARE(e.at(0).text, m_form->readText(QStringLiteral("RK27X_CONFIG_TITLE"), "", -2, -2));
    QCOMPARE(e.at(1).text, QString());
    QVERIFY(m_form->isCaptionBarVisible());
    auto *label = m_form->findChild<KvGfwLabel *>();
    QVERIFY(label);
    QVERIFY(label->wordWrap());

    const QMetaObject &mo = KvSuDbSIRk27xRequestFullForm::staticMetaObject;
    QStringList props;
    // Starting at propertyOffset() leaves out inherited properties, so only the form's own three
    // are compared, in order of declaration.
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i)
        props << QString::fromLatin1(mo.property(i).name());
    QCOMPARE(props, (QStringList{"MsgText", "TitelText", "SkText"}));
    // Equal numbers mean that the class adds no signals, slots or invokable methods of its own.
    // Adding one makes this check fail.
    QCOMPARE(mo.methodCount(), mo.methodOffset());
}

void TstRequestFullForm::softkeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Keys 7 and 8 are outside the form's reach and keep their initial text in all rows.
    const QString rest = QStringLiteral("1:INITIAL,1:INITIAL");
    QTest::newRow("empty disables all six") << "" << "0: ,0: ,0: ,0: ,0: ,0: ," + rest;
    QTest::newRow("two ids") << "SK_YES|SK_NO" << "1:SK_YES,1:SK_NO,0: ,0: ,0: ,0: ," + rest;
    // A gap keeps its place: B stays on key 3 and does not move up to key 2.
    QTest::newRow("an empty part leaves a gap") << "A||B" << "1:A,0: ,1:B,0: ,0: ,0: ," + rest;
    QTest::newRow("0 leaves a gap") << "A|0|B" << "1:A,0: ,1:B,0: ,0: ,0: ," + rest;
    QTest::newRow("seven parts: only six used") << "A|B|C|D|E|F|G" << "1:A,1:B,1:C,1:D,1:E,1:F," + rest;
}

void TstRequestFullForm::softkeys()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Fills all six keys first, so that a shorter or empty text has to disable keys that were in
    // use.
    m_form->SetSkText(QStringLiteral("X|X|X|X|X|X"));
    // setProperty() returns true only for a declared property, so this also checks that the name
    // is reachable.
    QVERIFY(m_form->setProperty("SkText", text));
    QCOMPARE(keys(), expected);
    // The property returns the text as it was set, including a seventh part that no key shows.
    QCOMPARE(m_form->property("SkText").toString(), text);
}

void TstRequestFullForm::softkeysWithoutRequestScreen()
{
    // The parent is a bare form without a dialog, so there is no screen whose softkeys could be
    // set.
    auto *other = new KvSuDbSIRk27xRequestFullForm(new KvGfwDialogForm(nullptr, "Lone", Qt::WindowFlags()),
                                                   QStringLiteral("LoneRequest"), Qt::WindowFlags());
    // Owns the parent, which deletes the form as its child at the end of the test.
    std::unique_ptr<QWidget> owner(other->parentWidget());
    const QString before = keys();
    other->SetSkText(QStringLiteral("A|B"));
    other->SetTitelText(QStringLiteral("T1|T2"));
    // The softkeys of the form in the dialog must not change when another form is set.
    QCOMPARE(keys(), before);
    QCOMPARE(other->property("SkText").toString(), QStringLiteral("A|B"));
    // The caption elements belong to the form itself, so the title works without a screen.
    QCOMPARE(other->captionBarElementText(1), QStringLiteral("T2"));
}

void TstRequestFullForm::title_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("element0");
    QTest::addColumn<QString>("element1");
    QTest::newRow("two ids") << "TITLE_A|TITLE_B" << "TITLE_A" << "TITLE_B";
    // A missing second part gives a single space, whereas an empty first part gives an empty text.
    QTest::newRow("one id: second element blank") << "TITLE_A" << "TITLE_A" << " ";
    QTest::newRow("empty first part") << "|TITLE_B" << "" << "TITLE_B";
    QTest::newRow("seven parts: two used") << "A|B|C|D|E|F|G" << "A" << "B";
}

void TstRequestFullForm::title()
{
    QFETCH(QString, title);
    QFETCH(QString, element0);
    QFETCH(QString, element1);
    m_form->SetTitelText(title);
    // Each part is a text id looked up in the library's texts; without a text the id shows.
    QCOMPARE(m_form->captionBarElementText(0), m_form->readText(element0, "KvSuDbSIRk27x", -2, -2));
    QCOMPARE(m_form->captionBarElementText(1), m_form->readText(element1, "KvSuDbSIRk27x", -2, -2));
    // The ids used here have no text in the library, so the id itself must appear.
    QCOMPARE(m_form->captionBarElementText(1), element1);
    QCOMPARE(m_form->property("TitelText").toString(), title);
}

void TstRequestFullForm::messageAndPresses()
{
    m_form->SetMsgText(QStringLiteral("<b>Save</b> now?"));
    auto *label = m_form->findChild<KvGfwLabel *>();
    QCOMPARE(label->text(), QStringLiteral("<b>Save</b> now?"));
    // text() returns the same string in either format; only the plain format makes the tags show
    // as typed and not as bold text.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(m_form->property("MsgText").toString(), QStringLiteral("<b>Save</b> now?"));

    bool handled = false;
    m_form->onFunction(QStringLiteral("F1"), QString(), handled);
    QVERIFY(handled);
    // Reset so that the true left by the first press cannot pass for an answer to the second.
    handled = false;
    m_form->onFunction(QStringLiteral("RECALL"), QString(), handled);
    QVERIFY(handled);
    // Both presses are marked as handled, yet neither asks for a change of screen.
    QVERIFY(m_dialog->switchRequests().isEmpty());
}

void TstRequestFullForm::propertiesReachedAsTheHostSetsThem()
{
    // The host applies "Object.property=value" from the screen arguments in this order.
    QVERIFY(m_form->setProperty("MsgText", QStringLiteral("Question")));
    QVERIFY(m_form->setProperty("SkText", QStringLiteral("SK_1|SK_2")));
    QVERIFY(m_form->setProperty("TitelText", QStringLiteral("T1|T2")));
    // The first 16 characters cover keys 1 and 2 and the disabled flag of key 3.
    QCOMPARE(keys().left(16), QStringLiteral("1:SK_1,1:SK_2,0:"));
    QCOMPARE(m_form->captionBarElementText(0), QStringLiteral("T1"));
}

QTEST_MAIN(TstRequestFullForm)
#include "tst_requestfullform.moc"
