// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's remembered position and inputs: restored when a window opens, saved when it closes.
#include "calc/MainWindow.h"

#include "prefs/SupPrefs.h"
#include "text/Str.h"
#include "text/Val.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <optional>

namespace {
// A stored coordinate becomes an integer only when it lies strictly between -2^31 and 2^31 (the
// fraction dropped toward zero); anything else (1e300, -1e999) is unusable and centres the window.
std::optional<int> StoredCoordinate(const QString &text)
{
    const double value = Val(text);
    if (!(value > -2147483648.0 && value < 2147483648.0))
        return std::nullopt;
    return static_cast<int>(value);
}

int Centred(int available, int extent)
{
    return static_cast<int>(available / 2.0 - extent / 2.0);
}

// Wayland lets a program neither learn nor choose where its window is: there the stored position
// is left untouched rather than replaced by a meaningless one.
bool CanPlaceWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QSize AvailableScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry().size() : QSize();
}
} // namespace

void MainWindow::RestoreSettings()
{
    if (!FirstTimeShow)
        return;
    SetWindowPos();
    edPercent()->setText(SupPrefs::GetPref(QStringLiteral("What")));
    edValue()->setText(SupPrefs::GetPref(QStringLiteral("Value")));
    if (!edPercent()->text().isEmpty() && !edValue()->text().isEmpty())
        Calc();
    FirstTimeShow = false;
}

void MainWindow::SetWindowPos()
{
    if (!CanPlaceWindows())
        return;
    const QSize available = AvailableScreenSize();
    const QSize frame = frameGeometry().size();

    const QString x = SupPrefs::GetPref(QStringLiteral("X"));
    const int centredLeft = Centred(available.width(), frame.width());
    move(x.isEmpty() ? centredLeft : StoredCoordinate(x).value_or(centredLeft), pos().y());
    // A left equal to the available width is accepted; the window's width plays no part.
    if (const int left = pos().x(); left < 0 || left > available.width())
        move(centredLeft, pos().y());

    const QString y = SupPrefs::GetPref(QStringLiteral("Y"));
    const int centredTop = Centred(available.height(), frame.height());
    move(pos().x(), y.isEmpty() ? centredTop : StoredCoordinate(y).value_or(centredTop));
    if (const int top = pos().y(); top < 0 || top > available.height())
        move(pos().x(), centredTop);
}

void MainWindow::SaveSettings()
{
    if (CanPlaceWindows()) {
        SupPrefs::PutPref(QStringLiteral("X"), Str(pos().x()));
        SupPrefs::PutPref(QStringLiteral("Y"), Str(pos().y()));
    }
    SupPrefs::PutPref(QStringLiteral("What"), edPercent()->text());
    SupPrefs::PutPref(QStringLiteral("Value"), edValue()->text());
}
