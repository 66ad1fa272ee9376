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

namespace {
// How long the state may wait after a change before it is saved.
constexpr int kSaveDelayMs = 1000;

// The main screen: stored positions are measured from its own top-left corner, which no panel
// moves; its usable area bounds them and centres the window.
const QScreen *MainScreen()
{
    return QGuiApplication::primaryScreen();
}

bool CanPlaceWindows()
{
    return WindowPlacement::CanPlaceWindows(QGuiApplication::platformName());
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
    const QScreen *screen = MainScreen();
    if (!CanPlaceWindows() || screen == nullptr)
        return;
    m_window->move(
        WindowPlacement::RestoredPosition(screen->geometry(), screen->availableGeometry(),
                                          m_window->frameGeometry().size(), storedX, storedY));
}

void WindowState::SaveNow()
{
    m_pendingSave.stop();
    SupPrefs::Entries entries;
    if (const QScreen *screen = MainScreen(); CanPlaceWindows() && screen != nullptr) {
        m_knownPos = m_window->pos();
        const QPoint offset = WindowPlacement::StoredOffset(screen->geometry(), m_knownPos);
        entries.append({PrefKeys::X, Str(offset.x())});
        entries.append({PrefKeys::Y, Str(offset.y())});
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
