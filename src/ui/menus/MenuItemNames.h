// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>

// The names of the menu bar's items: the menu bar builds its items under them, and the window
// finds the items and routes their commands by them.
namespace MenuItemNames {
// clang-format off
inline constexpr QLatin1StringView FileMenu("FileMenu");
inline constexpr QLatin1StringView FileQuit("FileQuit");
inline constexpr QLatin1StringView FileAbout("FileAbout");
inline constexpr QLatin1StringView miCalculate("miCalculate");
inline constexpr QLatin1StringView miClear("miClear");
inline constexpr QLatin1StringView UntitledSeparator("UntitledSeparator");
inline constexpr QLatin1StringView miLaunch("miLaunch");

inline constexpr QLatin1StringView EditMenu("EditMenu");
inline constexpr QLatin1StringView EditUndo("EditUndo");
inline constexpr QLatin1StringView UntitledMenu1("UntitledMenu1");
inline constexpr QLatin1StringView EditCut("EditCut");
inline constexpr QLatin1StringView EditCopy("EditCopy");
inline constexpr QLatin1StringView EditPaste("EditPaste");
inline constexpr QLatin1StringView EditClear("EditClear");
inline constexpr QLatin1StringView UntitledMenu0("UntitledMenu0");
inline constexpr QLatin1StringView EditSelectAll("EditSelectAll");

inline constexpr QLatin1StringView miHelp("miHelp");
inline constexpr QLatin1StringView miManual("miManual");
// clang-format on
} // namespace MenuItemNames
