// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/DescriptorReserve.h"

#include "process/FileDescriptor.h"

#include <fcntl.h>

namespace {
FileDescriptor &Reserve()
{
    // Made on first use and kept until the process ends, so Keep and Release share one slot.
    static FileDescriptor reserve;
    return reserve;
}
} // namespace

namespace DescriptorReserve {

void Keep()
{
    // A second Keep opens nothing, so at most one reserve is held.
    if (!Reserve().IsValid())
        Reserve().Reset(::open("/dev/null", O_RDONLY | O_CLOEXEC));
}

void Release()
{
    Reserve().Reset();
}

} // namespace DescriptorReserve
