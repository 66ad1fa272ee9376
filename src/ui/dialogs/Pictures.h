// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

// The two pictures that ship in the resources. Each is read once, on first use, and kept for the
// run; a picture that cannot be read yields a null pixmap and is read again on the next call. On a
// high-density display the @2x drawing is used, so the 48-point picture stays sharp.

// The alert sign of the message window ("002.png").
QPixmap alert48();

// The program's icon in the About window ("Icon-48.png").
QPixmap App48();

// Drops both kept pictures, so the next call reads them again. It runs when the application object
// goes away; tests also use it to stage a failed read followed by a good one within one run.
void ForgetPictures();
