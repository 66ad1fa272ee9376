// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "product/CommandLine.h"

#include "product/ProductInfo.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

namespace {
// The options that QGuiApplication and QApplication read (each with its value when it takes
// one). They stay out of the help: they are Qt's, documented with Qt.
constexpr const char *kQtOptionsWithValue[] = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "qwindowicon",
    "qwindowtitle",    "display",
    "geometry",        "name",
    "session",         "style",
    "stylesheet",      "qmljsdebugger",
};
// Qt flags that take no value.
constexpr const char *kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Registering each Qt option lets the parser accept it, with its value if any, instead of
// reporting it as unknown.
void AddHidden(QCommandLineParser &parser, const char *name, bool takesValue)
{
    QCommandLineOption option(QString::fromLatin1(name));
    if (takesValue)
        option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

// Flushed at once, because the caller may exit right after printing.
void Print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
} // namespace

namespace CommandLine {

std::optional<int> Answer(int argc, const char *const *argv)
{
    // With no arguments there is nothing to answer, so the parser is skipped.
    if (argc <= 1)
        return std::nullopt;
    QStringList arguments;
    // argv[0] is included because the parser treats the first element as the program name.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    // Qt's options are single-dash words ("-platform xcb"), so single-dash words are long options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("Work out a percent of a value, and the value "
                                                    "increased or decreased by it."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const char *name : kQtOptionsWithValue)
        AddHidden(parser, name, true);
    for (const char *name : kQtFlags)
        AddHidden(parser, name, false);

    const QString program = ProductInfo::kProgramName.toLower();
    // parse() rather than process(), which would exit by itself. An unknown option or a missing
    // value, such as "-platform" with nothing after it, ends with status 2.
    if (!parser.parse(arguments)) {
        Print(stderr, program + QStringLiteral(": ") + parser.errorText()
                          + QStringLiteral(" (see %1 --help)\n").arg(program));
        return kUsageError;
    }
    // --help-all is checked by name and answered with the same text as --help.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Without an application object the parser cannot know the program's name.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), program);
        Print(stdout, text);
        return kAnswered;
    }
    if (parser.isSet(version)) {
        // The version line uses the program name as written, not the lowercased form used in
        // messages.
        Print(stdout, ProductInfo::kProgramName + QLatin1Char(' ') + ProductInfo::kVersion
                          + QLatin1Char('\n'));
        return kAnswered;
    }
    // The program takes no positional arguments. For "quorril notes.txt", "notes.txt" is named in
    // the error and the status is 2.
    if (!parser.positionalArguments().isEmpty()) {
        Print(stderr, program
                          + QStringLiteral(": unexpected argument '%1' (see %2 --help)\n")
                                .arg(parser.positionalArguments().constFirst(), program));
        return kUsageError;
    }
    // Any Qt options stay in argv, for the application object to read.
    return std::nullopt;
}

} // namespace CommandLine
