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
 * Makes @p rBytes the whole new contents of @p rqsPath, or leaves the previous file as it
 * was. A write that takes only part of the data (a full file system reports no error for
 * it) fails like any other; @p rqsWhy then says why.
 */
KVGFW_EXPORT bool writeWhole(const QString &rqsPath, const QByteArray &rBytes, QString &rqsWhy);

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
 * characters as \n, \t, \e or \x.., \u...., and cut after @p nMax characters with the
 * full length named, so no text can break a message into lines, send codes to a terminal
 * or flood it.
 */
KVGFW_EXPORT QString quoted(const QString &rqsText, int nMax = 80);

/**
 * A message as one line: control characters escaped as \x.. (quotes stay as they are) and
 * cut after @p nMax characters with the full length named. The net under every message that
 * may carry outside text, quoted or not.
 */
KVGFW_EXPORT QString oneLine(const QString &rqsText, int nMax = 1000);

} // namespace KvGfwFiles
