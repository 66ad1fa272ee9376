// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Pictures.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

namespace {

// QPixmap does not look for @2x files by itself (only QIcon does), so pick the drawing here.
QPixmap LoadPicture(const QString &path)
{
    if (qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0) {
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        QPixmap sharp(path.left(dot) + QLatin1String("@2x") + path.mid(dot));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return QPixmap(path);
}

struct KeptPicture
{
    QString path;
    QPixmap picture;
};

KeptPicture &Alert()
{
    static KeptPicture kept{QStringLiteral(":/002.png"), {}};
    return kept;
}

KeptPicture &Icon()
{
    static KeptPicture kept{QStringLiteral(":/Icon-48.png"), {}};
    return kept;
}

QPixmap Get(KeptPicture &kept)
{
    if (kept.picture.isNull()) {
        kept.picture = LoadPicture(kept.path);
        static bool forgetAtExit = false;
        if (!kept.picture.isNull() && !forgetAtExit) {
            // Pixmaps must not outlive the application object that their pixels belong to.
            qAddPostRoutine(ForgetPictures);
            forgetAtExit = true;
        }
    }
    return kept.picture;
}

} // namespace

QPixmap alert48()
{
    return Get(Alert());
}

QPixmap App48()
{
    return Get(Icon());
}

void ForgetPictures()
{
    Alert().picture = QPixmap();
    Icon().picture = QPixmap();
}
