// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for Quorril's start-up: the least a Qt Widgets program must do to show exactly
// what Quorril's first-run window shows. The same menus and items with their shortcuts, the same
// ten controls at the same places, the first-run texts in the fields and the three results, the
// hint at its smaller size in green and the results in blue; nothing of Quorril's own work
// (preferences, the reopen channel, signals, the calculation). The ratio of the two start-ups is
// then the cost of that work alone.
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {
constexpr QSize kContentSize(373, 149);

void AddMenus(QMenuBar *bar)
{
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Quit"), QKeySequence(QStringLiteral("Ctrl+Q")), qApp,
                    &QApplication::quit);
    file->addAction(QStringLiteral("About"));
    file->addAction(QStringLiteral("Calculate"));
    file->addAction(QStringLiteral("Clear"));
    file->addSeparator();
    file->addAction(QStringLiteral("Launch Calculator app"),
                    QKeySequence(QStringLiteral("Ctrl+L")));

    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z")));
    edit->addSeparator();
    edit->addAction(QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")));
    edit->addAction(QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")));
    edit->addAction(QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")));
    edit->addAction(QStringLiteral("&Delete"));
    edit->addSeparator();
    edit->addAction(QStringLiteral("Select &All"), QKeySequence(QStringLiteral("Ctrl+A")));

    QMenu *help = bar->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("User manual"));
}

QLabel *AddLabel(QWidget *content, const QString &text, const QRect &place,
                 Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *label = new QLabel(text, content);
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void AddControls(QWidget *content)
{
    AddLabel(content, QStringLiteral("% of"), {127, 14, 36, 20});
    (new QLineEdit(QStringLiteral("17.5"), content))->setGeometry(71, 13, 50, 22);
    (new QLineEdit(QStringLiteral("119.99"), content))->setGeometry(162, 13, 89, 22);
    const QColor resultBlue(0x00, 0x40, 0x80);
    SetTextColour(AddLabel(content, QStringLiteral("+ 140.99"), {234, 76, 119, 20}, Qt::AlignRight),
                  resultBlue);
    SetTextColour(AddLabel(content, QStringLiteral("- 98.99"), {234, 108, 119, 20}, Qt::AlignRight),
                  resultBlue);
    (new QPushButton(QStringLiteral("Calculate"), content))->setGeometry(263, 14, 90, 20);
    (new QPushButton(QStringLiteral("Clear"), content))->setGeometry(20, 108, 59, 20);
    SetTextColour(AddLabel(content, QStringLiteral("= 21.00"), {234, 44, 119, 20}, Qt::AlignRight),
                  resultBlue);
    AddLabel(content, QStringLiteral("What is"), {20, 13, 47, 20});

    QLabel *hint = AddLabel(content, QStringLiteral("Click on a result to copy to clipboard:"),
                            {20, 44, 208, 17});
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hint->setWordWrap(true);
    QFont hintFont = hint->font();
    hintFont.setPointSizeF(hintFont.pointSizeF() * 11.0 / 13.0);
    hint->setFont(hintFont);
    SetTextColour(hint, QColor(0x00, 0x80, 0x00));
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quorril"));
    AddMenus(window.menuBar());
    auto *content = new QWidget(&window);
    content->setFixedSize(kContentSize);
    AddControls(content);
    window.setCentralWidget(content);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return app.exec();
}
