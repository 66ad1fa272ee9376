// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QString>

#include <memory>

class MenuBar1;

// The one application object of the run. It speaks the person's language from the start, owns
// the menu bar that every calculator window shows, and brings the window back when Quorril is
// started again. Closing the window does not end the program; Quit does.
class App : public QApplication
{
    Q_OBJECT
public:
    App(int &argc, char **argv);
    ~App() override;

    // The running application object.
    static App *Instance();

    // Brings the calculator window to the front, making a new one when it was closed, and
    // activates it with the launcher's token (empty when there is none).
    void Reopen(const QString &activationToken);

    // Quit: closes the open windows through their normal close handling, so their state is saved,
    // then ends the loop. A second request while quitting does nothing more.
    static void Quit();
    // Saves the calculator window's state, when a window is open, and leaves it open.
    static void SaveState();

    bool notify(QObject *receiver, QEvent *event) override;

private:
    std::unique_ptr<MenuBar1> m_menuBar;
};
