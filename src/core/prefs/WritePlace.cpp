// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/WritePlace.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// As many links as the kernel follows in one path.
constexpr int kMaxLinks = 40;

// Splits `path` at each slash, drops empty names from doubled, leading or trailing slashes, and
// puts the names in order before everything still pending: with [c] pending, "x//y/" leaves [x, y,
// c].
void PushFrontComponents(std::deque<std::string> &pending, const std::string &path)
{
    std::deque<std::string> components;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start)
            components.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    pending.insert(pending.begin(), components.begin(), components.end());
}

std::string Reason(const std::string &where, int error)
{
    return where + ": " + std::strerror(error);
}

// A descriptor that cannot be examined counts as not owned by the effective user.
bool OwnedByUs(int fd)
{
    struct stat info
    {
    };
    return ::fstat(fd, &info) == 0 && info.st_uid == ::geteuid();
}

// A new folder's name is on the disk only once the folder that holds it is.
void SyncFolder(int folder)
{
    // `folder` may be an O_PATH descriptor, which cannot be synced, so the folder is reopened for
    // reading; a failure is ignored.
    const FileDescriptor readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (readable.IsValid())
        ::fsync(readable.Get());
}

std::optional<std::string> ReadLink(int folder, const std::string &name)
{
    std::string target(4096, '\0');
    const ssize_t size = ::readlinkat(folder, name.c_str(), target.data(), target.size());
    // A target that fills the whole buffer may have been cut short, so it is refused like an
    // unreadable link.
    if (size <= 0 || static_cast<std::size_t>(size) >= target.size())
        return std::nullopt;
    target.resize(static_cast<std::size_t>(size));
    return target;
}
} // namespace

std::optional<WritePlace> FindWritePlace(const std::string &path, std::string &problem)
{
    const auto fail = [&problem](std::string reason) {
        problem = std::move(reason);
        return std::nullopt;
    };
    if (path.empty() || path.front() != '/')
        return fail(path + ": not an absolute path");
    std::deque<std::string> pending;
    PushFrontComponents(pending, path);
    const auto root = [] {
        return FileDescriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    };
    FileDescriptor current = root();
    // The path as walked so far, links resolved, for the messages.
    std::string walked;
    // Counts the links followed in the whole walk, not per name, so a loop of links ends with
    // ELOOP.
    int links = 0;
    std::string leaf;
    while (!pending.empty()) {
        const std::string name = pending.front();
        pending.pop_front();
        const bool last = pending.empty();
        // A "." in the middle is skipped; a final one reaches the file-name check and is refused.
        if (name == "." && !last)
            continue;
        const std::string here = walked + '/' + name;
        struct stat info
        {
        };
        // Not following a link lets the link itself be judged before anything it points to is
        // touched.
        if (::fstatat(current.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                return fail(Reason(here, errno));
            // Only the last name may be missing: it is the file to be made.
            if (last) {
                leaf = name;
                break;
            }
            // EEXIST means another process made the folder meanwhile, and it is then examined like
            // one that was there.
            if (::mkdirat(current.Get(), name.c_str(), 0700) == 0)
                SyncFolder(current.Get());
            else if (errno != EEXIST)
                return fail(Reason(here, errno));
            if (::fstatat(current.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
                return fail(Reason(here, errno));
        }
        if (S_ISLNK(info.st_mode)) {
            if (info.st_uid != ::geteuid() && info.st_uid != 0)
                return fail(here + " is a link of another user");
            const std::optional<std::string> target = ReadLink(current.Get(), name);
            if (!target || ++links > kMaxLinks)
                return fail(Reason(here, ELOOP));
            // An absolute target continues from the root, a relative one from the folder that
            // holds the link.
            if (target->front() == '/') {
                current = root();
                walked.clear();
            }
            // The target's names go before the rest, so "/a/l/b" with l pointing to "x/y" walks a,
            // x, y, b.
            PushFrontComponents(pending, *target);
            continue;
        }
        if (last) {
            leaf = name;
            break;
        }
        if (!S_ISDIR(info.st_mode))
            return fail(Reason(here, ENOTDIR));
        // O_NOFOLLOW makes the open fail if a link has taken the folder's place since it was
        // examined.
        current.Reset(
            ::openat(current.Get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!current.IsValid())
            return fail(Reason(here, errno));
        if (name == "..")
            walked.resize(std::min(walked.size(), walked.rfind('/')));
        else
            walked += '/' + name;
    }
    // A path of only slashes leaves no leaf; "." or ".." at the end names a folder, not a file.
    if (leaf.empty() || leaf == "." || leaf == "..")
        return fail(path + ": not a file name");

    WritePlace place;
    place.name = leaf;
    // Opened for reading, so that the folder itself can be synced and searched.
    place.folder.Reset(::openat(current.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!place.folder.IsValid())
        return fail(Reason(walked, errno));
    // The folder and the one above it must both belong to the effective user; at the root, ".." is
    // the root itself.
    const FileDescriptor above(::openat(current.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!OwnedByUs(place.folder.Get()))
        return fail((walked.empty() ? std::string("/") : walked) + " belongs to another user");
    if (!above.IsValid() || !OwnedByUs(above.Get())) {
        const std::string parent = walked.substr(0, std::min(walked.size(), walked.rfind('/')));
        return fail((parent.empty() ? std::string("/") : parent) + " belongs to another user");
    }
    return place;
}
