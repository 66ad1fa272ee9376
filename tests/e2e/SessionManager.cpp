// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
//
// session_manager: a minimal X session manager (XSMP over ICE), for the logout test. It prints
// "SESSION_MANAGER=<address>" for the program under test and "registered" when a client
// registers. When a line "logout" arrives on its standard input it asks the client to save as at
// a logout (SaveYourself: save type both, shutdown, no interaction) and prints "saved <1|0>" once
// the client reports it is done; then it cancels the logout (ShutdownCancelled), as a person who
// thinks better of it does, and prints "cancelled". It ends after 30 s or when the client goes.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
bool g_clientGone = false;
SmsConn g_client = nullptr;

void Say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

Status RegisterClient(SmsConn connection, SmPointer, char *)
{
    SmsRegisterClientReply(connection, SmsGenerateClientID(connection));
    g_client = connection;
    Say("registered");
    return 1;
}

void SaveYourselfDone(SmsConn connection, SmPointer, Bool success)
{
    std::printf("saved %d\n", success ? 1 : 0);
    std::fflush(stdout);
    SmsShutdownCancelled(connection);
    Say("cancelled");
}

void CloseConnection(SmsConn connection, SmPointer, int count, char **reasons)
{
    SmFreeReasons(count, reasons);
    SmsCleanUp(connection);
    g_clientGone = true;
}

void InteractRequest(SmsConn, SmPointer, int) {}
void InteractDone(SmsConn, SmPointer, Bool) {}
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void Phase2Request(SmsConn connection, SmPointer)
{
    SmsSaveYourselfPhase2(connection);
}
void SetProperties(SmsConn, SmPointer, int count, SmProp **properties)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}
void DeleteProperties(SmsConn, SmPointer, int count, char **names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}
void GetProperties(SmsConn connection, SmPointer)
{
    SmsReturnProperties(connection, 0, nullptr);
}

Status NewClient(SmsConn, SmPointer, unsigned long *mask, SmsCallbacks *callbacks, char **)
{
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
            | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask
            | SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask
            | SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = InteractDone;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = Phase2Request;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    return 1;
}

// The test's client runs as the same user on the same machine; no authentication data exist.
Bool AcceptHost(char *)
{
    return True;
}
} // namespace

int main()
{
    char error[256] = {};
    // ICE's local sockets live there; a bare system may not have the folder yet.
    ::mkdir("/tmp/.ICE-unix", 01777);
    if (!SmsInitialize("Quorril tests", "1", NewClient, nullptr, AcceptHost, sizeof(error),
                       error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj *listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof(error), error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    for (int i = 0; i < count; ++i)
        IceSetHostBasedAuthProc(listeners[i], AcceptHost);
    char *address = IceComposeNetworkIdList(count, listeners);
    std::printf("SESSION_MANAGER=%s\n", address);
    std::fflush(stdout);

    std::vector<IceConn> connections;
    for (int tick = 0; tick < 300 && !g_clientGone; ++tick) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (g_client != nullptr && ::poll(&input, 1, 0) > 0) {
            char line[64] = {};
            if (std::fgets(line, sizeof(line), stdin) != nullptr
                && std::string_view(line).starts_with("logout"))
                SmsSaveYourself(g_client, SmSaveBoth, True, SmInteractStyleNone, False);
        }
        std::vector<pollfd> watched;
        for (int i = 0; i < count; ++i)
            watched.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        for (IceConn connection : connections)
            watched.push_back({IceConnectionNumber(connection), POLLIN, 0});
        if (::poll(watched.data(), watched.size(), 100) <= 0)
            continue;
        for (int i = 0; i < count; ++i) {
            if (watched[i].revents & POLLIN) {
                IceAcceptStatus status;
                if (IceConn accepted = IceAcceptConnection(listeners[i], &status))
                    connections.push_back(accepted);
            }
        }
        for (std::size_t i = 0; i < connections.size(); ++i) {
            if (watched[count + i].revents & (POLLIN | POLLHUP)) {
                if (IceProcessMessages(connections[i], nullptr, nullptr)
                    == IceProcessMessagesIOError) {
                    IceCloseConnection(connections[i]);
                    connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(i));
                    g_clientGone = true;
                    break;
                }
            }
        }
    }
    return 0;
}
