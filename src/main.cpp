// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"
#include "process/ReopenChannel.h"

int main(int argc, char **argv)
{
    // A second start only asks the running copy to bring its window back; it must not pay for a
    // GUI application before it knows it is not the first.
    if (ReopenChannel::HandOverToRunningInstance())
        return 0;
    return Startup::Run(argc, argv);
}
