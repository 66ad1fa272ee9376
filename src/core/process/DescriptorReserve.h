// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One file descriptor held back for the moment the process has run out of them: giving it up
// lets exactly one more file or socket be opened, such as the preferences file when the state
// must be saved.
namespace DescriptorReserve {
// Takes the reserve (again) when it is not held.
void Keep();
// Gives the reserve up for the next open.
void Release();
} // namespace DescriptorReserve
