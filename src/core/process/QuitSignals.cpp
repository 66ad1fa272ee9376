// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/QuitSignals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr std::array kQuitSignals{SIGTERM, SIGINT, SIGHUP};

// Both ends stay open until the process ends, so they have no owner that would close them: a
// signal may arrive at any moment, during the application object's destruction included, and
// must then find its own pipe rather than whatever reuses the descriptor.
int g_writeEnd = -1;
int g_readEnd = -1;
volatile std::sig_atomic_t g_received = 0;

void OnQuitSignal(int signalNumber)
{
    const int savedErrno = errno;
    g_received = 1;
    const char byte = static_cast<char>(signalNumber);
    // The pipe is non-blocking: when it is full, enough wake-ups are waiting already.
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}
} // namespace

namespace QuitSignals {

bool Install()
{
    if (g_writeEnd >= 0)
        return true;
    int pipe[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipe) != 0)
        return false;
    g_writeEnd = pipe[0];
    g_readEnd = pipe[1];

    struct sigaction action
    {
    };
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kQuitSignals)
        sigaddset(&action.sa_mask, signalNumber);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : kQuitSignals)
        ::sigaction(signalNumber, &action, nullptr);
    return true;
}

bool Received()
{
    return g_received != 0;
}

} // namespace QuitSignals

QuitSignalNotifier::QuitSignalNotifier(std::function<void()> onQuit, QObject *parent)
    : QObject(parent), m_onQuit(std::move(onQuit))
{
    if (g_readEnd < 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(g_readEnd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &QuitSignalNotifier::Drain);
}

QuitSignalNotifier::~QuitSignalNotifier() = default;

void QuitSignalNotifier::Drain()
{
    char bytes[64];
    while (::read(g_readEnd, bytes, sizeof(bytes)) > 0) {
    }
    m_onQuit();
}
