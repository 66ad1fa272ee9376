// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class App;
struct InstanceClaim;

// The road from the process entry to the event loop, as named steps in their fixed order: dark
// appearance, the application object with its version data and menu bar, the application's Open
// step (first-run defaults), the calculator window, then the event loop.
namespace Startup {
void DeclareDarkAppearanceSupport();
// Stores the version data in the application object and gives it the shared menu bar.
void NewAppInstance(class App &app);
// Connects the ways out that must save the window's state: SIGTERM/SIGINT/SIGHUP and the end of
// the desktop session.
void InstallQuitRoutes(class App &app);
// Listens at `socketPath` for later starts asking for the window back; nothing when it is empty.
void ListenForReopen(class App &app, const std::string &socketPath);
// Makes the calculator window; the window icon follows once the window has been painted.
void MakeDefaultView();
void SetWindowIcon();
// The whole sequence for the copy that serves `claim`; returns the event loop's exit code.
int Run(int &argc, char **argv, const InstanceClaim &claim);
} // namespace Startup
