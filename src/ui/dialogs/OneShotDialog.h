// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCloseEvent;

// A dialog used once: after it closes it only waits for its deferred deletion, and its accessor
// must never hand it out again. accept() and reject() close a dialog without a closeEvent(), so
// both ways are tracked.
class OneShotDialog : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

    bool IsClosed() const { return m_closed; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    bool m_closed = false;
};
