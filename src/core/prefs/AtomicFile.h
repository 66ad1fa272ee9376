// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// Reading and replacing a small file whole, so that no reader ever sees part of a write and no
// failure, crash or power cut ever leaves less than the old file or the new one.
namespace AtomicFile {

struct ReadResult
{
    enum class Outcome
    {
        Read,
        Missing,
        Unusable
    };
    Outcome outcome = Outcome::Missing;
    QByteArray content;
    // Why the file could not be read, when it is unusable.
    QString problem;
};

// Calls `visit` with each line of the regular file at `path` (without its "\n"; a last line
// without one counts too) and the line's full length in bytes, reading a piece at a time: a line
// longer than `longestLine` bytes is passed cut to that many, so a huge line never sits in memory
// whole. `content` stays empty; the outcome and the problem are as for Read.
ReadResult ReadLines(const QString &path, qsizetype longestLine,
                     const std::function<void(QByteArrayView line, qsizetype length)> &visit);

// The content of the regular file at `path`. Whatever else stands there (a folder, a pipe, a
// device) is seen for what it is on the open descriptor and left alone, and nothing at the path
// can block the call.
ReadResult Read(const QString &path);

// Puts `content` in place of the file at `path` (see FindWritePlace for where that may be): a
// temporary file beside it is written, synced, renamed over it, and the folder is synced, so
// the new content survives a power cut once this returns. Temporary files of the same name
// that an interrupted earlier write left behind are removed. Empty when it worked; otherwise
// why not, and the old file is as it was.
QString Replace(const QString &path, QByteArrayView content);

} // namespace AtomicFile
