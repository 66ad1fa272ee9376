// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's remembered position and inputs: restored when a window opens, saved soon after
// they change and when the window closes.
#include "calc/MainWindow.h"

#include "calculation/ButtonRule.h"
#include "platform/WindowPlacement.h"
#include "prefs/PrefKeys.h"
#include "prefs/SupPrefs.h"
#include "text/Str.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace {
// The main screen's usable area. Stored positions are measured from its top-left corner, which
// is not (0,0) when the main screen is not the leftmost one or a panel runs along its top.
QRect AvailableArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

bool CanPlaceWindows()
{
    return WindowPlacement::CanPlaceWindows(QGuiApplication::platformName());
}

// `coordinate` relative to `origin`, as it is stored.
QString Relative(int coordinate, int origin)
{
    const qint64 offset = qint64(coordinate) - origin;
    constexpr qint64 least = std::numeric_limits<int>::min();
    constexpr qint64 most = std::numeric_limits<int>::max();
    return Str(int(std::clamp(offset, least, most)));
}
} // namespace

void MainWindow::RestoreSettings()
{
    if (!FirstTimeShow)
        return;
    SetWindowPos();
    edPercent()->setText(SupPrefs::GetPref(PrefKeys::What));
    edValue()->setText(SupPrefs::GetPref(PrefKeys::Value));
    // A field set to the text it already has (empty to empty) reports no change, so the buttons
    // and menu items would keep what they had: the rule runs here in any case.
    ApplyButtonRule();
    if (CanCalculate(edPercent()->text(), edValue()->text()))
        Calc();
    FirstTimeShow = false;
}

void MainWindow::SetWindowPos()
{
    using WindowPlacement::Centred;
    using WindowPlacement::FromOrigin;
    using WindowPlacement::StoredCoordinate;
    if (!CanPlaceWindows())
        return;
    const QRect area = AvailableArea();
    const QSize frame = frameGeometry().size();

    // Each axis: the stored offset from the area's corner, or the centre when there is none or
    // it is unusable; then the bounds test on the offset the window really took. An offset equal
    // to the available extent is accepted; the window's own extent plays no part.
    const auto place = [](const QString &stored, int origin, int centred) {
        const std::optional<int> offset = stored.isEmpty() ? centred : StoredCoordinate(stored);
        return FromOrigin(origin, offset.value_or(centred)).value_or(origin + centred);
    };
    const int centredLeft = Centred(area.width(), frame.width());
    move(place(SupPrefs::GetPref(PrefKeys::X), area.left(), centredLeft), pos().y());
    if (const qint64 left = qint64(pos().x()) - area.left(); left < 0 || left > area.width())
        move(area.left() + centredLeft, pos().y());

    const int centredTop = Centred(area.height(), frame.height());
    move(pos().x(), place(SupPrefs::GetPref(PrefKeys::Y), area.top(), centredTop));
    if (const qint64 top = qint64(pos().y()) - area.top(); top < 0 || top > area.height())
        move(pos().x(), area.top() + centredTop);
}

void MainWindow::SaveSettings()
{
    m_pendingSave.stop();
    if (CanPlaceWindows()) {
        const QRect area = AvailableArea();
        SupPrefs::PutPref(PrefKeys::X, Relative(pos().x(), area.left()));
        SupPrefs::PutPref(PrefKeys::Y, Relative(pos().y(), area.top()));
    }
    SupPrefs::PutPref(PrefKeys::What, edPercent()->text());
    SupPrefs::PutPref(PrefKeys::Value, edValue()->text());
}

void MainWindow::SaveSoon()
{
    // Nothing of a window's state is worth storing before it has been restored.
    if (!FirstTimeShow && !m_closed)
        m_pendingSave.start();
}
