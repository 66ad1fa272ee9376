// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/OneShotDialog.h"
#include <QString>

class LinkLabel;
class QLabel;
class QPushButton;

// The About window: the program's name, version, copyright line and live links to the support
// address and the web site, beside the program's icon. Everything it shows comes from the
// product's facts when a window is made. The links open on a press, and from the keyboard (Tab
// to a link, then Return or Space). Each window is deleted when it closes.
class AboutWindow : public OneShotDialog
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    // The About window that is open now, or a new one (not yet shown) whose parent is the active
    // window.
    static AboutWindow *Instance();

    // Shows the window application-modal, centred on its parent, and returns at once.
    void ShowModal();

private Q_SLOTS:
    void OpenEmail();
    void OpenWebSite();

private:
    void CreateControls();
    void ApplyLinkColour();
    // Grows labels and window where a large desktop font would cut a text off.
    void FitTexts();

    QLabel *m_stProgramName = nullptr;
    QLabel *m_stVersion = nullptr;
    QLabel *m_stCopyright = nullptr;
    LinkLabel *m_stEmail = nullptr;
    LinkLabel *m_stURL = nullptr;
    QLabel *m_Canvas1 = nullptr;
    QPushButton *m_btnOK = nullptr;
};

// "Version 1.01": the major number as it is, the minor number with at least two digits.
QString VersionText(int major, int minor);
