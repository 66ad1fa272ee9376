// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes as the preferences file. Beyond surviving them, the store must keep its
// promises on any file: reading changes nothing, a stored value reads back whole, and storing
// one key leaves what every other key reads unchanged.
#include "prefs/SupPrefs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace {

QString g_prefsFile;

void Check(bool condition, const char *promise)
{
    if (!condition) {
        std::cerr << "broken promise: " << promise << std::endl;
        std::abort();
    }
}

QByteArray ReadFile()
{
    QFile file(g_prefsFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keys as callers use them: not empty, without "=" or a line break.
bool IsKey(const QString &key)
{
    return !key.isEmpty() && !key.contains(u'=') && !key.contains(u'\n') && !key.contains(u'\r');
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    // Qt gets a copy of the arguments: it may take out the ones it knows, and libFuzzer still
    // has to read its own.
    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    static QCoreApplication app(qtArgc, qtArgv);
    // Every store syncs the file to disk; in memory that costs next to nothing, so the fuzzer
    // gets through far more inputs.
    const QString shm = QStringLiteral("/dev/shm");
    static QTemporaryDir config((QFileInfo(shm).isWritable() ? shm : QDir::tempPath())
                                + QStringLiteral("/fuzz_prefs-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QDir().mkpath(config.path() + QStringLiteral("/Larkspan"));
    g_prefsFile = config.path() + QStringLiteral("/Larkspan/")
                  + QFileInfo(app.applicationFilePath()).fileName() + QStringLiteral(".prefs");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    {
        QFile file(g_prefsFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 0;
    }

    QStringList keys{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("What"),
                     QStringLiteral("Value")};
    // The first line's key lets the fuzzer reach keys of its own making.
    const QString ownKey = QString::fromUtf8(bytes.left(bytes.indexOf('\n')).split('=').first());
    if (IsKey(ownKey))
        keys << ownKey;

    QStringList before;
    for (const QString &key : keys)
        before << SupPrefs::GetPref(key);
    Check(ReadFile() == bytes, "reading leaves the file as it was");
    Check(!SupPrefs::PrefFileName().isEmpty(), "an existing file has a name");

    const qsizetype chosen = static_cast<qsizetype>(size % static_cast<size_t>(keys.size()));
    QString value = QString::fromUtf8(bytes.sliced(bytes.size() / 2, qMin(bytes.size() / 2, 24)));
    value.remove(u'\n');
    value.remove(u'\r');
    SupPrefs::PutPref(keys[chosen], value);

    Check(SupPrefs::GetPref(keys[chosen]) == value, "a stored value reads back whole");
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i] != keys[chosen])
            Check(SupPrefs::GetPref(keys[i]) == before[i], "other keys keep their values");
    }
    return 0;
}
