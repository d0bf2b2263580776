/*
 * Runs a chosen slice of a Qt test class's functions, selected by an environment variable. The
 * main macro creates the application and the test object and passes the object to exec, which
 * numbers the class's own test functions in declaration order, keeps those of its shard and hands
 * their names to QTest::qExec as command line arguments. Shards 0 to n-1 together cover each test
 * function once, provided that all of them are given the same n.
 */
#pragma once

#include <QtTest>

// A slow test executable can run as several CTest entries side by side: with
// KV_TEST_SHARD=i/n in its environment it runs only the test functions whose place among
// them is i modulo n (counting from 0). Without it every function runs, as under QTEST_MAIN.
namespace KvTestShard {

inline bool isTestFunction(const QMetaMethod &method)
{
    // A slot that QtTest would not run as a test must not take a number here, or the shards would
    // be uneven and a data or fixture slot could be requested by name.
    if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private
        || method.parameterCount() != 0)
        return false;
    const QByteArray name = method.name();
    static const QList<QByteArray> fixtures = {"initTestCase", "initTestCase_data",
                                               "cleanupTestCase", "init", "cleanup"};
    return !name.endsWith("_data") && !fixtures.contains(name);
}

inline int exec(QObject *test, int argc, char **argv)
{
    const QByteArray shard = qgetenv("KV_TEST_SHARD");
    if (shard.isEmpty())
        return QTest::qExec(test, argc, argv);

    const QList<QByteArray> parts = shard.split('/');
    bool indexOk = false, countOk = false;
    // value() yields an empty array for a missing part, so a text without a slash fails in toInt
    // instead of reading past the list.
    const int index = parts.value(0).toInt(&indexOk);
    const int count = parts.value(1).toInt(&countOk);
    if (parts.size() != 2 || !indexOk || !countOk || count < 1 || index < 0 || index >= count) {
        qCritical("KV_TEST_SHARD must read i/n with 0 <= i < n, not \"%s\"", shard.constData());
        return 2;
    }

    QList<QByteArray> args;
    for (int i = 0; i < argc; ++i)
        args << argv[i];
    const QMetaObject *mo = test->metaObject();
    int place = 0;
    bool any = false;
    // methodOffset() skips the slots inherited from QObject and other bases.
    for (int m = mo->methodOffset(); m < mo->methodCount(); ++m) {
        const QMetaMethod method = mo->method(m);
        if (!isTestFunction(method))
            continue;
        // The place advances for functions of other shards too. With 1/3 the functions at places
        // 1, 4 and 7 are taken.
        if (place++ % count == index) {
            args << method.name();
            any = true;
        }
    }
    // Without a name on its command line qExec would run all the functions, so a shard with
    // nothing to do ends here as passed.
    if (!any)
        return 0;
    // These pointers refer into the arrays held by args, which therefore has to stay unchanged
    // until qExec returns.
    QVector<char *> argp;
    for (QByteArray &arg : args)
        argp << arg.data();
    return QTest::qExec(test, argp.size(), argp.data());
}

} // namespace KvTestShard

// callInitMain comes before the application object because a test class's initMain may set things
// that Qt reads while the application is constructed.
#define KV_TEST_SHARDED_MAIN_IMPL(TestObject, AppClass)                                        \
    int main(int argc, char *argv[])                                                           \
    {                                                                                          \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                   \
        AppClass app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                               \
        TestObject tc;                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                             \
        return KvTestShard::exec(&tc, argc, argv);                                             \
    }

// As QTEST_GUILESS_MAIN, but honouring KV_TEST_SHARD.
#define KV_TEST_SHARDED_GUILESS_MAIN(TestObject) KV_TEST_SHARDED_MAIN_IMPL(TestObject, QCoreApplication)
