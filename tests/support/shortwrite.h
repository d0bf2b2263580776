#pragma once

#include <QString>

// A file system that runs full, for the test executable that links this: while armed,
// writes to files below a folder take at most a budget of bytes in all; the write that
// reaches the budget writes what still fits and the next ones fail with ENOSPC, as the
// kernel does. Writes elsewhere (the test log, other files) pass unchanged.
namespace KvShortWrite {

void arm(const QString &qsFolder, long long nBudget);
void disarm();
/// Bytes refused since the last arm.
long long refused();

} // namespace KvShortWrite
