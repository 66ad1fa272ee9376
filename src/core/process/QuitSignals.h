// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (a logout, `kill`, Ctrl+C in a terminal) ask the program to quit the
// way Quit does, with the window's state saved, instead of killing it. A signal handler may only
// note the request and write a byte to a pipe; the event loop picks the byte up.
namespace QuitSignals {
// Catches the quit signals for the rest of the process's life; called first thing in main, so
// that no moment of the run is left to the default action. False when the pipe cannot be made
// (the signals then keep their default action).
bool Install();
// True once a quit signal has arrived.
bool Received();
} // namespace QuitSignals

// Calls `onQuit` on the event loop each time quit signals have arrived, also for signals that
// came before it existed.
class QuitSignalNotifier : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignalNotifier(std::function<void()> onQuit, QObject *parent = nullptr);
    ~QuitSignalNotifier() override;

private:
    void Drain();

    std::function<void()> m_onQuit;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
