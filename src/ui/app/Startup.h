// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct InstanceClaim;

// The road from the process entry to the event loop, for the copy that serves the person:
//   1. the application object, with its language and menu bar (App);
//   2. the ways out that must save the window's state: SIGTERM/SIGINT/SIGHUP, Quit, the end of
//      the desktop session and the loss of its session manager;
//   3. the reopen listener, which later starts ask for the window;
//   4. the first-run defaults, when there is no preferences file yet;
//   5. the calculator window, restored from the file; its icon follows the first paint;
//   6. the event loop.
// A quit asked for before step 5 ends the run there, with nothing written.
namespace Startup {
// Runs the steps for the copy that serves `claim`; returns the event loop's exit code.
int Run(int &argc, char **argv, const InstanceClaim &claim);
} // namespace Startup
