// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's remembered position and inputs: restored when a window opens, saved when it closes.
#include "calc/MainWindow.h"

#include "calculation/ButtonRule.h"
#include "platform/WindowPlacement.h"
#include "prefs/PrefKeys.h"
#include "prefs/SupPrefs.h"
#include "text/Str.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

namespace {
QSize AvailableScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry().size() : QSize();
}

bool CanPlaceWindows()
{
    return WindowPlacement::CanPlaceWindows(QGuiApplication::platformName());
}
} // namespace

void MainWindow::RestoreSettings()
{
    if (!FirstTimeShow)
        return;
    SetWindowPos();
    edPercent()->setText(SupPrefs::GetPref(PrefKeys::What));
    edValue()->setText(SupPrefs::GetPref(PrefKeys::Value));
    if (CanCalculate(edPercent()->text(), edValue()->text()))
        Calc();
    FirstTimeShow = false;
}

void MainWindow::SetWindowPos()
{
    using WindowPlacement::Centred;
    using WindowPlacement::StoredCoordinate;
    if (!CanPlaceWindows())
        return;
    const QSize available = AvailableScreenSize();
    const QSize frame = frameGeometry().size();

    const QString x = SupPrefs::GetPref(PrefKeys::X);
    const int centredLeft = Centred(available.width(), frame.width());
    move(x.isEmpty() ? centredLeft : StoredCoordinate(x).value_or(centredLeft), pos().y());
    // A left equal to the available width is accepted; the window's width plays no part.
    if (const int left = pos().x(); left < 0 || left > available.width())
        move(centredLeft, pos().y());

    const QString y = SupPrefs::GetPref(PrefKeys::Y);
    const int centredTop = Centred(available.height(), frame.height());
    move(pos().x(), y.isEmpty() ? centredTop : StoredCoordinate(y).value_or(centredTop));
    if (const int top = pos().y(); top < 0 || top > available.height())
        move(pos().x(), centredTop);
}

void MainWindow::SaveSettings()
{
    if (CanPlaceWindows()) {
        SupPrefs::PutPref(PrefKeys::X, Str(pos().x()));
        SupPrefs::PutPref(PrefKeys::Y, Str(pos().y()));
    }
    SupPrefs::PutPref(PrefKeys::What, edPercent()->text());
    SupPrefs::PutPref(PrefKeys::Value, edValue()->text());
}
