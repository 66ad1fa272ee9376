// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows speak the language of the locale they run under (isolated.sh, QUORRIL_TEST_LOCALE):
// under C.UTF-8 every text is its English source text; under a shipped language every text a
// person sees or a screen reader says is that language's translation, Qt's own context menu of
// the fields included. Numbers follow the number settings of the same locale.
#include "AppTestMain.h"
#include "TempConfigFolder.h"

#include "calc/MainWindow.h"
#include "calc/ResultLabel.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/NotifyWindow.h"
#include "menus/MenuBar1.h"
#include "product/ProductInfo.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
};

QList<Message> ReadTranslations(const QString &language)
{
    QFile file(QStringLiteral(QUORRIL_SOURCE_DIR "/data/translations/quorril_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            messages.append({context, {}, {}});
        else if (xml.name() == QLatin1String("source") && !messages.isEmpty())
            messages.last().source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && !messages.isEmpty())
            messages.last().translation = xml.readElementText();
    }
    return messages;
}

QStringList ShippedLanguages()
{
    return QStringLiteral(QUORRIL_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

// The shipped language this run is for, by the locale isolated.sh set; empty under C.UTF-8.
QString RunLanguage()
{
    const QString code = qEnvironmentVariable("LANG").left(2);
    return ShippedLanguages().contains(code) ? code : QString();
}

// A text shown with its placeholders filled in, as the program fills them.
bool Shows(const QString &shown, const QString &text)
{
    if (!text.contains(QLatin1String("%1")))
        return shown == text;
    const QStringList pieces = text.split(QStringLiteral("%1"));
    QStringList escaped;
    for (const QString &piece : pieces)
        escaped << QRegularExpression::escape(piece);
    return QRegularExpression(
               QRegularExpression::anchoredPattern(escaped.join(QStringLiteral(".+"))))
        .match(shown)
        .hasMatch();
}

struct ShownText
{
    QString where;
    QString text;
};

void AddShown(QList<ShownText> &shown, const QString &where, const QString &text)
{
    if (!text.isEmpty())
        shown.append({where, text});
}

// Everything of `window` a person reads or a screen reader says, Qt's inner widgets aside.
void AddWindowTexts(QWidget *window, QList<ShownText> &shown)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        if (widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QString name = widget->objectName().isEmpty()
                                 ? QLatin1String(widget->metaObject()->className())
                                 : widget->objectName();
        if (widget->isWindow())
            AddShown(shown, name + QStringLiteral(" title"), widget->windowTitle());
        if (const auto *label = qobject_cast<QLabel *>(widget))
            AddShown(shown, name, label->text());
        if (const auto *button = qobject_cast<QAbstractButton *>(widget))
            AddShown(shown, name, button->text());
        AddShown(shown, name + QStringLiteral(" tooltip"), widget->toolTip());
        AddShown(shown, name + QStringLiteral(" accessible name"), widget->accessibleName());
        AddShown(shown, name + QStringLiteral(" accessible description"),
                 widget->accessibleDescription());
        // The results' copy action is ours; the other widgets' actions are Qt's.
        if (qobject_cast<ResultLabel *>(widget) != nullptr) {
            QAccessibleActionInterface *actions =
                QAccessible::queryAccessibleInterface(widget)->actionInterface();
            for (const QString &action : actions->actionNames())
                AddShown(shown, name + QStringLiteral(" action ") + action,
                         actions->localizedActionDescription(action));
        }
    }
}

void AddMenuTexts(QMenuBar *bar, QList<ShownText> &shown)
{
    for (QAction *title : bar->actions()) {
        AddShown(shown, title->objectName(), title->text());
        if (title->menu() == nullptr)
            continue;
        for (QAction *item : title->menu()->actions())
            AddShown(shown, item->objectName(), item->text());
    }
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

    TempConfigFolder m_config;
    QString m_language;
    QList<Message> m_messages;

    // The texts this run must show: the translations, or under C the English sources.
    QString Expected(const Message &message) const
    {
        return m_language.isEmpty() ? message.source : message.translation;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_language = RunLanguage();
        qInfo("locale %s, shipped language %s", qPrintable(qEnvironmentVariable("LANG")),
              m_language.isEmpty() ? "none (English)" : qPrintable(m_language));
        // Under C the sources are the same in every .ts file; take the first.
        m_messages =
            ReadTranslations(m_language.isEmpty() ? ShippedLanguages().value(0) : m_language);
        QVERIFY2(m_messages.size() > 20, "the .ts file could not be read");
    }

    void cleanup() { CloseAllWindows(); }

    // The compiled translation is the one in the repository, installed at start-up.
    void everyTextTranslatesAsTheTsFileSays()
    {
        for (const Message &message : std::as_const(m_messages)) {
            QCOMPARE(QCoreApplication::translate(qPrintable(message.context),
                                                 qPrintable(message.source)),
                     Expected(message));
        }
    }

    // No English left where a translation exists, and no text that bypasses translation: every
    // text shown is a translation (or an English source under C), a number, or one of the
    // product's own names and addresses, which are never translated.
    void everyShownTextIsInTheLanguageOfTheLocale()
    {
        auto *window = MainWindow::Instance();
        Find<QLineEdit>(window, "edPercent")->setText(QStringLiteral("17.5"));
        Find<QLineEdit>(window, "edValue")->setText(QStringLiteral("119.99"));
        Calculate(window); // the results and the hint
        // The message for a missing calculator (the test's applications folders hold none), then
        // the About window.
        MenuBar1::Instance()->miLaunch->trigger();
        QVERIFY(NotifyWindow::Instance()->isVisible());
        auto *about = AboutWindow::Instance();
        about->ShowModal();

        QList<ShownText> shown;
        AddWindowTexts(window, shown);
        AddMenuTexts(window->menuBar(), shown);
        AddWindowTexts(NotifyWindow::Instance(), shown);
        AddWindowTexts(about, shown);
        QVERIFY(shown.size() > 40);

        const QStringList fixed{ProductInfo::kProgramName,
                                ProductInfo::kCopyright,
                                ProductInfo::kSupportEmail,
                                ProductInfo::kWebSite,
                                Find<ResultLabel>(window, "stAmount")->text(),
                                Find<ResultLabel>(window, "stPlus")->text(),
                                Find<ResultLabel>(window, "stMinus")->text()};
        QStringList stray;
        for (const ShownText &text : std::as_const(shown)) {
            if (fixed.contains(text.text))
                continue;
            const bool known =
                std::any_of(m_messages.cbegin(), m_messages.cend(), [&](const Message &message) {
                    return Shows(text.text, Expected(message));
                });
            if (!known)
                stray << text.where + QStringLiteral(": ") + text.text;
        }
        QVERIFY2(stray.isEmpty(), qPrintable(stray.join(u'\n')));
    }

    // The fields' context menus are Qt's: its own translation comes with ours.
    void fieldContextMenuSpeaksTheLanguageToo()
    {
        const std::unique_ptr<QMenu> menu(
            Find<QLineEdit>(MainWindow::Instance(), "edValue")->createStandardContextMenu());
        QVERIFY(!menu->actions().isEmpty());
        // "&Undo\tCtrl+Z": the text, then the shortcut.
        const QString undo = menu->actions().first()->text().section(u'\t', 0, 0);
        if (m_language.isEmpty())
            QCOMPARE(undo, QStringLiteral("&Undo"));
        else
            QVERIFY2(undo != QLatin1String("&Undo"),
                     "Qt's translations are missing (Debian: qt6-translations-l10n)");
    }

    // The numbers follow the user's number settings (here the same locale as the language):
    // German, French and Spanish separators, and English ones under C.
    void numbersFollowTheUsersNumberSettings_data()
    {
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("english");
        QTest::addColumn<QStringList>("german");
        QTest::addColumn<QStringList>("french");
        QTest::addColumn<QStringList>("spanish");
        const QString nbsp = QStringLiteral("\u00A0");
        // clang-format off
        QTest::newRow("first-run example") << "17.5" << "119.99"
            << QStringList{"= 21.00", "+ 140.99", "- 98.99"}
            << QStringList{"= 21,00", "+ 140,99", "- 98,99"}
            << QStringList{"= 21,00", "+ 140,99", "- 98,99"}
            << QStringList{"= 21,00", "+ 140,99", "- 98,99"};
        QTest::newRow("grouping in the amount only") << "10" << "12345.6"
            << QStringList{"= 1,234.56", "+ 13580.16", "- 11111.04"}
            << QStringList{"= 1.234,56", "+ 13580,16", "- 11111,04"}
            << QStringList{u"= 1" + nbsp + u"234,56", QStringLiteral("+ 13580,16"), QStringLiteral("- 11111,04")}
            << QStringList{"= 1.234,56", "+ 13580,16", "- 11111,04"};
        // German grouping is grouping only where "." groups thousands.
        QTest::newRow("German form typed") << "12,5" << "1.234,56"
            << QStringList{"= 0.15", "+ 1.39", "- 1.08"}
            << QStringList{"= 154,32", "+ 1388,88", "- 1080,24"}
            << QStringList{"= 0,15", "+ 1,39", "- 1,08"}
            << QStringList{"= 154,32", "+ 1388,88", "- 1080,24"};
        QTest::newRow("French form typed") << "20" << "1\u00A0234,56"
            << QStringList{"= 0.20", "+ 1.20", "- 0.80"}
            << QStringList{"= 0,20", "+ 1,20", "- 0,80"}
            << QStringList{"= 246,91", "+ 1481,47", "- 987,65"}
            << QStringList{"= 0,20", "+ 1,20", "- 0,80"};
        // clang-format on
    }

    void numbersFollowTheUsersNumberSettings()
    {
        QFETCH(QString, percent);
        QFETCH(QString, value);
        QFETCH(QStringList, english);
        QFETCH(QStringList, german);
        QFETCH(QStringList, french);
        QFETCH(QStringList, spanish);
        const QString language = QLocale::languageToCode(QLocale::system().language());
        const QStringList results = language == u"de"   ? german
                                    : language == u"fr" ? french
                                    : language == u"es" ? spanish
                                                        : english;
        auto *window = MainWindow::Instance();
        Find<QLineEdit>(window, "edPercent")->setText(percent);
        Find<QLineEdit>(window, "edValue")->setText(value);
        QTest::mouseClick(Find<QPushButton>(window, "btnCalc"), Qt::LeftButton);
        QCOMPARE((QStringList{Find<ResultLabel>(window, "stAmount")->text(),
                              Find<ResultLabel>(window, "stPlus")->text(),
                              Find<ResultLabel>(window, "stMinus")->text()}),
                 results);
        // The copy is the number exactly as shown.
        Q_EMIT Find<ResultLabel>(window, "stAmount")->CopyRequested();
        QCOMPARE(QGuiApplication::clipboard()->text(), results.first().mid(2));
        Q_EMIT Find<ResultLabel>(window, "stMinus")->CopyRequested();
        QCOMPARE(QGuiApplication::clipboard()->text(), results.last().mid(2));
    }
};

QUORRIL_APP_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
