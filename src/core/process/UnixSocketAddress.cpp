// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/UnixSocketAddress.h"

#include <cstring>
#include <fcntl.h>
#include <string>

// A path that fits is copied as given; a longer one is copied as the /proc path through its
// folder's descriptor.
UnixSocketAddress::UnixSocketAddress(std::string_view path)
{
    m_address.sun_family = AF_UNIX;
    if (path.empty())
        return;
    if (Fill(path))
        return;
    const std::size_t slash = path.rfind('/');
    // A path with no slash, or one ending in a slash, has no folder and name to split, so the
    // address stays invalid.
    if (slash == std::string_view::npos || slash + 1 == path.size())
        return;
    // For "/name" the slash is at 0, and the folder is "/".
    const std::string folder(path.substr(0, slash == 0 ? 1 : slash));
    m_folder.Reset(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (m_folder.IsValid())
        Fill("/proc/self/fd/" + std::to_string(m_folder.Get()) + '/'
             + std::string(path.substr(slash + 1)));
}

bool UnixSocketAddress::Fill(std::string_view path)
{
    // One byte must stay free for the terminating zero. A /proc path that is still too long also
    // leaves the address invalid.
    if (path.size() >= sizeof(m_address.sun_path))
        return false;
    std::memcpy(m_address.sun_path, path.data(), path.size());
    m_address.sun_path[path.size()] = '\0';
    m_valid = true;
    return true;
}
