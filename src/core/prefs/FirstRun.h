// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// On the very first start (no preferences file yet) stores the window's "no position" marks and a
// worked example, so the first window opens centred with 17.5 % of 119.99 calculated. An existing
// file is never reset, even when keys are missing.
void StoreFirstRunDefaults();
