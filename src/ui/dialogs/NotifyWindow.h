// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/OneShotDialog.h"

class QKeyEvent;
class QLabel;
class QPushButton;

// The message window: an alert sign, the message and an OK button. It is application-modal but
// shown without blocking the caller, and OK (or Return, OK being the default button) is the only
// way to dismiss it. Each window is deleted when it closes.
class NotifyWindow : public OneShotDialog
{
    Q_OBJECT
public:
    explicit NotifyWindow(QWidget *parent = nullptr);

    // The message window that is open now, or a new one (not yet shown) when none is.
    static NotifyWindow *Instance();

    // Shows `message` with the alert sign, modally, and returns at once. A window that is already
    // open takes the new message and comes to the front where it stands.
    void ShowMessage(const QString &message);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateControls();
    void ShowModal();

    QPushButton *m_btnOk = nullptr;
    QLabel *m_stMsg = nullptr;
    QLabel *m_Canvas1 = nullptr;
};
