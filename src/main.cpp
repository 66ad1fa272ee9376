// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"
#include "process/InstanceClaim.h"
#include "process/QuitSignals.h"

int main(int argc, char **argv)
{
    // First of all: from here on SIGTERM, SIGINT and SIGHUP ask the program to quit; none of
    // them can end it half-way any more.
    QuitSignals::Install();
    // A second start only asks the running copy to bring its window back; it must not pay for a
    // GUI application before it knows it is not the one to serve.
    InstanceClaim claim = ClaimInstance();
    if (claim.role != InstanceClaim::Role::Serve)
        return 0;
    return Startup::Run(argc, argv, claim);
}
