/*
 * Takes the place of the C library's write() to imitate a full disk. Each call checks the armed
 * flag, then asks /proc which file the descriptor stands for, and cuts or refuses the write by the
 * remaining budget. arm() sets folder and counters before the flag that makes write() use them.
 */
#include "shortwrite.h"

#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace {

using WriteFn = ssize_t (*)(int, const void *, size_t);

std::atomic<bool> g_armed{false};
std::atomic<long long> g_budget{0};
std::atomic<long long> g_refused{0};
char g_folder[PATH_MAX] = {0};

WriteFn realWrite()
{
    // RTLD_NEXT skips the write() defined below; calling that one from here would recurse without
    // end.
    static const WriteFn fn = reinterpret_cast<WriteFn>(dlsym(RTLD_NEXT, "write"));
    return fn;
}

bool below(int fd)
{
    char link[64];
    char path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0)
        return false;
    path[n] = '\0';
    const size_t len = std::strlen(g_folder);
    // The character after the prefix decides: folder /tmp/a covers /tmp/a/x but not /tmp/ab.
    return std::strncmp(path, g_folder, len) == 0 && (path[len] == '/' || path[len] == '\0');
}

} // namespace

// Every write of the process comes here first (the executable's own definition wins over
// the C library's); without an armed folder it is the C library's write.
extern "C" ssize_t write(int fd, const void *buf, size_t count)
{
    if (g_armed.load() && count > 0 && below(fd)) {
        const long long left = g_budget.load();
        if (left <= 0) {
            g_refused += (long long)count;
            errno = ENOSPC;
            return -1;
        }
        const size_t take = (long long)count > left ? size_t(left) : count;
        const ssize_t n = realWrite()(fd, buf, take);
        if (n > 0) {
            g_budget -= n;
            // With 10 bytes left, a write of 25 returns 10 and counts 15 as refused; the next one
            // fails.
            g_refused += (long long)(count - size_t(n));
        }
        return n;
    }
    return realWrite()(fd, buf, count);
}

namespace KvShortWrite {

void arm(const QString &qsFolder, long long nBudget)
{
    // The kernel names open files by their real path.
    const QString qsReal = QFileInfo(qsFolder).canonicalFilePath();
    const QByteArray folder = (qsReal.isEmpty() ? qsFolder : qsReal).toLocal8Bit();
    std::snprintf(g_folder, sizeof g_folder, "%s", folder.constData());
    g_budget = nBudget;
    g_refused = 0;
    g_armed = true;
}

void disarm()
{
    g_armed = false;
}

long long refused()
{
    return g_refused.load();
}

} // namespace KvShortWrite
