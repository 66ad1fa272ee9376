// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures that the build renders from their SVG drawings, for the program to embed and for
// the desktop to install: the right sizes, a clean transparent surround, no blank placeholder, the
// About window's icon the same as the installed one, and the desktop entry under the id that the
// calculator launcher leaves out.

#include "product/ProductInfo.h"

#include <QFile>
#include <QImage>
#include <QtTest>

namespace {

QString SourcePath(const QString &relative)
{
    return QStringLiteral(QUORRIL_SOURCE_DIR "/") + relative;
}

QString RenderedPath(const QString &relative)
{
    return QStringLiteral(QUORRIL_PICTURES_DIR "/") + relative;
}

QString InstalledIcon(int pixels)
{
    return QStringLiteral("hicolor/%1x%1/apps/").arg(pixels) + ProductInfo::kApplicationId
           + QStringLiteral(".png");
}

QImage LoadArgb(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void RenderedPicture_data();
    void RenderedPicture();
    void AboutIconIsTheInstalledIcon();
    void DesktopEntryCarriesTheExcludedId();
};

void TestPictures::RenderedPicture_data()
{
    QTest::addColumn<QString>("png");
    QTest::addColumn<int>("pixels");

    QTest::newRow("alert sign") << "embedded/002.png" << 48;
    QTest::newRow("alert sign, double density") << "embedded/002@2x.png" << 96;
    QTest::newRow("About window's icon") << "embedded/Icon-48.png" << 48;
    QTest::newRow("About window's icon, double density") << "embedded/Icon-48@2x.png" << 96;
    // Every size that menus, panels, task switchers and software centres ask the theme for.
    for (const int pixels : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        QTest::addRow("installed icon, %d pixels", pixels) << InstalledIcon(pixels) << pixels;
}

// Every picture sits on backgrounds of any colour, light or dark: the corners must be see-through
// and the middle must carry the drawing.
void TestPictures::RenderedPicture()
{
    QFETCH(QString, png);
    QFETCH(int, pixels);

    const QImage image = LoadArgb(RenderedPath(png));
    QVERIFY2(!image.isNull(), qPrintable(png + QStringLiteral(" does not load")));
    QCOMPARE(image.size(), QSize(pixels, pixels));
    QVERIFY(QImage(RenderedPath(png)).hasAlphaChannel());

    const int last = pixels - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);

    const int mid = pixels / 2;
    QCOMPARE(qAlpha(image.pixel(mid, mid + pixels / 4)), 255);

    QList<QRgb> opaqueColours;
    for (int y = 0; y < pixels && opaqueColours.size() < 16; ++y) {
        for (int x = 0; x < pixels && opaqueColours.size() < 16; ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 255 && !opaqueColours.contains(p))
                opaqueColours.append(p);
        }
    }
    QVERIFY2(opaqueColours.size() >= 16,
             "looks like a flat placeholder rather than a drawn picture");
}

// The About window and the desktop show one picture: the embedded icon is the installed 48-pixel
// icon, pixel for pixel.
void TestPictures::AboutIconIsTheInstalledIcon()
{
    const QImage about = LoadArgb(RenderedPath(QStringLiteral("embedded/Icon-48.png")));
    const QImage installed = LoadArgb(RenderedPath(InstalledIcon(48)));
    QVERIFY(!about.isNull());
    QVERIFY(about == installed);
}

// The launcher skips Quorril's own entry by its id; a renamed entry would let the launcher start
// Quorril instead of a calculator.
void TestPictures::DesktopEntryCarriesTheExcludedId()
{
    const QString id = ProductInfo::kDesktopEntryId;
    QVERIFY2(QFile::exists(SourcePath(QStringLiteral("data/") + id)), qPrintable(id));

    QFile metainfo(QStringLiteral(QUORRIL_METAINFO));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QString launchable =
        QStringLiteral("<launchable type=\"desktop-id\">") + id + QStringLiteral("</launchable>");
    QVERIFY(QString::fromUtf8(metainfo.readAll()).contains(launchable));
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_picture_files.moc"
