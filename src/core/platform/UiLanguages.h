// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Which translations of the user interface to try, as language codes ("de", "fr") in the
// person's order of preference. The texts are written in English, so an empty list means no
// translation is wanted at all: English comes first among the person's languages, or the locale
// of messages is C or POSIX. As with gettext, the LANGUAGE list counts only when that locale is
// not C, so LANG=C.UTF-8 always gives the English texts.
//
// messagesLocale: the locale that decides the language of messages (LC_ALL, else LC_MESSAGES,
// else LANG); uiLanguages: the person's languages as BCP 47 tags, most preferred first
// (QLocale::uiLanguages()).
QStringList TranslationLanguages(const QString &messagesLocale, const QStringList &uiLanguages);

// TranslationLanguages() for the running process: its environment and the system locale, which
// is not even asked when the locale of messages is C.
QStringList PreferredTranslationLanguages();
