// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a test's helper process (LD_PRELOAD) to see what reaches the disk and when: it
// appends one line per fsync, fdatasync and rename to the file named by QUORRIL_SYNC_LOG
// ("fsync folder <device>:<inode>", "fsync file <device>:<inode>", "rename <new name>"). With
// QUORRIL_SYNC_FAIL=file, syncing a regular file fails with EIO, as a failing disk would; with
// QUORRIL_SYNC_FAIL=flock, every flock fails with ENOLCK, as on a file system without locks.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
template <typename Function> Function Next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

void Log(const std::string &line)
{
    const char *path = std::getenv("QUORRIL_SYNC_LOG");
    if (path == nullptr)
        return;
    const int savedErrno = errno;
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0) {
        const std::string text = line + '\n';
        [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
        ::close(fd);
    }
    errno = savedErrno;
}

bool Failing(const char *what)
{
    const char *fail = std::getenv("QUORRIL_SYNC_FAIL");
    return fail != nullptr && std::strcmp(fail, what) == 0;
}

// Logs the sync of `fd`; true when it is to fail.
bool SeeSync(int fd)
{
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
        return false;
    const bool folder = S_ISDIR(info.st_mode);
    Log(std::string("fsync ") + (folder ? "folder " : "file ") + std::to_string(info.st_dev) + ':'
        + std::to_string(info.st_ino));
    return S_ISREG(info.st_mode) && Failing("file");
}

std::string BaseName(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}
} // namespace

extern "C" {

int fsync(int fd)
{
    if (SeeSync(fd)) {
        errno = EIO;
        return -1;
    }
    return Next<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd)
{
    if (SeeSync(fd)) {
        errno = EIO;
        return -1;
    }
    return Next<int (*)(int)>("fdatasync")(fd);
}

int rename(const char *from, const char *to)
{
    const int result = Next<int (*)(const char *, const char *)>("rename")(from, to);
    if (result == 0)
        Log("rename " + BaseName(to));
    return result;
}

int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    const int result = Next<int (*)(int, const char *, int, const char *)>("renameat")(
        fromFolder, from, toFolder, to);
    if (result == 0)
        Log("rename " + BaseName(to));
    return result;
}

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned flags)
{
    const int result = Next<int (*)(int, const char *, int, const char *, unsigned)>("renameat2")(
        fromFolder, from, toFolder, to, flags);
    if (result == 0)
        Log("rename " + BaseName(to));
    return result;
}

int flock(int fd, int operation)
{
    if (Failing("flock")) {
        errno = ENOLCK;
        return -1;
    }
    return Next<int (*)(int, int)>("flock")(fd, operation);
}
}
