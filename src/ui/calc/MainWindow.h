// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculator window: "What is [percent] % of [value] [Calculate]", the amount, the value
// increased and decreased by it, a hint that a click copies a result, and Clear. It restores its
// position and inputs when it opens and saves them when it closes; at most one exists at a time
// and a closed one is never reused (MainWindow() makes a new one).
// The code is split by job: construction and lifecycle (MainWindow.cpp), the calculation and the
// inputs (MainWindowInput.cpp), copying (MainWindowCopy.cpp), menus (MainWindowMenus.cpp) and the
// remembered state (MainWindowSettings.cpp), screen readers and the copy shortcuts
// (MainWindowAccessibility.cpp).

#include "menus/MenuItemNames.h"

#include <QMainWindow>
#include <QTimer>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class ResultLabel;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // Set when the object is made; cleared by the restore step, so the restore runs once.
    bool FirstTimeShow = true;

    QLabel *StaticText1() const { return m_StaticText1; }
    QLineEdit *edPercent() const { return m_edPercent; }
    QLineEdit *edValue() const { return m_edValue; }
    ResultLabel *stPlus() const { return m_stPlus; }
    ResultLabel *stMinus() const { return m_stMinus; }
    QPushButton *btnCalc() const { return m_btnCalc; }
    QPushButton *btnClear() const { return m_btnClear; }
    ResultLabel *stAmount() const { return m_stAmount; }
    QLabel *StaticText2() const { return m_StaticText2; }
    QLabel *stClick() const { return m_stClick; }

    bool edPercent_KeyDown(QLineEdit *field, const QString &key);
    void edPercent_TextChange(QLineEdit *field);
    void edPercent_EnableMenuItems(QLineEdit *field);
    bool edValue_KeyDown(QLineEdit *field, const QString &key);
    void edValue_TextChange(QLineEdit *field);
    void edValue_EnableMenuItems(QLineEdit *field);
    bool stPlus_MouseDown(QLabel *label, int x, int y);
    bool stMinus_MouseDown(QLabel *label, int x, int y);
    void btnCalc_Action(QPushButton *button);
    void btnClear_Action(QPushButton *button);
    bool stAmount_MouseDown(QLabel *label, int x, int y);

    // The menu items, found by name in the window's menu bar.
    // clang-format off
    QAction *miHelp() const { return MenuItem(MenuItemNames::miHelp); }
    QAction *miManual() const { return MenuItem(MenuItemNames::miManual); }
    QAction *EditMenu() const { return MenuItem(MenuItemNames::EditMenu); }
    QAction *EditSelectAll() const { return MenuItem(MenuItemNames::EditSelectAll); }
    QAction *UntitledMenu0() const { return MenuItem(MenuItemNames::UntitledMenu0); }
    QAction *EditClear() const { return MenuItem(MenuItemNames::EditClear); }
    QAction *EditPaste() const { return MenuItem(MenuItemNames::EditPaste); }
    QAction *EditCopy() const { return MenuItem(MenuItemNames::EditCopy); }
    QAction *EditCut() const { return MenuItem(MenuItemNames::EditCut); }
    QAction *UntitledMenu1() const { return MenuItem(MenuItemNames::UntitledMenu1); }
    QAction *EditUndo() const { return MenuItem(MenuItemNames::EditUndo); }
    QAction *FileMenu() const { return MenuItem(MenuItemNames::FileMenu); }
    QAction *miLaunch() const { return MenuItem(MenuItemNames::miLaunch); }
    QAction *UntitledSeparator() const { return MenuItem(MenuItemNames::UntitledSeparator); }
    QAction *miClear() const { return MenuItem(MenuItemNames::miClear); }
    QAction *miCalculate() const { return MenuItem(MenuItemNames::miCalculate); }
    QAction *FileAbout() const { return MenuItem(MenuItemNames::FileAbout); }
    QAction *FileQuit() const { return MenuItem(MenuItemNames::FileQuit); }
    // clang-format on
    // Connects the five menu commands to `target`'s handlers, for as long as `target` lives.
    void AddMenuHandlers(MainWindow *target);

    void Event_Open();
    void Event_Close();
    void Event_EnableMenuItems();
    bool FileAbout_Action();
    bool _miCalculate_Action();
    bool _miClear_Action();
    bool _miLaunch_Action();
    bool _miManual_Action();
    bool IsEventImplemented(const QString &eventName) const;
    // True once the window has closed; it then only waits for its deletion.
    bool IsClosed() const { return m_closed; }

    void Calc();
    void CopyTo(const QString &labelText);
    void SetWindowPos();
    void SaveSettings();
    void HandleMenuStatus();
    void LaunchCalcApp();
    void ClearFields();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void Layout();
    void CreateControls();
    // The restore half of the remembered state, run by Event_Open.
    void RestoreSettings();
    void CreateControls0();
    // Names and descriptions for screen readers; the fields' labels become their buddies.
    void DescribeControls();
    // Ctrl+1, Ctrl+2 and Ctrl+3 copy the amount, the increased and the decreased value.
    void AddCopyShortcuts();
    void ApplyColours();
    void FitHint();
    QAction *MenuItem(QLatin1StringView name) const;
    // The same three steps after either field changes.
    void ApplyButtonRule();
    // Saves the state a moment after the last change (typing is not written key by key), so that
    // an end no handler sees, a lost display or a power cut, loses at most that moment.
    void SaveSoon();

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
    bool m_closed = false;
    QTimer m_pendingSave;
};

// The open calculator window, or a new one (constructed, restored and shown) when none is open.
class MainWindow *MainWindow();
// The open calculator window, or null; never makes one.
class MainWindow *OpenMainWindow();
