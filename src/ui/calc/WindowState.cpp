// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/WindowState.h"

#include "common/FieldLength.h"
#include "platform/WindowPlacement.h"
#include "prefs/PrefKeys.h"
#include "prefs/SupPrefs.h"
#include "product/Log.h"
#include "text/Str.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {
// How long the state may wait after a change before it is saved.
constexpr int kSaveDelayMs = 1000;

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

WindowState::WindowState(QWidget *window, QLineEdit *percent, QLineEdit *value)
    : QObject(window), m_window(window), m_percent(percent), m_value(value)
{
    m_pendingSave.setSingleShot(true);
    m_pendingSave.setInterval(kSaveDelayMs);
    connect(&m_pendingSave, &QTimer::timeout, this, &WindowState::SaveNow);
    connect(m_percent, &QLineEdit::textChanged, this, &WindowState::SaveSoon);
    connect(m_value, &QLineEdit::textChanged, this, &WindowState::SaveSoon);
    m_window->installEventFilter(this);
}

void WindowState::Restore()
{
    if (m_restored)
        return;
    // A field's longest text takes at most three bytes a character in the file; anything longer
    // is not even read into memory, so a huge stored text costs no time.
    const QStringList stored = SupPrefs::GetPrefs(
        {PrefKeys::X, PrefKeys::Y, PrefKeys::What, PrefKeys::Value}, 3 * kMaxFieldLength);
    SetWindowPos(stored[0], stored[1]);
    // A stored text longer than a field takes (an older version took any paste) would freeze the
    // window at every start: it is left out, and the next save replaces it.
    const auto restore = [](QLineEdit *field, const QString &key, const QString &text) {
        if (text.size() <= kMaxFieldLength) {
            field->setText(text);
            return;
        }
        qCWarning(QuorrilLog, "the stored %s is too long for a number (%lld characters); left out",
                  qUtf8Printable(key), qlonglong(text.size()));
    };
    restore(m_percent, PrefKeys::What, stored[2]);
    restore(m_value, PrefKeys::Value, stored[3]);
    m_knownPos = m_window->pos();
    m_restored = true;
}

void WindowState::SetWindowPos(const QString &storedX, const QString &storedY)
{
    using WindowPlacement::Centred;
    using WindowPlacement::FromOrigin;
    using WindowPlacement::StoredCoordinate;
    if (!CanPlaceWindows())
        return;
    const QRect area = AvailableArea();
    const QSize frame = m_window->frameGeometry().size();

    // Each axis: the stored offset from the area's corner, or the centre when there is none or
    // it is unusable; then the bounds test on the offset the window really took. An offset equal
    // to the available extent is accepted; the window's own extent plays no part.
    const auto place = [](const QString &stored, int origin, int centred) {
        const std::optional<int> offset = stored.isEmpty() ? centred : StoredCoordinate(stored);
        return FromOrigin(origin, offset.value_or(centred)).value_or(origin + centred);
    };
    const int centredLeft = Centred(area.width(), frame.width());
    m_window->move(place(storedX, area.left(), centredLeft), m_window->pos().y());
    if (const qint64 left = qint64(m_window->pos().x()) - area.left();
        left < 0 || left > area.width())
        m_window->move(area.left() + centredLeft, m_window->pos().y());

    const int centredTop = Centred(area.height(), frame.height());
    m_window->move(m_window->pos().x(), place(storedY, area.top(), centredTop));
    if (const qint64 top = qint64(m_window->pos().y()) - area.top(); top < 0 || top > area.height())
        m_window->move(m_window->pos().x(), area.top() + centredTop);
}

void WindowState::SaveNow()
{
    m_pendingSave.stop();
    SupPrefs::Entries entries;
    if (CanPlaceWindows()) {
        const QRect area = AvailableArea();
        m_knownPos = m_window->pos();
        entries.append({PrefKeys::X, Relative(m_knownPos.x(), area.left())});
        entries.append({PrefKeys::Y, Relative(m_knownPos.y(), area.top())});
    }
    entries.append({PrefKeys::What, m_percent->text()});
    entries.append({PrefKeys::Value, m_value->text()});
    SupPrefs::PutPrefs(entries);
}

void WindowState::SaveSoon()
{
    // Nothing of a window's state is worth storing before it has been restored, and a closed
    // window has said its last word.
    if (m_restored && !m_closed && !m_pendingSave.isActive())
        m_pendingSave.start();
}

bool WindowState::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Move:
        if (CanPlaceWindows() && m_window->pos() != m_knownPos)
            SaveSoon();
        break;
    case QEvent::ActivationChange:
        // The person turns to another window: what they left here is saved now.
        if (!m_window->isActiveWindow() && m_pendingSave.isActive())
            SaveNow();
        break;
    case QEvent::Close:
        // The close is never refused; the state is saved once, however the window is closed.
        if (!m_closed) {
            m_closed = true;
            SaveNow();
        }
        break;
    default:
        break;
    }
    return false;
}
