// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "process/FileDescriptor.h"

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a call on the event loop, so that a logout, `kill` or
// Ctrl+C in a terminal ends the program the same way Quit does, with the window's state saved.
// A signal handler may only write to a pipe; the notifier picks the byte up on the main thread.
class QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(std::function<void()> onQuit, QObject *parent = nullptr);
    ~QuitSignals() override;

    // Installs the handlers; false when the pipe could not be made.
    bool Install();

private:
    void Drain();

    std::function<void()> m_onQuit;
    FileDescriptor m_writeEnd;
    FileDescriptor m_readEnd;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
