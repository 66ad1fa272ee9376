// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/SupPrefs.h"

#include "prefs/AtomicFile.h"

#include "product/Log.h"
#include "product/ProductInfo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

// The file is handled as bytes: only the key of each line is compared (with the UTF-8 form of the
// caller's key) and only the value that is asked for is decoded. Every line the call does not
// change is written back exactly as it was read, whatever its bytes, apart from its line end:
// any "\r" before the "\n" counts as line end (files edited on Windows), and every line is
// written with a single "\n". A line thus reads the same before and after a rewrite.
namespace {

constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");

// The file's path, named after the program's executable. Reading never makes the folder; only a
// write does.
std::optional<QString> FindPrefFile()
{
    const QString configFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (configFolder.isEmpty())
        return std::nullopt;
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return configFolder + u'/' + ProductInfo::kOrganisation + u'/' + program
           + QStringLiteral(".prefs");
}

// Calls `visit(line)` for each line, without its line end, until it returns true. A final line
// without a line end still counts; the empty piece after the last "\n" does not. A byte order
// mark in front of the first line (files saved by some editors) is not part of that line.
template <typename Visitor> void ForEachLine(QByteArrayView content, Visitor visit)
{
    qsizetype start = content.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0;
    while (start < content.size()) {
        const qsizetype newline = content.indexOf('\n', start);
        const qsizetype end = newline < 0 ? content.size() : newline;
        QByteArrayView line = content.sliced(start, end - start);
        while (line.endsWith('\r'))
            line.chop(1);
        if (visit(line))
            return;
        start = end + 1;
    }
}

// A line's key is the text before its first "=", or the whole line when it has none (a blank
// line thus has the empty key, which no caller uses).
bool LineHasKey(QByteArrayView line, QByteArrayView key)
{
    const qsizetype separator = line.indexOf('=');
    return (separator < 0 ? line : line.first(separator)) == key;
}

// The value of a line whose key matched: everything after the first "=", so a value may itself
// hold "=". A line without "=" has no value.
QByteArrayView LineValue(QByteArrayView line)
{
    const qsizetype separator = line.indexOf('=');
    return separator < 0 ? QByteArrayView() : line.sliced(separator + 1);
}

// The text of a value. Unlike QString::fromUtf8, it keeps a leading U+FEFF, which is part of
// the value as stored; bytes that are not UTF-8 become U+FFFD.
// A line break in a value (a field can hold one after a paste) would split its line and leave the
// rest as a line of its own; each becomes a blank so an entry always stays one line.
QByteArray OnOneLine(QByteArray value)
{
    return value.replace('\r', ' ').replace('\n', ' ');
}

QString DecodeValue(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                     | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// A failed save is said once: a save is tried again a second after each change, and a cause
// that lasts (a pipe or a folder at the file's path, a full disk) would otherwise fill the log.
// The next success, or another cause, is news again.
QString &LastReportedFailure()
{
    static QString lastReported;
    return lastReported;
}

void ReportSaveFailure(const QString &path, const QString &reason)
{
    const QString message = path + QStringLiteral(" (") + reason + u')';
    if (message == LastReportedFailure())
        return;
    LastReportedFailure() = message;
    // No window for this: the person can do nothing about it there, and the old file is intact.
    qCWarning(QuorrilLog, "the preferences could not be saved: %s", qUtf8Printable(message));
}

void ReportSaveSuccess()
{
    LastReportedFailure().clear();
}

// Replaces the file in one step (AtomicFile): any failure on the way (a full disk or a quota at
// any size of file, an I/O error when the data reach the disk, a failed rename) leaves the old
// file as it was. The byte order mark stays when the file had one; it is also added when the
// first line itself begins with U+FEFF, which reading would otherwise take for the mark.
void WritePrefFile(const QString &path, QByteArray content, bool hadBom)
{
    if (hadBom || content.startsWith(kUtf8Bom))
        content.prepend(kUtf8Bom);
    const QString problem = AtomicFile::Replace(path, content);
    if (problem.isEmpty())
        ReportSaveSuccess();
    else
        ReportSaveFailure(path, problem);
}

} // namespace

namespace SupPrefs {

QString GetPref(const QString &key)
{
    return GetPrefs({key}).constFirst();
}

QStringList GetPrefs(const QStringList &keys, qsizetype longestValue)
{
    QStringList values(keys.size());
    const std::optional<QString> path = FindPrefFile();
    if (!path)
        return values;
    QList<QByteArray> wanted;
    qsizetype longestKey = 0;
    for (const QString &key : keys) {
        wanted.append(key.toUtf8());
        longestKey = std::max(longestKey, wanted.constLast().size());
    }
    QList<bool> found(keys.size(), false);
    // The line as far as any wanted key and its longest value reach, with a line end to spare.
    const qsizetype longestLine =
        longestKey + 1 + std::min(longestValue, kNoLimit - longestKey - 8) + kUtf8Bom.size() + 2;
    bool first = true;
    AtomicFile::ReadLines(*path, longestLine, [&](QByteArrayView line, qsizetype length) {
        if (first && line.startsWith(kUtf8Bom)) {
            line = line.sliced(kUtf8Bom.size());
            length -= kUtf8Bom.size();
        }
        first = false;
        const bool whole = line.size() == length;
        while (whole && line.endsWith('\r'))
            line.chop(1);
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (found[i] || !LineHasKey(line, wanted[i]))
                continue;
            found[i] = true;
            if (whole && LineValue(line).size() <= longestValue)
                values[i] = DecodeValue(LineValue(line));
            else
                qCWarning(QuorrilLog, "the stored %s is longer than %lld bytes; it is left out",
                          qUtf8Printable(keys[i]), qlonglong(longestValue));
        }
    });
    return values;
}

void PutPref(const QString &key, const QString &value)
{
    PutPrefs({{key, value}});
}

void PutPrefs(const Entries &entries)
{
    const std::optional<QString> path = FindPrefFile();
    if (!path || entries.isEmpty())
        return;
    QList<QByteArray> keys;
    QList<QByteArray> lines;
    for (const auto &[key, value] : entries) {
        keys.append(key.toUtf8());
        lines.append(keys.constLast() + '=' + OnOneLine(value.toUtf8()));
    }
    const AtomicFile::ReadResult file = AtomicFile::Read(*path);
    if (file.outcome == AtomicFile::ReadResult::Outcome::Missing) {
        WritePrefFile(*path, lines.join('\n') + '\n', false);
        return;
    }
    // What cannot be read cannot be rewritten without losing the lines this call does not set.
    if (file.outcome == AtomicFile::ReadResult::Outcome::Unusable) {
        ReportSaveFailure(*path, file.problem);
        return;
    }
    const QByteArray &content = file.content;

    QByteArray rewritten;
    rewritten.reserve(content.size() + lines.join().size() + 2 * lines.size());
    QList<bool> stored(keys.size(), false);
    bool changed = false;
    ForEachLine(content, [&](QByteArrayView line) {
        const qsizetype entry = [&] {
            for (qsizetype i = 0; i < keys.size(); ++i) {
                if (!stored[i] && LineHasKey(line, keys[i]))
                    return i;
            }
            return qsizetype(-1);
        }();
        if (entry < 0) {
            rewritten += line;
        } else {
            rewritten += lines[entry];
            stored[entry] = true;
            changed = changed || line != lines[entry];
        }
        rewritten += '\n';
        return false;
    });
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (!stored[i]) {
            rewritten += lines[i] + '\n';
            changed = true;
        }
    }
    if (changed)
        WritePrefFile(*path, rewritten, content.startsWith(kUtf8Bom));
}

QString PrefFileName()
{
    const std::optional<QString> path = FindPrefFile();
    if (!path || !QFileInfo::exists(*path))
        return {};
    return QDir::toNativeSeparators(*path);
}

} // namespace SupPrefs
