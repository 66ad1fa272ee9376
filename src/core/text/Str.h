// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The shortest text that reads back to the same double: "17.5", "119.99".
QString Str(double x);
// Plain digits with a leading "-": "-1", "533".
QString Str(int n);
