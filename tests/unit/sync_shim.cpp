// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a test's helper process (LD_PRELOAD) to see what reaches the disk and when: it
// appends one line per fsync, fdatasync and rename to the file named by QUORRIL_SYNC_LOG
// ("fsync folder <device>:<inode>", "fsync file <device>:<inode>", "rename <new name>"). With
// QUORRIL_SYNC_FAIL=file, syncing a regular file fails with EIO, as a failing disk would; with
// QUORRIL_SYNC_FAIL=flock, every flock fails with ENOLCK, as on a file system without locks. With
// QUORRIL_SYNC_FAIL=fifo, the first look at a "*.prefs" path (stat and its kin) is followed at
// once by a pipe put in the file's place, as someone racing the program could do between its
// check of the path and its open.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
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

// After a successful look at `path` (relative to `folder`): the first "*.prefs" path seen is
// replaced by a pipe, in one rename.
void SwapInPipe(int folder, const char *path, int lookResult)
{
    static bool swapped = false;
    const std::string name = BaseName(path);
    if (lookResult != 0 || swapped || !Failing("fifo") || name.size() < 6
        || name.compare(name.size() - 6, 6, ".prefs") != 0)
        return;
    swapped = true;
    const int savedErrno = errno;
    const std::string pipe = std::string(path) + ".pipe";
    if (::mkfifoat(folder, pipe.c_str(), 0600) == 0)
        Next<int (*)(int, const char *, int, const char *)>("renameat")(folder, pipe.c_str(),
                                                                        folder, path);
    errno = savedErrno;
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

int stat(const char *path, struct stat *info)
{
    const int result = Next<int (*)(const char *, struct stat *)>("stat")(path, info);
    SwapInPipe(AT_FDCWD, path, result);
    return result;
}

int lstat(const char *path, struct stat *info)
{
    const int result = Next<int (*)(const char *, struct stat *)>("lstat")(path, info);
    SwapInPipe(AT_FDCWD, path, result);
    return result;
}

int fstatat(int folder, const char *path, struct stat *info, int flags)
{
    const int result =
        Next<int (*)(int, const char *, struct stat *, int)>("fstatat")(folder, path, info, flags);
    SwapInPipe(folder, path, result);
    return result;
}

// The same under their large-file names, which some callers use.
int stat64(const char *path, struct stat64 *info)
{
    const int result = Next<int (*)(const char *, struct stat64 *)>("stat64")(path, info);
    SwapInPipe(AT_FDCWD, path, result);
    return result;
}

int lstat64(const char *path, struct stat64 *info)
{
    const int result = Next<int (*)(const char *, struct stat64 *)>("lstat64")(path, info);
    SwapInPipe(AT_FDCWD, path, result);
    return result;
}

int fstatat64(int folder, const char *path, struct stat64 *info, int flags)
{
    const int result = Next<int (*)(int, const char *, struct stat64 *, int)>("fstatat64")(
        folder, path, info, flags);
    SwapInPipe(folder, path, result);
    return result;
}

int statx(int folder, const char *path, int flags, unsigned mask, struct statx *info)
{
    const int result = Next<int (*)(int, const char *, int, unsigned, struct statx *)>("statx")(
        folder, path, flags, mask, info);
    SwapInPipe(folder, path, result);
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
