// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/WriteSignals.h"

#include <csignal>
#include <initializer_list>

namespace {
// The write that raised the signal reports the failure itself.
void Nothing(int) {}
} // namespace

namespace WriteSignals {

void Disarm()
{
    struct sigaction action
    {
    };
    action.sa_handler = Nothing;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGPIPE, SIGXFSZ})
        ::sigaction(signalNumber, &action, nullptr);
}

} // namespace WriteSignals
