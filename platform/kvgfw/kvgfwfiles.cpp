/*
 * Checks, reads, decodes and writes the files of the panel, and makes outside text fit for a
 * message. An input file is first checked by path in checkInput; readInput then opens it and
 * applies the same checkStat to the open descriptor, and decodeText can turn the bytes into text.
 * Functions that can fail return false with the reason in rqsWhy and fill their output only on
 * success. quoted and oneLine work on their arguments alone and have no failure result.
 */
#include "kvgfwfiles.h"

#include <QFile>
#include <QSaveFile>
#include <QTextCodec>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

bool writeWhole(const QString &rqsPath, const QByteArray &rBytes, QString &rqsWhy)
{
    // QSaveFile collects the data in a temporary file and puts it in place of the target only in
    // commit, so each return before that leaves the old contents alone.
    QSaveFile file(rqsPath);
    if (!file.open(QIODevice::WriteOnly)) {
        rqsWhy = file.errorString();
        return false;
    }
    const qint64 nWritten = file.write(rBytes);
    if (nWritten != rBytes.size()) {
        rqsWhy = nWritten < 0 ? file.errorString()
                              : QStringLiteral("only %1 of %2 bytes were written (is the file system full?)")
                                    .arg(nWritten)
                                    .arg(rBytes.size());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        rqsWhy = file.errorString();
        return false;
    }
    return true;
}

bool checkInput(const QString &rqsPath, QString &rqsWhy)
{
    const QByteArray path = QFile::encodeName(rqsPath);
    struct stat st;
    if (path.isEmpty() || ::stat(path.constData(), &st) != 0) {
        // The error is saved first because lstat may overwrite errno. ENOENT can mean a missing
        // file or a link whose target is missing; lstat does not follow the link and so tells the
        // two apart. An empty path counts as ENOENT without a stat call.
        const int nError = path.isEmpty() ? ENOENT : errno;
        struct stat link;
        if (nError == ELOOP)
            rqsWhy = QStringLiteral("the file is a link loop");
        else if ((nError == ENOENT || nError == ENOTDIR) && ::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode))
            rqsWhy = QStringLiteral("the file is a link to nothing");
        else if (nError == ENOENT || nError == ENOTDIR)
            rqsWhy = QStringLiteral("the file does not exist");
        else
            rqsWhy = QStringLiteral("cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(nError)));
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
        rqsWhy = QStringLiteral("cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Size and kind now come from the descriptor, not the path, so they describe the very file
    // that is read below.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !checkStat(st, rqsWhy)) {
        if (rqsWhy.isEmpty())
            rqsWhy = QStringLiteral("cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        ::close(fd);
        return false;
    }
    QFile file;
    // Once this succeeds, the QFile closes the descriptor on every later return; after a failed
    // open it must be closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        rqsWhy = QStringLiteral("cannot be read: %1").arg(file.errorString());
        return false;
    }
    // Sized by the file; only a file that grew meanwhile is read on, up to the limit.
    QByteArray bytes = file.read(qint64(st.st_size) + 1);
    // The first read asked for one byte more than fstat reported, so getting it proves that the
    // file grew. The second read stops one byte above the limit, which is enough for the size test
    // below to refuse the file: with 100 bytes reported and 101 received, at most 16777116 more
    // are asked for.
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

QString quoted(const QString &rqsText, int nMax)
{
    QString out(QLatin1Char('"'));
    // nMax counts characters of the input, so escapes can make the output longer. Zero or a
    // negative nMax still shows one character.
    const int nShown = qMin(rqsText.size(), qMax(nMax, 1));
    for (int i = 0; i < nShown; ++i) {
        const QChar c = rqsText.at(i);
        const ushort u = c.unicode();
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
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
            // C1 controls, line and paragraph separators, direction overrides, lone halves.
            if (c.isHighSurrogate() && i + 1 < nShown && rqsText.at(i + 1).isLowSurrogate()) {
                // A complete surrogate pair is one visible character and is kept. If the cut falls
                // between its halves, the first half is escaped like a lone one.
                out += c;
                out += rqsText.at(++i);
            } else {
                out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            }
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
    if (nShown < rqsText.size())
        out += QStringLiteral("... (%1 characters)").arg(rqsText.size());
    return out;
}

QString oneLine(const QString &rqsText, int nMax)
{
    QString out;
    const int nShown = qMin(rqsText.size(), qMax(nMax, 1));
    for (int i = 0; i < nShown; ++i) {
        const ushort u = rqsText.at(i).unicode();
        // Unlike quoted, this leaves backslashes, direction overrides and lone surrogates as they
        // are. The width of 2 is a minimum: 0x07 becomes \x07, and 0x2028 becomes \x2028.
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || u == 0x2028 || u == 0x2029)
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += rqsText.at(i);
    }
    if (nShown < rqsText.size())
        out += QStringLiteral("... (%1 characters in all)").arg(rqsText.size());
    return out;
}

} // namespace KvGfwFiles
