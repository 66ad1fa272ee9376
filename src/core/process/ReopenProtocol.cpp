// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/ReopenProtocol.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <cstdlib>

namespace {
constexpr std::string_view kReopenWord = "reopen";
constexpr std::size_t kMaxTokenBytes = 400;

// One word of 1 to 400 visible ASCII bytes with no space, so a token can neither split nor end the
// request line.
bool IsTokenWord(std::string_view token)
{
    return !token.empty() && token.size() <= kMaxTokenBytes
           && std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7F; });
}
} // namespace

std::string LauncherActivationToken()
{
    // XDG_ACTIVATION_TOKEN is tried first; an unfit value falls through to DESKTOP_STARTUP_ID.
    for (const char *variable : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        const char *value = std::getenv(variable);
        if (value != nullptr && IsTokenWord(value))
            return value;
    }
    return {};
}

std::string ReopenRequestLine(std::string_view activationToken)
{
    std::string line(kReopenWord);
    // An unfit token is left out, giving plain "reopen\n".
    if (IsTokenWord(activationToken)) {
        line += ' ';
        line += activationToken;
    }
    return line + '\n';
}

std::optional<ReopenRequest> ParseReopenRequest(QByteArrayView line)
{
    const QList<QByteArray> words = line.toByteArray().trimmed().split(' ');
    // Splitting at single spaces makes "reopen  t" three words, which is refused; an empty line
    // still yields one empty word.
    if (words.size() > 2 || words[0] != QByteArrayView(kReopenWord))
        return std::nullopt;
    ReopenRequest request;
    // A bad token keeps the request, only without a token.
    if (words.size() == 2 && IsTokenWord(std::string_view(words[1].constData(), words[1].size())))
        request.activationToken = QString::fromLatin1(words[1]);
    return request;
}
