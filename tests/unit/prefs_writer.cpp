// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later

// Without arguments: saves the keys "Head" and "Tail" for ever, cycling through contents of very
// different lengths, until it is killed. It says "ready" once both keys are in the file.
// With a key and a value: saves that one entry once and ends.
#include "prefs/SupPrefs.h"
#include "prefs_crash_values.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3) {
        SupPrefs::PutPref(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    const QStringList values = PrefsCrashValues();
    const QString head = QStringLiteral("Head");
    const QString tail = QStringLiteral("Tail");
    for (qsizetype round = 0;; ++round) {
        SupPrefs::PutPref(head, values[round % values.size()]);
        SupPrefs::PutPref(tail, values[(round * 5 + 1) % values.size()]);
        if (round == 0)
            std::cout << "ready" << std::endl;
    }
}
