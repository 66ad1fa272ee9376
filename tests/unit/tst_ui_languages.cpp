// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// Which translations the user interface tries, from the locale of messages and the person's
// languages: English and C keep the source texts, otherwise the person's order counts.
#include "platform/UiLanguages.h"

#include <QtTest>

// Checks which translation languages the interface tries, through two functions:
// TranslationLanguages maps a locale of messages and a list of language tags to shipped-style
// language codes, and PreferredTranslationLanguages reads the same inputs from the environment.
// The first table calls the mapping directly with fixed inputs. The second table sets LC_ALL,
// LC_MESSAGES, LANG and LANGUAGE, calls PreferredTranslationLanguages, and restores them. Qt runs
// initTestCase before every other slot whatever its place in the class, so the German-locale check
// guards both tables.
class TestUiLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row lists the tags in the person's order. For example, in "English before a shipped
    // language", en-GB comes first, so the list is empty although German follows.
    void translationLanguages_data()
    {
        QTest::addColumn<QString>("messagesLocale");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QStringList>("expected");
        // clang-format off
        QTest::newRow("C.UTF-8 stays English whatever LANGUAGE says")
            << "C.UTF-8" << QStringList{"de", "de-Latn-DE", "de-DE"} << QStringList{};
        QTest::newRow("plain C") << "C" << QStringList{"C"} << QStringList{};
        QTest::newRow("POSIX") << "POSIX" << QStringList{"fr"} << QStringList{};
        QTest::newRow("C with a modifier") << "C@euro" << QStringList{"de"} << QStringList{};
        QTest::newRow("no locale set at all") << "" << QStringList{"de"} << QStringList{};
        QTest::newRow("American English")
            << "en_US.UTF-8" << QStringList{"en-US", "en-Latn-US", "en"} << QStringList{};
        QTest::newRow("German")
            << "de_DE.UTF-8" << QStringList{"de-DE", "de-Latn-DE", "de"} << QStringList{"de"};
        QTest::newRow("Austrian German is German")
            << "de_AT.UTF-8@euro" << QStringList{"de-AT", "de-Latn-AT", "de"} << QStringList{"de"};
        QTest::newRow("Canadian French is French")
            << "fr_CA.UTF-8" << QStringList{"fr-CA", "fr-Latn-CA", "fr"} << QStringList{"fr"};
        // A tag written with an underscore and a region, es_MX, still gives the bare code es.
        QTest::newRow("underscore tags") << "es_ES.UTF-8" << QStringList{"es_MX"} << QStringList{"es"};
        // Italian is kept first although the locale of messages is French; the tags' order
        // decides, not the locale's language.
        QTest::newRow("LANGUAGE order kept, unshipped ones too")
            << "fr_FR.UTF-8" << QStringList{"it", "it-Latn-IT", "es", "es-ES"}
            << QStringList{"it", "es"};
        QTest::newRow("English before a shipped language")
            << "de_DE.UTF-8" << QStringList{"en-GB", "en-Latn-GB", "de"} << QStringList{};
        QTest::newRow("a shipped language before English")
            << "en_GB.UTF-8" << QStringList{"es", "en-GB"} << QStringList{"es"};
        // The unreadable tag qq-QQ adds nothing, and fr after it is still taken.
        QTest::newRow("unknown tags are passed over")
            << "fr_FR.UTF-8" << QStringList{"qq-QQ", "fr"} << QStringList{"fr"};
        // A three-letter code, deu, comes back as the two-letter de.
        QTest::newRow("three-letter language code") << "de_DE.UTF-8" << QStringList{"deu"}
                                                    << QStringList{"de"};
        // clang-format on
    }

    void translationLanguages()
    {
        QFETCH(QString, messagesLocale);
        QFETCH(QStringList, uiLanguages);
        QFETCH(QStringList, expected);
        QCOMPARE(TranslationLanguages(messagesLocale, uiLanguages), expected);
    }

    // The process runs under de_DE.UTF-8, so its system locale offers German: what counts is
    // whether the locale of messages (LC_ALL, else LC_MESSAGES, else LANG) lets it through.
    void initTestCase()
    {
        // value(0) yields an empty string on an empty list, so the check fails instead of indexing
        // out of range.
        QVERIFY2(QLocale::system().uiLanguages().value(0).startsWith(u"de"),
                 "run under a German locale, or the rows below prove nothing");
    }

    void theLocaleOfMessagesDecides_data()
    {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QStringList>("expected");
        // An empty value reaches qputenv as an empty variable, so the rows expect an empty
        // variable to count as not set.
        const QByteArray none;
        const QByteArray german("de_DE.UTF-8");
        // clang-format off
        QTest::newRow("LANG alone") << none << none << german << none << QStringList{"de"};
        QTest::newRow("LC_ALL=C over LANG") << QByteArray("C") << none << german << none << QStringList{};
        QTest::newRow("LC_MESSAGES=POSIX over LANG") << none << QByteArray("POSIX") << german << none << QStringList{};
        QTest::newRow("LC_MESSAGES over LANG=C") << none << german << QByteArray("C.UTF-8") << none << QStringList{"de"};
        QTest::newRow("LANG=C.UTF-8 ignores LANGUAGE") << none << none << QByteArray("C.UTF-8") << QByteArray("de") << QStringList{};
        QTest::newRow("nothing set is C") << none << none << none << QByteArray("de") << QStringList{};
        // clang-format on
    }

    void theLocaleOfMessagesDecides()
    {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(QByteArray, language);
        QFETCH(QStringList, expected);
        // All four variables are written in every row, so nothing from the outer environment or an
        // earlier row decides the result.
        const QList<QPair<const char *, QByteArray>> variables{
            {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}, {"LANGUAGE", language}};
        QList<QPair<const char *, QByteArray>> saved;
        for (const auto &[name, value] : variables) {
            saved.append({name, qgetenv(name)});
            qputenv(name, value);
        }
        // The call is made between saving and restoring so that it sees only this row's values.
        const QStringList languages = PreferredTranslationLanguages();
        // The variables are restored before QCOMPARE, because a failing QCOMPARE returns at once
        // and would leave this row's values for the rows after it.
        for (const auto &[name, value] : saved)
            qputenv(name, value);
        QCOMPARE(languages, expected);
    }
};

QTEST_GUILESS_MAIN(TestUiLanguages)
#include "tst_ui_languages.moc"
