// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/FileDescriptor.h"

#include <unistd.h>

void FileDescriptor::Reset(int fd)
{
    // Taking the number already held keeps it open instead of closing it.
    if (m_fd >= 0 && m_fd != fd)
        ::close(m_fd);
    m_fd = fd;
}
