// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/InstanceClaim.h"

#include "process/InstanceLock.h"
#include "process/QuitSignals.h"
#include "process/ReopenChannel.h"
#include "process/ReopenProtocol.h"
#include "process/RuntimeFolder.h"
#include "product/Log.h"

#include <optional>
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
    using ReopenChannel::HandOver;
    // Asks whoever answers at the socket to bring its window up: the role this start ends in
    // when it answered or a quit was asked for meanwhile, nothing when the start goes on.
    const auto handOver = [&]() -> std::optional<InstanceClaim::Role> {
        if (ReopenChannel::HandOverToRunningInstance(claim.socketPath, token, deadline)
            == HandOver::Answered)
            return InstanceClaim::Role::HandedOver;
        if (QuitSignals::Received())
            return InstanceClaim::Role::Quit;
        return std::nullopt;
    };
    bool replacedLockFile = false;
    for (;;) {
        InstanceLock lock = TryLockInstance(*folder);
        switch (lock.state) {
        case InstanceLock::State::Held:
            claim.lock = std::move(lock.held);
            return claim;
        case InstanceLock::State::HeldByAnother:
            break;
        case InstanceLock::State::NotALockFile: {
            // The running copy may still hold its lock on the file that stood there before:
            // whoever answers at the socket is asked first.
            const HandOver outcome =
                ReopenChannel::HandOverToRunningInstance(claim.socketPath, token, deadline);
            if (outcome == HandOver::Answered) {
                claim.role = InstanceClaim::Role::HandedOver;
                return claim;
            }
            std::string replaceProblem;
            if (outcome == HandOver::Unreachable && !QuitSignals::Received() && !replacedLockFile
                && ReplaceLockFile(*folder, replaceProblem)) {
                replacedLockFile = true;
                continue;
            }
            if (outcome == HandOver::Unreachable && !QuitSignals::Received()) {
                qCWarning(QuorrilLog,
                          "the single-instance lock cannot be used (%s); starting Quorril again "
                          "will open another copy",
                          replaceProblem.c_str());
                // Without the lock nobody may take the socket over: there could be a live one.
                claim.socketPath.clear();
                return claim;
            }
            break;
        }
        case InstanceLock::State::Unsupported:
            // Nobody can hold the lock here, so the socket is the only sign of a running copy.
            if (const std::optional<InstanceClaim::Role> ended = handOver()) {
                claim.role = *ended;
                return claim;
            }
            qCWarning(QuorrilLog,
                      "file locks do not work in %s; two starts at the same moment may open two "
                      "copies of Quorril",
                      folder->c_str());
            return claim;
        case InstanceLock::State::Failed:
            qCWarning(QuorrilLog,
                      "cannot take the single-instance lock in %s; starting Quorril again will "
                      "open another copy",
                      folder->c_str());
            // Without the lock nobody may take the socket over: there could be a live one.
            claim.socketPath.clear();
            return claim;
        }
        // Another process holds the lock (or answers at the socket without an answer yet): the
        // running copy, or one still starting.
        const std::optional<InstanceClaim::Role> ended =
            lock.state == InstanceLock::State::HeldByAnother
                ? handOver()
                : (QuitSignals::Received() ? std::optional(InstanceClaim::Role::Quit)
                                           : std::nullopt);
        if (ended) {
            claim.role = *ended;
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
