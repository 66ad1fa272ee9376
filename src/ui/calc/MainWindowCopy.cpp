// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// A press on a result puts its number on the clipboard.
#include "calc/MainWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

namespace {
// A result reads "<sign piece> <number>", the sign piece being one of "=", "+" and "-". The copy is
// the number exactly as shown, its own minus sign included ("- -5.00" copies "-5.00").
QString NumberPiece(const QString &resultText)
{
    const QString text = resultText.trimmed();
    if (text.size() >= 2 && QStringView(u"=+-").contains(text.front()) && text.at(1) == u' ')
        return text.mid(2).trimmed();
    return text;
}
} // namespace

void MainWindow::CopyTo(const QString &labelText)
{
    const QString number = NumberPiece(labelText);
    if (number.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(number);
}

bool MainWindow::stAmount_MouseDown(QLabel *label, int /*x*/, int /*y*/)
{
    CopyTo(label->text());
    return false;
}

bool MainWindow::stPlus_MouseDown(QLabel *label, int /*x*/, int /*y*/)
{
    CopyTo(label->text());
    return false;
}

bool MainWindow::stMinus_MouseDown(QLabel *label, int /*x*/, int /*y*/)
{
    CopyTo(label->text());
    return false;
}
