// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "process/FileDescriptor.h"

#include <optional>
#include <string>

// Where a file may be written: its folder, open, and the file's name in it. Everything that is
// written goes through the folder's descriptor, so nothing can swap the folder away meanwhile.
struct WritePlace
{
    FileDescriptor folder;
    std::string name;
};

// The place of the file at the absolute `path`, found one name at a time: missing folders are
// made (closed to others, as a configuration folder should be), links of this user or of the
// system are followed (a settings file kept elsewhere by a link stays there), and a link of any
// other user is refused. The folder that holds the file and the one above it must belong to the
// effective user: a process run as root with a user's settings folder would otherwise write as
// root wherever that user points it. Nothing, with the reason in `problem`, when the place is
// not safe or cannot be reached.
std::optional<WritePlace> FindWritePlace(const std::string &path, std::string &problem);
