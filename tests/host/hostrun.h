#pragma once
// The panel program (or any program) run as a subprocess by the host tests.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct HostRun {
    int exitCode = -1;
    QString out;
    QString err;
};

/// Runs @p program with @p args in @p env for at most two minutes. A program that does not end
/// is killed and reports "timed out"; one that crashes reports @p crashCode as its exit code.
inline HostRun runProgram(const QString &program, const QStringList &args, const QProcessEnvironment &env,
                          int crashCode = -1)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    HostRun r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("timed out");
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : crashCode;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

/// Writes @p content to @p path whole (a test that cannot write its own fixture stops at once).
inline QString writeTestFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}
