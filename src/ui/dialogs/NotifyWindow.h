// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/OneShotDialog.h"

class QKeyEvent;
class QLabel;
class QPushButton;

// The message window: an alert sign, the message and an OK button. It is application-modal but
// shown without blocking the caller, and OK (or Return, OK being the default button) is the only
// way to dismiss it. Use it through NotifyWindow(); each window is deleted when it closes.
class NotifyWindow : public OneShotDialog
{
    Q_OBJECT
public:
    explicit NotifyWindow(QWidget *parent = nullptr);

    QPushButton *btnOk() const { return m_btnOk; }
    QLabel *stMsg() const { return m_stMsg; }
    QLabel *Canvas1() const { return m_Canvas1; }

    // Shows the window modally and returns at once. A window that is already open is brought to
    // the front where it stands.
    void ShowModal();

    void btnOk_Action();
    void Event_Open();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void CreateControls0();

    QPushButton *m_btnOk = nullptr;
    QLabel *m_stMsg = nullptr;
    QLabel *m_Canvas1 = nullptr;
};

// The message window that is open now, or a new one (not yet shown) when none is.
class NotifyWindow *NotifyWindow();
