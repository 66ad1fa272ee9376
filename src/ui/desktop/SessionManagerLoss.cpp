// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/SessionManagerLoss.h"

#include "product/Log.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace {
// libICE's own types, as far as they are used here; its headers are a development package the
// program need not build with.
using IceConn = struct IceConnOpaque *;
using IceIOErrorHandler = void (*)(IceConn);
using SetIOErrorHandler = IceIOErrorHandler (*)(IceIOErrorHandler);
using ConnectionNumber = int (*)(IceConn);

ConnectionNumber g_connectionNumber = nullptr;
std::function<void()> *g_onLoss = nullptr;

// A descriptor that never becomes readable: the read end of a pipe whose write end stays open.
int SilentDescriptor()
{
    static int silent = [] {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return -1;
        return ends[0];
    }();
    return silent;
}

void OnIceIOError(IceConn connection)
{
    // Qt watches the connection's descriptor and would be woken for ever by its end of file:
    // the descriptor is made to point at one that stays silent.
    const int fd = g_connectionNumber(connection);
    const int silent = SilentDescriptor();
    if (fd >= 0 && silent >= 0)
        ::dup3(silent, fd, O_CLOEXEC);
    if (g_onLoss != nullptr && *g_onLoss) {
        qCWarning(QuorrilLog, "lost the session manager; Quorril goes on without it");
        const std::function<void()> onLoss = std::exchange(*g_onLoss, nullptr);
        onLoss();
    }
}
} // namespace

void SurviveSessionManagerLoss(std::function<void()> onLoss)
{
    void *ice = ::dlopen("libICE.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (ice == nullptr)
        return;
    const auto setHandler =
        reinterpret_cast<SetIOErrorHandler>(::dlsym(ice, "IceSetIOErrorHandler"));
    g_connectionNumber = reinterpret_cast<ConnectionNumber>(::dlsym(ice, "IceConnectionNumber"));
    if (setHandler == nullptr || g_connectionNumber == nullptr)
        return;
    static std::function<void()> kept;
    kept = std::move(onLoss);
    g_onLoss = &kept;
    setHandler(OnIceIOError);
}
