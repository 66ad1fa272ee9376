// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

// A plain-text label that stands for a link. The keyboard reaches it with Tab and opens it with
// Return, Enter or Space; a screen reader finds it as a link with a "Press" action. Both ask for
// the link to be opened through Activated(), and so does a press of the left mouse button: the
// link opens at the press itself, not at the release.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);

Q_SIGNALS:
    void Activated();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
