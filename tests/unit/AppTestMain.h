// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/App.h"
#include "app/Startup.h"

#include <QCoreApplication>
#include <QTest>

// Like QTEST_MAIN, but with the program's own application object, given its version data and
// menu bar exactly as start-up does.
#define QUORRIL_APP_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        class App app(argc, argv);                                                                 \
        Startup::NewAppInstance(app);                                                              \
        TestObject testObject;                                                                     \
        return QTest::qExec(&testObject, argc, argv);                                              \
    }

// Windows close with WA_DeleteOnClose; let the deletions happen before the next check.
inline void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
