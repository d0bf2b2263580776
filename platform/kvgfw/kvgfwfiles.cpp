#include "kvgfwfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KvGfwFiles {

namespace {

// Called by checkStat only after S_ISREG has failed, so a regular file has no branch here. Links
// do not show up either, since stat and fstat report the target.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("of an unknown kind");
}

// Applied to the path and again to the open file, so both meet the same rules. The bound is
// inclusive: 16777216 bytes pass, 16777217 do not.
bool checkStat(const struct stat &st, QString &rqsWhy)
{
    if (!S_ISREG(st.st_mode)) {
        rqsWhy = QStringLiteral("the file is not a regular file but %1").arg(kindOf(st.st_mode));
        return false;
    }
    if (st.st_size > kMaxInputBytes) {
        rqsWhy = QStringLiteral("the file is larger than %1 MiB").arg(kMaxInputBytes / (1024 * 1024));
        return false;
    }
    return true;
}

} // namespace

namespace {

const char kTempMark[] = ".kvsave-";
constexpr int kTempRandom = 6;  // the XXXXXX of mkstemp

QString errorText(int nError)
{
    return QString::fromLocal8Bit(std::strerror(nError));
}

// The process's umask, read without changing it (umask() would, for a moment, for every thread).
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool bOk = false;
                const uint mask = line.mid(6).trimmed().toUInt(&bOk, 8);
                if (bOk)
                    return mode_t(mask & 0777);
            }
        }
    }
    return 022;
}

/**
 * What is at @p path may be replaced by a write: nothing (@p rbExists false), or a regular
 * file that is not read-only (its stat in @p rSt). Links are not followed.
 */
bool checkTargetStat(const QByteArray &path, bool &rbExists, struct stat &rSt, QString &rqsWhy)
{
    rbExists = false;
    if (path.isEmpty()) {
        rqsWhy = QStringLiteral("no file name given");
        return false;
    }
    if (::lstat(path.constData(), &rSt) != 0) {
        if (errno == ENOENT) {
            const QFileInfo info(QFile::decodeName(path));
            if (!info.absoluteDir().exists()) {
                rqsWhy = QStringLiteral("the folder %1 does not exist").arg(info.absolutePath());
                return false;
            }
            return true;
        }
        rqsWhy = QStringLiteral("cannot be written: %1").arg(errorText(errno));
        return false;
    }
    rbExists = true;
    if (S_ISLNK(rSt.st_mode)) {
        rqsWhy = QStringLiteral("the file is a symbolic link, left as it is: name the file itself");
        return false;
    }
    if (!S_ISREG(rSt.st_mode)) {
        rqsWhy = QStringLiteral("the file is not a regular file but %1, left as it is").arg(kindOf(rSt.st_mode));
        return false;
    }
    // Root could replace any file; a file without a write bit says "do not overwrite" to all.
    if ((rSt.st_mode & 0222) == 0 || (::geteuid() != 0 && ::access(path.constData(), W_OK) != 0 && errno == EACCES)) {
        rqsWhy = QStringLiteral("the file is read-only, left as it is");
        return false;
    }
    return true;
}

// True when @p name is a temporary that writeWhole makes for the file @p base.
bool isTempOf(const QByteArray &name, const QByteArray &base)
{
    const QByteArray prefix = base + kTempMark;
    if (name.size() != prefix.size() + kTempRandom || !name.startsWith(prefix))
        return false;
    for (int i = prefix.size(); i < name.size(); ++i) {
        const char c = name.at(i);
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    }
    return true;
}

/**
 * Removes the temporaries a killed save of @p base in @p dirFd left. A save holds a lock on
 * its temporary until it is renamed, so one that can be locked is nobody's any more; only
 * regular files of this user with the writer's own names are touched.
 */
void removeStaleTemps(const QByteArray &dir, const QByteArray &base)
{
    DIR *pDir = ::opendir(dir.constData());
    if (!pDir)
        return;
    const int dirFd = ::dirfd(pDir);
    while (const struct dirent *pEntry = ::readdir(pDir)) {
        const QByteArray name(pEntry->d_name);
        if (!isTempOf(name, base))
            continue;
        const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat open;
        struct stat named;
        if (::fstat(fd, &open) == 0 && S_ISREG(open.st_mode) && open.st_uid == ::geteuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::fstatat(dirFd, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == open.st_dev
            && named.st_ino == open.st_ino)
            ::unlinkat(dirFd, name.constData(), 0);
        ::close(fd);
    }
    ::closedir(pDir);
}

bool writeAll(int fd, const QByteArray &rBytes, QString &rqsWhy)
{
    const char *p = rBytes.constData();
    qint64 nLeft = rBytes.size();
    while (nLeft > 0) {
        const ssize_t n = ::write(fd, p, size_t(nLeft));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int nError = n < 0 ? errno : ENOSPC;
            rqsWhy = QStringLiteral("only %1 of %2 bytes were written: %3")
                         .arg(rBytes.size() - nLeft)
                         .arg(rBytes.size())
                         .arg(errorText(nError));
            return false;
        }
        p += n;
        nLeft -= n;
    }
    if (::fsync(fd) != 0) {
        rqsWhy = QStringLiteral("cannot be written: %1").arg(errorText(errno));
        return false;
    }
    return true;
}

bool write(const QString &rqsPath, const QByteArray &rBytes, bool bReplace, QString &rqsWhy)
{
    const QByteArray path = QFile::encodeName(rqsPath);
    bool bExists = false;
    struct stat target;
    if (!checkTargetStat(path, bExists, target, rqsWhy))
        return false;
    if (bExists && !bReplace) {
        rqsWhy = QStringLiteral("the file already exists");
        return false;
    }
    const QFileInfo info(rqsPath);
    const QByteArray dir = QFile::encodeName(info.absolutePath());
    const QByteArray base = QFile::encodeName(info.fileName());
    removeStaleTemps(dir, base);

    QByteArray temp = dir + '/' + base + kTempMark + QByteArray(kTempRandom, 'X');
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        rqsWhy = QStringLiteral("cannot be written: %1").arg(errorText(errno));
        return false;
    }
    ::flock(fd, LOCK_EX);  // ours until renamed: see removeStaleTemps
    bool bOk = true;
    if (bExists && ::fchown(fd, target.st_uid, target.st_gid) != 0) {
        struct stat own;
        if (::fstat(fd, &own) != 0 || own.st_uid != target.st_uid || own.st_gid != target.st_gid) {
            rqsWhy = QStringLiteral("the file belongs to another user and would lose its owner, left as it is");
            bOk = false;
        }
    }
    // After the owner, which clears the set-user-ID bits.
    const mode_t mode = bExists ? (target.st_mode & 07777) : (0666 & ~currentUmask());
    if (bOk && ::fchmod(fd, mode) != 0) {
        rqsWhy = QStringLiteral("cannot be written: %1").arg(errorText(errno));
        bOk = false;
    }
    bOk = bOk && writeAll(fd, rBytes, rqsWhy);
    if (bOk) {
        // Looked at again right before: what was checked may have changed meanwhile.
        bool bNow = false;
        struct stat now;
        if (!checkTargetStat(path, bNow, now, rqsWhy)) {
            bOk = false;
        } else if (bNow && !bReplace) {
            rqsWhy = QStringLiteral("the file already exists");
            bOk = false;
        } else if (bReplace) {
            if (::rename(temp.constData(), path.constData()) != 0) {
                rqsWhy = QStringLiteral("cannot be written: %1").arg(errorText(errno));
                bOk = false;
            }
        } else if (::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, path.constData(), RENAME_NOREPLACE) != 0) {
            // A link never replaces either, on file systems that cannot rename so.
            if (errno == EEXIST) {
                rqsWhy = QStringLiteral("the file already exists");
                bOk = false;
            } else if (::link(temp.constData(), path.constData()) != 0) {
                const int nLinkError = errno;
                rqsWhy = nLinkError == EEXIST ? QStringLiteral("the file already exists")
                                              : QStringLiteral("cannot be written: %1").arg(errorText(nLinkError));
                bOk = false;
            }
            ::unlink(temp.constData());
        }
    }
    if (!bOk)
        ::unlink(temp.constData());
    ::close(fd);
    return bOk;
}

} // namespace

bool writeWhole(const QString &rqsPath, const QByteArray &rBytes, QString &rqsWhy)
{
    return write(rqsPath, rBytes, true, rqsWhy);
}

bool writeNew(const QString &rqsPath, const QByteArray &rBytes, QString &rqsWhy)
{
    return write(rqsPath, rBytes, false, rqsWhy);
}

bool checkOutput(const QString &rqsPath, QString &rqsWhy)
{
    bool bExists = false;
    struct stat st;
    return checkTargetStat(QFile::encodeName(rqsPath), bExists, st, rqsWhy);
}

bool checkInput(const QString &rqsPath, QString &rqsWhy)
{
    const QByteArray path = QFile::encodeName(rqsPath);
    struct stat st;
    if (path.isEmpty() || ::stat(path.constData(), &st) != 0) {
        const int nError = path.isEmpty() ? ENOENT : errno;
        struct stat link;
        if (nError == ELOOP)
            rqsWhy = QStringLiteral("the file is a link loop");
        else if ((nError == ENOENT || nError == ENOTDIR) && ::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode))
            rqsWhy = QStringLiteral("the file is a link to nothing");
        else if (nError == ENOENT || nError == ENOTDIR)
            rqsWhy = QStringLiteral("the file does not exist");
        else
            rqsWhy = QStringLiteral("cannot be read: %1").arg(errorText(nError));
        return false;
    }
    return checkStat(st, rqsWhy);
}

bool readInput(const QString &rqsPath, QByteArray &rBytes, QString &rqsWhy)
{
    if (!checkInput(rqsPath, rqsWhy))
        return false;
    // Opened without waiting and checked again on the open file, so a file swapped for a
    // pipe after the check cannot block either.
    const int fd = ::open(QFile::encodeName(rqsPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        rqsWhy = QStringLiteral("cannot be read: %1").arg(errorText(errno));
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !checkStat(st, rqsWhy)) {
        if (rqsWhy.isEmpty())
            rqsWhy = QStringLiteral("cannot be read: %1").arg(errorText(errno));
        ::close(fd);
        return false;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        rqsWhy = QStringLiteral("cannot be read: %1").arg(file.errorString());
        return false;
    }
    // Sized by the file; only a file that grew meanwhile is read on, up to the limit.
    QByteArray bytes = file.read(qint64(st.st_size) + 1);
    if (bytes.size() > st.st_size && file.error() == QFileDevice::NoError)
        bytes += file.read(kMaxInputBytes + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError) {
        rqsWhy = QStringLiteral("cannot be read: %1").arg(file.errorString());
        return false;
    }
    if (bytes.size() > kMaxInputBytes) {
        rqsWhy = QStringLiteral("the file is larger than %1 MiB").arg(kMaxInputBytes / (1024 * 1024));
        return false;
    }
    rBytes = bytes;
    return true;
}

bool decodeText(const QByteArray &rBytes, QString &rqsText, QString &rqsWhy)
{
    QTextCodec *pCodec = QTextCodec::codecForName("UTF-8");
    // Line by line, so the message can name the line; a line feed is never part of a
    // multi-byte sequence, so the lines decode as the whole file does.
    int nLine = 1;
    for (int nStart = 0; nStart <= rBytes.size(); ++nLine) {
        int nEnd = rBytes.indexOf('\n', nStart);
        if (nEnd < 0)
            nEnd = rBytes.size();
        const char *pLine = rBytes.constData() + nStart;
        const int nSize = nEnd - nStart;
        if (std::memchr(pLine, '\0', size_t(nSize))) {
            rqsWhy = QStringLiteral("line %1: holds a NUL byte").arg(nLine);
            return false;
        }
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        pCodec->toUnicode(pLine, nSize, &state);
        // remainingChars catches a sequence cut short by the end of the line, which is not counted
        // as invalid.
        if (state.invalidChars > 0 || state.remainingChars > 0) {
            rqsWhy = QStringLiteral("line %1: is not valid UTF-8").arg(nLine);
            return false;
        }
        nStart = nEnd + 1;
    }
    rqsText = pCodec->toUnicode(rBytes);
    return true;
}

namespace {

/**
 * The one escape of outside text: control characters as \n, \r, \t, \e, \x.. or \u....,
 * together with C1 controls, line and paragraph separators, direction overrides and lone
 * halves of a pair; with @p bQuotes also quotes and backslashes. At most @p nMax characters
 * are taken; the rest is named by its length.
 */
QString escaped(const QString &rqsText, int nMax, bool bQuotes, bool &rbCut)
{
    QString out;
    const int nLimit = qMax(nMax, 1);
    const int nShown = rqsText.size();
    out.reserve(qMin(nShown, nLimit) + 8);
    rbCut = false;
    for (int i = 0; i < nShown; ++i) {
        // Cut by what is shown, escapes included, so no input can make a longer line.
        if (out.size() >= nLimit) {
            rbCut = true;
            break;
        }
        const QChar c = rqsText.at(i);
        const ushort u = c.unicode();
        if (bQuotes && (c == QLatin1Char('"') || c == QLatin1Char('\\'))) {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\n') {
            out += QLatin1String("\\n");
        } else if (u == '\r') {
            out += QLatin1String("\\r");
        } else if (u == '\t') {
            out += QLatin1String("\\t");
        } else if (u == 0x1b) {
            out += QLatin1String("\\e");
        } else if (u < 0x20 || u == 0x7f) {
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        } else if ((u >= 0x80 && u < 0xa0) || c.isSurrogate() || u == 0x2028 || u == 0x2029
                   || (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069) || u == 0xfeff) {
            if (c.isHighSurrogate() && i + 1 < nShown && rqsText.at(i + 1).isLowSurrogate()) {
                out += c;
                out += rqsText.at(++i);
            } else {
                out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            }
        } else {
            out += c;
        }
    }
    return out;
}

QString cutNote(const QString &rqsText, bool bCut)
{
    return bCut ? QStringLiteral("... (%1 characters)").arg(rqsText.size()) : QString();
}

} // namespace

QString quoted(const QString &rqsText, int nMax)
{
    bool bCut = false;
    const QString qsShown = escaped(rqsText, nMax, true, bCut);
    return QLatin1Char('"') + qsShown + QLatin1Char('"') + cutNote(rqsText, bCut);
}

QString oneLine(const QString &rqsText, int nMax)
{
    bool bCut = false;
    const QString qsShown = escaped(rqsText, nMax, false, bCut);
    return qsShown + cutNote(rqsText, bCut);
}

} // namespace KvGfwFiles
