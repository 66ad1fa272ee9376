// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/OneShotDialog.h"
#include <QString>

class LinkLabel;
class QEvent;
class QLabel;
class QPushButton;

// The About window: the program's name, version, copyright line and live links to the support
// address and the web site, beside the program's icon. Everything it shows is filled in when a
// window is made, so a new window always shows the running application's version. The links open
// on a press, and from the keyboard (Tab to a link, then Return or Space). Use it through
// AboutWindow(); each window is deleted when it closes.
class AboutWindow : public OneShotDialog
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    QLabel *stProgramName() const { return m_stProgramName; }
    QLabel *stVersion() const { return m_stVersion; }
    QLabel *stCopyright() const { return m_stCopyright; }
    LinkLabel *stEmail() const { return m_stEmail; }
    LinkLabel *stURL() const { return m_stURL; }
    QLabel *Canvas1() const { return m_Canvas1; }
    QPushButton *btnOK() const { return m_btnOK; }

    // Shows the window application-modal, centred on its parent, and returns at once.
    void ShowModal();

    bool stEmail_MouseDown();
    bool stURL_MouseDown();
    void btnOK_Action();
    void Event_Open();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void CreateControls0();
    void ApplyLinkColour();
    void FitTexts();

    QLabel *m_stProgramName = nullptr;
    QLabel *m_stVersion = nullptr;
    QLabel *m_stCopyright = nullptr;
    LinkLabel *m_stEmail = nullptr;
    LinkLabel *m_stURL = nullptr;
    QLabel *m_Canvas1 = nullptr;
    QPushButton *m_btnOK = nullptr;
};

// The About window that is open now, or a new one (not yet shown) whose parent is the active
// window.
class AboutWindow *AboutWindow();

// "Version 1.01": the major number as it is, the minor number with at least two digits.
QString VersionText(int major, int minor);
