// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What became of an attempt to start the desktop's calculator.
struct CalculatorLaunch
{
    enum class Outcome
    {
        Launched,
        NotFound,
        Failed
    };
    Outcome outcome = Outcome::NotFound;
    // The applications folder that was searched, named in the "does not exist" message.
    QString searchedFolder;
    // Non-zero whenever outcome is Failed.
    int errorCode = 0;
};

// Finds the desktop's calculator among the installed desktop entries and starts it.
CalculatorLaunch LaunchDesktopCalculator();
