// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/InstanceClaim.h"

#include "process/InstanceLock.h"
#include "process/QuitSignals.h"
#include "process/ReopenChannel.h"
#include "process/ReopenProtocol.h"
#include "process/RuntimeFolder.h"
#include "product/Log.h"

#include <thread>

namespace {
// For connecting and for the answer together: long enough for a busy running copy to construct
// its window, short enough never to look hung.
constexpr auto kHandOverBudget = std::chrono::seconds(5);
constexpr auto kRetryPause = std::chrono::milliseconds(20);
} // namespace

InstanceClaim ClaimInstance()
{
    InstanceClaim claim;
    std::string problem;
    const std::optional<std::string> folder = PrivateRuntimeFolder(problem);
    if (!folder) {
        qCWarning(QuorrilLog,
                  "no private folder for the single-instance lock (%s); starting Quorril again "
                  "will open another copy",
                  problem.c_str());
        return claim;
    }
    claim.socketPath = ReopenChannel::SocketPath(*folder);
    const std::string token = LauncherActivationToken();
    const auto deadline = ReopenChannel::Clock::now() + kHandOverBudget;
    for (;;) {
        InstanceLock lock = TryLockInstance(*folder);
        if (lock.held.IsValid()) {
            claim.lock = std::move(lock.held);
            return claim;
        }
        if (!lock.heldByAnother) {
            qCWarning(QuorrilLog,
                      "cannot take the single-instance lock in %s; starting Quorril again will "
                      "open another copy",
                      folder->c_str());
            // Without the lock nobody may take the socket over: there could be a live one.
            claim.socketPath.clear();
            return claim;
        }
        // Another process holds the lock: the running copy, or one still starting.
        using ReopenChannel::HandOver;
        if (ReopenChannel::HandOverToRunningInstance(claim.socketPath, token, deadline)
            == HandOver::Answered) {
            claim.role = InstanceClaim::Role::HandedOver;
            return claim;
        }
        if (QuitSignals::Received()) {
            claim.role = InstanceClaim::Role::Quit;
            return claim;
        }
        if (ReopenChannel::Clock::now() >= deadline) {
            qCWarning(QuorrilLog, "Quorril is running but does not answer");
            claim.role = InstanceClaim::Role::HandedOver;
            return claim;
        }
        std::this_thread::sleep_for(kRetryPause);
    }
}
