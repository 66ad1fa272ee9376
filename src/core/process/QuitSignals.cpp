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
// The handler's copy of the pipe's write end; the QuitSignals object owns the descriptor.
int g_writeEnd = -1;

void OnQuitSignal(int signalNumber)
{
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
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
    g_writeEnd = -1;
    m_notifier.reset();
}

bool QuitSignals::Install()
{
    if (m_notifier != nullptr)
        return true;
    int pipe[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipe) != 0)
        return false;
    m_writeEnd.Reset(pipe[0]);
    m_readEnd.Reset(pipe[1]);
    m_notifier = std::make_unique<QSocketNotifier>(m_readEnd.Get(), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &QuitSignals::Drain);

    g_writeEnd = m_writeEnd.Get();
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
    while (::read(m_readEnd.Get(), bytes, sizeof(bytes)) > 0) {
    }
    m_onQuit();
}
