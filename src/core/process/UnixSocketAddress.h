// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <sys/un.h>

// The address of a Unix socket at `path`, or nothing when the path is empty or too long for
// sockaddr_un (107 bytes and its terminating zero).
std::optional<sockaddr_un> UnixSocketAddress(std::string_view path);
