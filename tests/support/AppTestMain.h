// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FindControl.h"
#include "app/App.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// Runs a test object with the program's own application object, which speaks the person's
// language and owns the menu bar exactly as at start-up.
template <class TestObject> int RunAppTest(int argc, char **argv)
{
    App app(argc, argv);
    TestObject testObject;
    return QTest::qExec(&testObject, argc, argv);
}

// Like QTEST_MAIN, with the program's own application object.
#define QUORRIL_APP_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        return RunAppTest<TestObject>(argc, argv);                                                 \
    }

// Calculates as a person does at the keyboard: Return in the value field, which calculates
// whatever the fields hold.
inline void Calculate(QWidget *window)
{
    QTest::keyClick(Find<QLineEdit>(window, "edValue"), Qt::Key_Return);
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
