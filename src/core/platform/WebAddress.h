// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// The URL to open for an address as the program writes it: a web address without a scheme
// ("www.larkspan.com/...") becomes https, since Qt would hand the bare text to xdg-open, which
// takes it for a file name. "mailto:" and addresses with a scheme stay as they are.
QUrl WebAddress(const QString &address);
