// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempConfigFolder.h"

#include "product/ProductInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr char kConfigHome[] = "XDG_CONFIG_HOME";
}

// Records whether the variable was set at all, not just its value, so an unset variable is unset
// again afterwards rather than left empty.
TempConfigFolder::TempConfigFolder()
    : m_hadPrevious(qEnvironmentVariableIsSet(kConfigHome)), m_previous(qgetenv(kConfigHome))
{
    // The config folder is only named here; WritePrefs creates it on demand.
    qputenv(kConfigHome, QFile::encodeName(Path()));
}

TempConfigFolder::~TempConfigFolder()
{
    if (m_hadPrevious)
        qputenv(kConfigHome, m_previous);
    else
        qunsetenv(kConfigHome);
}

QString TempConfigFolder::Path() const
{
    return Root() + QStringLiteral("/config");
}

QString TempConfigFolder::PrefsFolder() const
{
    return Path() + u'/' + ProductInfo::kOrganisation;
}

QString TempConfigFolder::PrefsFile() const
{
    // The file takes its name from the running binary, so a binary named tst_prefs reads and
    // writes tst_prefs.prefs.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return PrefsFolder() + u'/' + program + QStringLiteral(".prefs");
}

bool TempConfigFolder::WritePrefs(const QByteArray &content) const
{
    // The result of mkpath is not checked; a missing folder shows up as the open below failing.
    QDir().mkpath(PrefsFolder());
    QFile file(PrefsFile());
    // A short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray TempConfigFolder::ReadPrefs() const
{
    QFile file(PrefsFile());
    // A missing or unreadable file gives the same empty bytes as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
