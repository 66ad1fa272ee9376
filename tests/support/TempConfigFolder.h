// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points the preferences at a fresh temporary folder (XDG_CONFIG_HOME) while it lives, and puts
// the previous setting back afterwards. The config folder is a child of the temporary root, so a
// test may also take away the folder itself or its parent's permissions.
class TempConfigFolder
{
public:
    TempConfigFolder();
    ~TempConfigFolder();
    TempConfigFolder(const TempConfigFolder &) = delete;
    TempConfigFolder &operator=(const TempConfigFolder &) = delete;

    QString Root() const { return m_root.path(); }
    // XDG_CONFIG_HOME.
    QString Path() const;
    // The folder that holds the preferences file.
    QString PrefsFolder() const;
    // The preferences file of this test program (the program's name gives the file its name).
    QString PrefsFile() const;

    // Writes the preferences file as a person's editor would; true when all of it was written.
    bool WritePrefs(const QByteArray &content) const;
    // The preferences file's bytes, or nothing when it cannot be read.
    QByteArray ReadPrefs() const;

private:
    QTemporaryDir m_root;
    bool m_hadPrevious;
    QByteArray m_previous;
};
