/*
 * Pins down the text form of an argument map, in which a dash and a key may be followed by a
 * value. Maps are encoded and decoded again, texts written by hand are decoded on their own, and
 * keys unfit for the form must drop out on the way. Qt Test runs each _data slot first and then
 * calls the test of the same name once per row, with QFETCH picking up the columns by name.
 */
#include <kvgfwguicomponent.h>

#include <QtTest>

using ArgMap = QMap<QString, QString>;
// Lets the map travel through a QVariant as a test column. The alias is needed because the macro
// would take the comma in QMap<QString, QString> as a separator between two arguments.
Q_DECLARE_METATYPE(ArgMap)

class tst_ArgString : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void decodeHandWritten_data();
    void decodeHandWritten();
    void invalidKeysAreLeftOut();
};

void tst_ArgString::roundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("plain word") << "KvSuDbSIRk27xMainScreen";
    QTest::newRow("empty value") << "";
    QTest::newRow("blanks") << "Caption   with  blanks ";
    QTest::newRow("quotes") << "say \"yes\" or \"no\"";
    QTest::newRow("backslashes") << "C:\\path\\ and \\\" mixed";
    QTest::newRow("trailing backslash") << "ends with \\";
    QTest::newRow("leading dash") << "-kvgfwprop1 \"KvGfwMessageBox.cancelSoftkey=true\"";
    QTest::newRow("line feeds") << "line 1\nline 2\n\n-RECALL\n";
    QTest::newRow("recall inside a message") << "text -RECALL -CalledByCtrl \" -x \"y\"";
    QTest::newRow("umlauts and symbols") << QString::fromUtf8("Überwachung ≥ 5 ms | ok");
}

void tst_ArgString::roundTrip()
{
    QFETCH(QString, value);
    // The value is tried both behind a prefix and alone, so the "empty value" row also covers a
    // key whose whole value is empty.
    const ArgMap in{{QStringLiteral("kvgfwprop2"), QStringLiteral("KvGfwMessageBox.messageText=") + value},
                    {QStringLiteral("kvGfwDynamicScreen"), value},
                    {QStringLiteral("kvgfwprop1"), QStringLiteral("KvGfwMessageBox.captionText=")}};
    const QString encoded = KvGfwGuiComponent::encodeArgString(in);
    const ArgMap out = KvGfwGuiComponent::decodeArgString(encoded);
    QCOMPARE(out, in);
    // A suffix appended to an encoded text adds exactly that flag and changes nothing else.
    ArgMap withFlag = KvGfwGuiComponent::decodeArgString(encoded + QStringLiteral(" -CalledByCtrl"));
    // Checked before the removal, since remove() on a missing key would pass silently.
    QVERIFY(withFlag.contains(QStringLiteral("CalledByCtrl")));
    withFlag.remove(QStringLiteral("CalledByCtrl"));
    QCOMPARE(withFlag, in);
}

void tst_ArgString::decodeHandWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ArgMap>("expected");
    QTest::newRow("unquoted value and bare flag")
        << "-kvGfwDynamicScreen Name -CalledByCtrl"
        << ArgMap{{"kvGfwDynamicScreen", "Name"}, {"CalledByCtrl", ""}};
    QTest::newRow("bare flag alone") << "-RECALL" << ArgMap{{"RECALL", ""}};
    QTest::newRow("empty text") << "" << ArgMap{};
    QTest::newRow("only blanks") << "   \n " << ArgMap{};
    // "word" comes before any key and "loose" after the value of a is complete, so neither belongs
    // to a key.
    QTest::newRow("stray words are skipped") << "word -a 1 \"loose\" -b" << ArgMap{{"a", "1"}, {"b", ""}};
    QTest::newRow("missing closing quote keeps the rest") << "-a \"open text -b x" << ArgMap{{"a", "open text -b x"}};
    QTest::newRow("lone dash gives nothing") << "- -" << ArgMap{};
    QTest::newRow("repeated key keeps the last") << "-a \"1\" -a \"2\"" << ArgMap{{"a", "2"}};
    QTest::newRow("quote right after the key") << "-a\"x y\"" << ArgMap{{"a", "x y"}};
    // The text ends in a backslash with nothing left to escape, so the backslash itself is kept.
    QTest::newRow("escape at the very end") << "-a \"x\\" << ArgMap{{"a", "x\\"}};
}

void tst_ArgString::decodeHandWritten()
{
    QFETCH(QString, text);
    QFETCH(ArgMap, expected);
    QCOMPARE(KvGfwGuiComponent::decodeArgString(text), expected);
}

void tst_ArgString::invalidKeysAreLeftOut()
{
    // A blank, a leading dash, a quote or no characters at all rule out a key, while dots,
    // underscores and digits are fine.
    const ArgMap in{{"good.key_1", "v"}, {"bad key", "x"}, {"-dash", "y"}, {"q\"uote", "z"}, {"", "e"}};
    QCOMPARE(KvGfwGuiComponent::decodeArgString(KvGfwGuiComponent::encodeArgString(in)), ArgMap({{"good.key_1", "v"}}));
}

QTEST_GUILESS_MAIN(tst_ArgString)
#include "tst_argstring.moc"
