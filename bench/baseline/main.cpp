// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for Quorril's start-up: the least a Qt Widgets program with the same window can
// do. One main window of the same content size, a menu bar with three short menus, two fields, a
// button and three labels at the calculator's positions, so both programs paint the same amount.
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

    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("Undo"), QKeySequence(QKeySequence::Undo));
    edit->addAction(QStringLiteral("Cut"), QKeySequence(QKeySequence::Cut));
    edit->addAction(QStringLiteral("Copy"), QKeySequence(QKeySequence::Copy));
    edit->addAction(QStringLiteral("Paste"), QKeySequence(QKeySequence::Paste));

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("User manual"));
}

void AddControls(QWidget *content)
{
    (new QLabel(QStringLiteral("What is"), content))->setGeometry(20, 13, 47, 20);
    (new QLineEdit(QStringLiteral("17.5"), content))->setGeometry(71, 13, 50, 22);
    (new QLabel(QStringLiteral("% of"), content))->setGeometry(127, 14, 36, 20);
    (new QLineEdit(QStringLiteral("119.99"), content))->setGeometry(162, 13, 89, 22);
    (new QPushButton(QStringLiteral("Calculate"), content))->setGeometry(263, 14, 90, 20);
    auto *amount = new QLabel(QStringLiteral("= 21.00"), content);
    amount->setGeometry(234, 44, 119, 20);
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    AddMenus(window.menuBar());
    auto *content = new QWidget(&window);
    content->setFixedSize(kContentSize);
    AddControls(content);
    window.setCentralWidget(content);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return app.exec();
}
