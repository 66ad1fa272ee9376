// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include "platform/UiLanguages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

bool Install(const QString &fileName, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(fileName, folder))
        return false;
    QCoreApplication::installTranslator(translator.release());
    return true;
}

} // namespace

QString InstallTranslations()
{
    for (const QString &language : PreferredTranslationLanguages()) {
        // Our translations are compiled into the program (see src/ui/CMakeLists.txt).
        if (!Install(QStringLiteral("quorril_") + language, QStringLiteral(":/i18n")))
            continue;
        // The fields' context menus are Qt's; without its translation they stay English.
        Install(QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return language;
    }
    return QString();
}
