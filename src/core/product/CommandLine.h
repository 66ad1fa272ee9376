// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// The options every desktop program answers: --help and --version. They are read before the
// start looks for a running copy, so that asking a question never brings a window up instead.
// Qt's own options (-platform, -display, -style, -session, ...) are let through for the
// application object, which takes them out of the arguments itself.
namespace CommandLine {
// Exit statuses: an answered question ends the run with 0, a command line that cannot be
// understood with 2, as command-line tools do.
inline constexpr int kAnswered = 0;
inline constexpr int kUsageError = 2;

// Reads the arguments; prints the help, the version or a one-line error and returns the status
// to exit with, or nothing when the program is to start as usual.
std::optional<int> Answer(int argc, const char *const *argv);
} // namespace CommandLine
