#pragma once

#include "kvgfwexport.h"

#include <QByteArray>
#include <QString>

/**
 * Files the panel reads from the operator and writes for him, handled so that nothing is
 * lost and no input can stall or flood the panel.
 */
namespace KvGfwFiles {

/// Far above every real input file of the panel (configurations, module files, scripts).
constexpr qint64 kMaxInputBytes = 16 * 1024 * 1024;

/**
 * Makes @p rBytes the whole new contents of @p rqsPath, or leaves what was there as it was.
 *
 * Only a regular file is replaced, or a new one made: a folder, device, named pipe, socket or
 * symbolic link at @p rqsPath is refused and left as it is (a link is never followed, so no
 * output can be turned onto another file), and so is a read-only file, also for root: its mode
 * says "do not overwrite". A replaced file keeps its mode and owner; a new one gets 0666 less
 * the umask. The data goes to a temporary file beside the target, "NAME.kvsave-XXXXXX", that
 * is renamed over it when whole: a write that takes only part of the data (a full file system
 * reports no error for it) fails like any other, and a temporary that a killed save of the
 * same target left is removed by the next save. @p rqsWhy then says why, without the path.
 */
KVGFW_EXPORT bool writeWhole(const QString &rqsPath, const QByteArray &rBytes, QString &rqsWhy);

/**
 * As writeWhole, but never replaces anything: a file already at @p rqsPath, of any kind, is
 * left as it is and the write fails with "the file already exists".
 */
KVGFW_EXPORT bool writeNew(const QString &rqsPath, const QByteArray &rBytes, QString &rqsWhy);

/**
 * True when writeWhole could write @p rqsPath: its folder exists and nothing is at the path,
 * or a regular file that may be replaced. Checked before work that takes time, so a wrong
 * target is refused first; @p rqsWhy says why not, in writeWhole's words.
 */
KVGFW_EXPORT bool checkOutput(const QString &rqsPath, QString &rqsWhy);

/**
 * True when @p rqsPath is, after following links, a regular file of at most
 * kMaxInputBytes. Nothing is opened, so a named pipe or a device cannot block.
 * @p rqsWhy says what it is instead ("the file does not exist", "... is a link loop", ...).
 */
KVGFW_EXPORT bool checkInput(const QString &rqsPath, QString &rqsWhy);

/// Reads an input file whole after checkInput; the limit holds also for a file that grows.
KVGFW_EXPORT bool readInput(const QString &rqsPath, QByteArray &rBytes, QString &rqsWhy);

/**
 * Decodes a text file whole: a NUL byte or bytes that are not UTF-8 are refused with the
 * number of their line ("line 3: holds a NUL byte"), never cut off or replaced.
 */
KVGFW_EXPORT bool decodeText(const QByteArray &rBytes, QString &rqsText, QString &rqsWhy);

/**
 * Outside text for a message, in double quotes: quotes and backslashes escaped, control
 * characters as \n, \t, \e or \x.., \u...., and cut once about @p nMax characters are shown
 * (escapes counted), with the full length named ("... (500114 characters)"), so no text can
 * break a message into lines,
 * send codes to a terminal or flood it.
 */
KVGFW_EXPORT QString quoted(const QString &rqsText, int nMax = 80);

/**
 * A message as one line, escaped and cut as quoted() does (quotes stay as they are). The net
 * under every message that may carry outside text: the panel's stderr, the dialog bar, the
 * comparison's lines and the record's texts all pass through it.
 */
KVGFW_EXPORT QString oneLine(const QString &rqsText, int nMax = 1000);

} // namespace KvGfwFiles
