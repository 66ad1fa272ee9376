// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "process/FileDescriptor.h"

#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>

// The address of a Unix socket at `path`, whatever the path's length. sockaddr_un holds 107
// bytes; a longer path is reached through its folder's descriptor ("/proc/self/fd/<n>/<name>"),
// which the kernel resolves to the same folder, so binding and connecting work as with the full
// path. The descriptor stays open while the address lives.
class UnixSocketAddress
{
public:
    explicit UnixSocketAddress(std::string_view path);

    // False when the path is empty, or too long and its folder cannot be opened.
    bool IsValid() const { return m_valid; }
    const sockaddr *Get() const { return reinterpret_cast<const sockaddr *>(&m_address); }
    socklen_t Size() const { return sizeof(m_address); }

private:
    bool Fill(std::string_view path);

    FileDescriptor m_folder;
    sockaddr_un m_address{};
    bool m_valid = false;
};
