// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuitSignals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Each of these three signals is routed to OnQuitSignal by Install and set back to its default
// action by the destructor.
constexpr std::array kQuitSignals{SIGTERM, SIGINT, SIGHUP};
// Both ends of the socket pair made by Install: the handler writes into [0] and the notifier reads
// from [1]; -1 marks that no pair exists.
int g_signalPipe[2] = {-1, -1};

void OnQuitSignal(int signalNumber)
{
    // Only async-signal-safe work happens here: one byte is written, and errno is put back so the
    // interrupted code still sees its own value.
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[0], &byte, 1);
    errno = savedErrno;
}
} // namespace

QuitSignals::QuitSignals(std::function<void()> onQuit, QObject *parent)
    : QObject(parent), m_onQuit(std::move(onQuit))
{}

QuitSignals::~QuitSignals()
{
    if (m_notifier == nullptr)
        return;
    struct sigaction defaultAction
    {
    };
    defaultAction.sa_handler = SIG_DFL;
    for (int signalNumber : kQuitSignals)
        ::sigaction(signalNumber, &defaultAction, nullptr);
    ::close(g_signalPipe[0]);
    ::close(g_signalPipe[1]);
    g_signalPipe[0] = g_signalPipe[1] = -1;
}

bool QuitSignals::Install()
{
    // A second call keeps the existing pair and handlers and still reports success.
    if (m_notifier != nullptr)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalPipe) != 0)
        return false;
    m_notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::Drain);

    struct sigaction action
    {
    };
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : kQuitSignals)
        ::sigaction(signalNumber, &action, nullptr);
    return true;
}

void QuitSignals::Drain()
{
    char bytes[16];
    // The read end is non-blocking, so the loop drains every queued byte and stops at EAGAIN;
    // several signals that arrive together lead to one m_onQuit call.
    while (::read(g_signalPipe[1], bytes, sizeof(bytes)) > 0) {
    }
    m_onQuit();
}
