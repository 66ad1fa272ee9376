// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// Handing over to the desktop's own calculator for sums beyond one percent.
#include "calc/MainWindow.h"

#include "dialogs/ErrorMsg.h"
#include "platform/DesktopCalculator.h"
#include "text/Str.h"

void MainWindow::LaunchCalcApp()
{
    const CalculatorLaunch launch = LaunchDesktopCalculator();
    switch (launch.outcome) {
    case CalculatorLaunch::Outcome::Launched:
        break;
    case CalculatorLaunch::Outcome::NotFound:
        ErrorMsg(tr("The application Calculator.app does not exist in the folder %1")
                     .arg(launch.searchedFolder));
        break;
    case CalculatorLaunch::Outcome::Failed:
        ErrorMsg(
            tr("Unable to launch Calculator application (error %1)").arg(Str(launch.errorCode)));
        break;
    }
}
