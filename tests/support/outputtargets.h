#pragma once
// Things that an output may find at its target and must leave as they are, made in the
// test's own folder: a device node (only root can make one), a named pipe, a socket, a
// read-only file, a link.
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

namespace KvOutputTargets {

/// True when @p kind can be made here: device nodes need root.
inline bool canMake(const QString &kind)
{
    return kind != QLatin1String("chardev") && kind != QLatin1String("blockdev") ? true : ::geteuid() == 0;
}

/**
 * Makes a thing of @p kind at @p path: "chardev" (the numbers of /dev/null), "blockdev",
 * "fifo", "socket", "readonly" (a 0444 file holding "previous"), "link" (to @p linkTo).
 * Returns false when it cannot.
 */
inline bool make(const QString &path, const QString &kind, const QString &linkTo = QString())
{
    const QByteArray p = QFile::encodeName(path);
    if (kind == QLatin1String("chardev"))
        return ::mknod(p.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (kind == QLatin1String("blockdev"))
        return ::mknod(p.constData(), S_IFBLK | 0666, makedev(7, 200)) == 0;
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(p.constData(), 0600) == 0;
    if (kind == QLatin1String("socket")) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        struct sockaddr_un addr = {};
        addr.sun_family = AF_UNIX;
        if (fd < 0 || size_t(p.size()) >= sizeof addr.sun_path)
            return false;
        std::memcpy(addr.sun_path, p.constData(), size_t(p.size()));
        const bool bOk = ::bind(fd, reinterpret_cast<struct sockaddr *>(&addr), sizeof addr) == 0;
        ::close(fd);
        return bOk;
    }
    if (kind == QLatin1String("readonly")) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("previous") == 8 && (f.close(), ::chmod(p.constData(), 0444) == 0);
    }
    if (kind == QLatin1String("link"))
        return QFile::link(linkTo, path);
    return false;
}

/// What an output says when it leaves a thing of @p kind (as make() names them, and "folder",
/// "dangling" for a link to nothing) at its target as it is.
inline QString refusal(const QString &kind)
{
    if (kind == QLatin1String("readonly"))
        return QStringLiteral("the file is read-only, left as it is");
    if (kind == QLatin1String("link") || kind == QLatin1String("dangling"))
        return QStringLiteral("the file is a symbolic link, left as it is: name the file itself");
    const QString what = kind == QLatin1String("chardev") || kind == QLatin1String("blockdev") ? QStringLiteral("a device")
                         : kind == QLatin1String("fifo")                                    ? QStringLiteral("a named pipe")
                         : kind == QLatin1String("socket")                                  ? QStringLiteral("a socket")
                                                                                            : QStringLiteral("a folder");
    return QStringLiteral("the file is not a regular file but %1, left as it is").arg(what);
}

/// What is at @p path, links not followed: kind, mode, device numbers and a regular file's contents.
inline QString describe(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("nothing");
    QString qs = QStringLiteral("type %1 mode %2 rdev %3")
                     .arg(st.st_mode & S_IFMT, 0, 8)
                     .arg(st.st_mode & 07777, 0, 8)
                     .arg(qulonglong(st.st_rdev));
    if (S_ISREG(st.st_mode)) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            qs += QStringLiteral(" \"%1\"").arg(QString::fromLatin1(f.readAll()));
    }
    return qs;
}

/**
 * A folder of its own with a thing of one kind at target() and a regular file, linked(),
 * that a link names; changed() says what an output did to them.
 */
class Scene
{
public:
    QString target() const { return m_dir.filePath(QStringLiteral("target")); }
    QString linked() const { return m_dir.filePath(QStringLiteral("linked")); }

    bool make(const QString &kind)
    {
        QFile f(linked());
        if (!f.open(QIODevice::WriteOnly) || f.write("linked") != 6)
            return false;
        f.close();
        if (!KvOutputTargets::make(target(), kind, linked()))
            return false;
        m_before = describe(target()) + QLatin1Char('\n') + describe(linked());
        return true;
    }

    /// Empty when both are as they were and nothing else is in the folder, else what is there now.
    QString changed() const
    {
        const QStringList names = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        const QString now = describe(target()) + QLatin1Char('\n') + describe(linked());
        if (now == m_before && names == QStringList{QStringLiteral("linked"), QStringLiteral("target")})
            return QString();
        return now + QLatin1Char('\n') + names.join(QLatin1Char(' '));
    }

private:
    QTemporaryDir m_dir;
    QString m_before;
};

} // namespace KvOutputTargets
