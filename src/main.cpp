// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"
#include "process/InstanceClaim.h"
#include "process/QuitSignals.h"
#include "process/WriteSignals.h"
#include "product/CommandLine.h"

int main(int argc, char **argv)
{
    // Before anything can write: a failed write is an error to handle, never the end.
    WriteSignals::Disarm();
    // Then: from here on SIGTERM, SIGINT and SIGHUP ask the program to quit; none of
    // them can end it half-way any more.
    QuitSignals::Install();
    // --help and --version are answered here, whether or not a copy runs: a question must not
    // bring a window up instead of its answer.
    if (const std::optional<int> status = CommandLine::Answer(argc, argv))
        return *status;
    // A second start only asks the running copy to bring its window back; it must not pay for a
    // GUI application before it knows it is not the one to serve.
    InstanceClaim claim = ClaimInstance();
    if (claim.role != InstanceClaim::Role::Serve)
        return 0;
    return Startup::Run(argc, argv, claim);
}
