// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/AtomicFile.h"

#include "prefs/WritePlace.h"
#include "process/FileDescriptor.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The temporary file is "<name>.saving-XXXXXX", six random letters or digits: a name no person
// gives a file of their own, so that a leftover of it can be removed without a doubt.
constexpr char kTemporaryInfix[] = ".saving-";
constexpr int kSuffixLength = 6;
constexpr char kSuffixCharacters[] =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

QString ErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Whether `suffix` is six letters or digits; `mixed` when lower case, upper case and digits all
// occur in it.
bool IsRandomSuffix(std::string_view suffix, bool &mixed)
{
    bool lower = false;
    bool upper = false;
    bool digit = false;
    for (const char c : suffix) {
        lower = lower || (c >= 'a' && c <= 'z');
        upper = upper || (c >= 'A' && c <= 'Z');
        digit = digit || (c >= '0' && c <= '9');
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    mixed = lower && upper && digit;
    return suffix.size() == kSuffixLength;
}

// A temporary file of a save of `name`: ours, or one that an older version left, which used
// "<name>.XXXXXX" (Qt's QSaveFile). A name like that could also be a person's copy
// ("<name>.backup"), so only one whose six characters mix lower case, upper case and digits is
// taken for random.
bool IsTemporaryOf(std::string_view entry, std::string_view name)
{
    if (!entry.starts_with(name))
        return false;
    entry.remove_prefix(name.size());
    bool mixed = false;
    if (entry.starts_with(kTemporaryInfix))
        return IsRandomSuffix(entry.substr(std::strlen(kTemporaryInfix)), mixed);
    return entry.starts_with('.') && IsRandomSuffix(entry.substr(1), mixed) && mixed;
}

std::string RandomTemporaryName(const std::string &name)
{
    std::string temporaryName = name + kTemporaryInfix;
    for (int i = 0; i < kSuffixLength; ++i)
        temporaryName += kSuffixCharacters[QRandomGenerator::global()->bounded(
            int(sizeof(kSuffixCharacters) - 1))];
    return temporaryName;
}

// A new, empty temporary file beside the file, with no name yet where the file system allows
// it (a failed write then leaves no trace in the folder) and with one otherwise. It is locked
// for as long as it is being written, so that a cleanup of leftovers passes it over.
FileDescriptor CreateTemporary(int folder, const std::string &name, std::string &temporaryName)
{
    temporaryName.clear();
    FileDescriptor file(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    for (int attempt = 0; !file.IsValid() && attempt < 100; ++attempt) {
        temporaryName = RandomTemporaryName(name);
        file.Reset(::openat(folder, temporaryName.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!file.IsValid() && errno != EEXIST)
            break;
    }
    if (file.IsValid())
        ::flock(file.Get(), LOCK_EX | LOCK_NB);
    return file;
}

// Gives a file made without a name its temporary name, beside the file it is to replace.
bool NameTemporary(int file, int folder, const std::string &name, std::string &temporaryName)
{
    const std::string self = "/proc/self/fd/" + std::to_string(file);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryName = RandomTemporaryName(name);
        if (::linkat(file, "", folder, temporaryName.c_str(), AT_EMPTY_PATH) == 0
            || ::linkat(AT_FDCWD, self.c_str(), folder, temporaryName.c_str(), AT_SYMLINK_FOLLOW)
                   == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    temporaryName.clear();
    return false;
}

bool WriteAll(int fd, QByteArrayView content)
{
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        done += written;
    }
    return true;
}

// Removes the temporary files of `name` in `folder` that nobody is writing: a write holds its
// temporary file locked, and a killed one has let go of its lock.
void RemoveLeftovers(int folder, const std::string &name)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (entries == nullptr) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    while (const dirent *entry = ::readdir(entries)) {
        const std::string entryName = entry->d_name;
        if (!IsTemporaryOf(entryName, name))
            continue;
        const FileDescriptor leftover(::openat(
            folder, entryName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened
        {
        };
        struct stat named
        {
        };
        if (!leftover.IsValid() || ::fstat(leftover.Get(), &opened) != 0 || !S_ISREG(opened.st_mode)
            || opened.st_uid != ::geteuid() || ::flock(leftover.Get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        // Still the file that was checked and locked, not one put there since.
        if (::fstatat(folder, entryName.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0
            && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlinkat(folder, entryName.c_str(), 0);
    }
    ::closedir(entries);
}
} // namespace

namespace AtomicFile {

namespace {
// Opens the regular file at `path` for reading, or says why not (`result`'s outcome and
// problem). Non-blocking: a pipe or a device put at the path must not hold the window up in
// open(); what it is, is seen on the open descriptor.
FileDescriptor OpenForReading(const QString &path, ReadResult &result, off_t &size)
{
    FileDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    result.outcome = ReadResult::Outcome::Missing;
    if (!file.IsValid()) {
        if (errno == ENOENT || errno == ENOTDIR)
            return file;
        result.outcome = ReadResult::Outcome::Unusable;
        result.problem = ErrorText(errno);
        return file;
    }
    result.outcome = ReadResult::Outcome::Unusable;
    struct stat info
    {
    };
    if (::fstat(file.Get(), &info) != 0) {
        result.problem = ErrorText(errno);
        return FileDescriptor();
    }
    if (!S_ISREG(info.st_mode)) {
        result.problem = QStringLiteral("not a regular file");
        return FileDescriptor();
    }
    size = info.st_size;
    result.outcome = ReadResult::Outcome::Read;
    return file;
}

// Reads the whole of `file` a piece at a time, handing each piece to `take`.
template <typename Take> bool ReadPieces(const FileDescriptor &file, ReadResult &result, Take take)
{
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(file.Get(), chunk, sizeof(chunk));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.outcome = ReadResult::Outcome::Unusable;
            result.problem = ErrorText(errno);
            return false;
        }
        if (got == 0)
            return true;
        take(QByteArrayView(chunk, got));
    }
}
} // namespace

ReadResult Read(const QString &path)
{
    ReadResult result;
    off_t size = 0;
    const FileDescriptor file = OpenForReading(path, result, size);
    if (result.outcome != ReadResult::Outcome::Read)
        return result;
    QByteArray content;
    content.reserve(qsizetype(size));
    if (ReadPieces(file, result, [&content](QByteArrayView piece) { content.append(piece); }))
        result.content = content;
    return result;
}

ReadResult ReadLines(const QString &path, qsizetype longestLine,
                     const std::function<void(QByteArrayView line, qsizetype length)> &visit)
{
    ReadResult result;
    off_t size = 0;
    const FileDescriptor file = OpenForReading(path, result, size);
    if (result.outcome != ReadResult::Outcome::Read)
        return result;
    QByteArray line;
    qsizetype length = 0;
    const auto take = [&](QByteArrayView piece) {
        while (!piece.isEmpty()) {
            const qsizetype newline = piece.indexOf('\n');
            const QByteArrayView part = newline < 0 ? piece : piece.first(newline);
            line.append(part.first(std::min(part.size(), longestLine - line.size())));
            length += part.size();
            if (newline < 0)
                return;
            visit(line, length);
            line.clear();
            length = 0;
            piece = piece.sliced(newline + 1);
        }
    };
    if (ReadPieces(file, result, take) && length > 0)
        visit(line, length);
    return result;
}

QString Replace(const QString &path, QByteArrayView content)
{
    std::string problem;
    const std::optional<WritePlace> place =
        FindWritePlace(QFile::encodeName(path).toStdString(), problem);
    if (!place)
        return QString::fromLocal8Bit(problem.c_str());
    const int folder = place->folder.Get();
    const std::string &name = place->name;

    // The new file keeps the old one's permissions; a first one gets the usual ones. A file
    // made read-only is not replaced.
    struct stat old
    {
    };
    const bool hadFile = ::fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (hadFile && ::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0)
        return ErrorText(errno);
    std::string temporaryName;
    const FileDescriptor file = CreateTemporary(folder, name, temporaryName);
    if (!file.IsValid())
        return ErrorText(errno);
    const auto discard = [&](int error) {
        if (!temporaryName.empty())
            ::unlinkat(folder, temporaryName.c_str(), 0);
        return ErrorText(error);
    };
    if (hadFile && S_ISREG(old.st_mode) && ::fchmod(file.Get(), old.st_mode & 07777) != 0)
        return discard(errno);
    // The data must be on the disk before the name points at them, or a crash could leave the
    // name on an empty file.
    if (!WriteAll(file.Get(), content) || ::fsync(file.Get()) != 0)
        return discard(errno);
    if (temporaryName.empty() && !NameTemporary(file.Get(), folder, name, temporaryName))
        return discard(errno);
    if (::renameat(folder, temporaryName.c_str(), folder, name.c_str()) != 0)
        return discard(errno);
    // The rename itself is only on the disk once the folder is. A file system that cannot sync
    // a folder says so with EINVAL; the save has worked as well as it can there.
    if (::fsync(folder) != 0 && errno != EINVAL && errno != EOPNOTSUPP)
        return QStringLiteral("the folder could not be synced: ") + ErrorText(errno);
    RemoveLeftovers(folder, name);
    return {};
}

} // namespace AtomicFile
