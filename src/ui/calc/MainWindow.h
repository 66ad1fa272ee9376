// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculator window: "What is [percent] % of [value] [Calculate]", the amount, the value
// increased and decreased by it, a hint that a click copies a result, and Clear. It opens where
// it was left, with the last inputs calculated, and remembers them (WindowState); a result
// copies itself (ResultLabel). At most one is open at a time, and a closed one is never reused:
// Instance() makes a new one.

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class ResultLabel;
class WindowState;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // The open calculator window, or a new one (restored and shown) when none is open.
    static MainWindow *Instance();
    // The open calculator window, or null; never makes one.
    static MainWindow *OpenInstance();

    // Writes the window's position and inputs now, and keeps the window open.
    void SaveSettings();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void Calc();
    void ClearFields();
    void LaunchCalcApp();
    void ShowAbout();
    // Calculate and Clear, as buttons and as menu items, follow what the fields hold.
    void HandleMenuStatus();

private:
    void CreateControls();
    // Names and descriptions for screen readers; the fields' labels become their buddies.
    void DescribeControls();
    void ConnectMenus();
    void ApplyColours();
    // The hint wraps; give it the height its lines need, within the free space above Clear.
    void FitHint();

    QLabel *m_StaticText1 = nullptr;
    QLineEdit *m_edPercent = nullptr;
    QLineEdit *m_edValue = nullptr;
    ResultLabel *m_stPlus = nullptr;
    ResultLabel *m_stMinus = nullptr;
    QPushButton *m_btnCalc = nullptr;
    QPushButton *m_btnClear = nullptr;
    ResultLabel *m_stAmount = nullptr;
    QLabel *m_StaticText2 = nullptr;
    QLabel *m_stClick = nullptr;
    WindowState *m_state = nullptr;
    QList<QMetaObject::Connection> m_menuConnections;

    static QPointer<MainWindow> s_open;
};
