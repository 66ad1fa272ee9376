// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UiLanguages.h"

#include <QLocale>

namespace {

// Takes the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty; an empty one is
// passed over as if it were unset.
QString MessagesLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    // With none of them set the result is empty, which IsCLocale takes for the C locale.
    return QString();
}

// No locale at all is the C locale too.
bool IsCLocale(const QString &name)
{
    // Drops the codeset and the modifier, so "C.UTF-8" and "POSIX@euro" give "C" and "POSIX",
    // while "de_DE.UTF-8" gives "de_DE", which is not C.
    const QString language = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return language.isEmpty() || language == QLatin1String("C")
           || language == QLatin1String("POSIX");
}

} // namespace

QStringList TranslationLanguages(const QString &messagesLocale, const QStringList &uiLanguages)
{
    if (IsCLocale(messagesLocale))
        return {};
    QStringList codes;
    for (const QString &tag : uiLanguages) {
        // "de-Latn-DE", "de_DE", "deu": the language is the first subtag.
        const QString subtag = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        // An empty tag, or one for C or POSIX, ends the list just as English does.
        if (IsCLocale(subtag))
            break;
        const QLocale::Language language = QLocale::codeToLanguage(subtag);
        // English ends the list: any language after it ranks below the texts as written.
        if (language == QLocale::English)
            break;
        // An unknown code is skipped, not taken as the end.
        if (language == QLocale::AnyLanguage || language == QLocale::C)
            continue;
        // The round trip through QLocale::Language normalises the code: "deu" and "de" both give
        // "de".
        const QString code = QLocale::languageToCode(language);
        // "de-DE" followed by "de-AT" yields "de" once, in its first place.
        if (!codes.contains(code))
            codes << code;
    }
    return codes;
}

QStringList PreferredTranslationLanguages()
{
    const QString messagesLocale = MessagesLocale();
    if (IsCLocale(messagesLocale))
        return {};
    return TranslationLanguages(messagesLocale, QLocale::system().uiLanguages());
}
