// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opens the online user manual in the default web browser. A failure is dropped silently.
void DoHelp();
