// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Shows the user interface in the person's language: installs the first of Quorril's
// translations (built into the program) that matches their languages, with Qt's own translation
// of its standard texts when the system has it. Must run before any window or menu is made, as
// texts are translated when they are set. English, C and POSIX cost nothing: no file is opened.
// Returns the language code installed ("de"), or an empty text when the English texts stay.
QString InstallTranslations();
