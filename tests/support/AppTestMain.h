// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/App.h"
#include "app/Startup.h"
#include "app/Translations.h"

#include <QApplication>
#include <QTest>

// Runs a test object with the program's own application object, given its translation, version
// data and menu bar exactly as start-up does.
template <class TestObject> int RunAppTest(int argc, char **argv)
{
    class App app(argc, argv);
    InstallTranslations();
    Startup::NewAppInstance(app);
    TestObject testObject;
    return QTest::qExec(&testObject, argc, argv);
}

// Like QTEST_MAIN, with the program's own application object.
#define QUORRIL_APP_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        return RunAppTest<TestObject>(argc, argv);                                                 \
    }

// Windows close with WA_DeleteOnClose and are deleted by the event loop; lets those deletions
// happen before the next check.
inline void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes every window through its normal close handling and lets it go.
inline void CloseAllWindows()
{
    QApplication::closeAllWindows();
    FlushDeletes();
}
