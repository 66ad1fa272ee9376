// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>

// The one rule behind the Calculate and Clear buttons and menu items: Calculate when both fields
// hold text, Clear when either does; a blank or letters count as text.
inline void AddButtonRuleRows()
{
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("calculate");
    QTest::addColumn<bool>("clear");
    // clang-format off
    QTest::newRow("both empty") << "" << "" << false << false;
    QTest::newRow("percent only") << "15" << "" << false << true;
    QTest::newRow("value only") << "" << "200" << false << true;
    QTest::newRow("both filled") << "15" << "200" << true << true;
    QTest::newRow("a blank counts as filled") << " " << " " << true << true;
    QTest::newRow("letters count as filled") << "abc" << "x" << true << true;
    // clang-format on
}
