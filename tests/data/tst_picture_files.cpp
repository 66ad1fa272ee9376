// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures that the build embeds and the desktop installs: the right sizes, a clean transparent
// surround, no blank placeholder, rendered from the current SVG sources, and the desktop entry
// under the id that the calculator launcher leaves out.

#include "product/ProductInfo.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString SourcePath(const QString &relative)
{
    return QStringLiteral(QUORRIL_SOURCE_DIR "/") + relative;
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
    void MatchesSvgSource_data();
    void MatchesSvgSource();
    void DesktopEntryCarriesTheExcludedId();

private:
    void AddPictureRows();
};

void TestPictures::AddPictureRows()
{
    QTest::addColumn<QString>("png");
    QTest::addColumn<QString>("svg");
    QTest::addColumn<int>("pixels");

    // clang-format off
    QTest::newRow("alert sign") << "resources/002.png" << "resources/src/alert.svg" << 48;
    QTest::newRow("alert sign, double density")
        << "resources/002@2x.png" << "resources/src/alert.svg" << 96;
    QTest::newRow("program icon") << "resources/Icon-48.png" << "resources/src/icon.svg" << 48;
    QTest::newRow("program icon, double density")
        << "resources/Icon-48@2x.png" << "resources/src/icon.svg" << 96;
    // clang-format on
}

void TestPictures::RenderedPicture_data()
{
    AddPictureRows();
}

// Both pictures sit on window backgrounds of any colour, light or dark: the corners must be
// see-through and the middle must carry the drawing.
void TestPictures::RenderedPicture()
{
    QFETCH(QString, png);
    QFETCH(int, pixels);

    const QImage image = LoadArgb(SourcePath(png));
    QVERIFY2(!image.isNull(), qPrintable(png + QStringLiteral(" does not load")));
    QCOMPARE(image.size(), QSize(pixels, pixels));
    QVERIFY(QImage(SourcePath(png)).hasAlphaChannel());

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

void TestPictures::MatchesSvgSource_data()
{
    AddPictureRows();
}

// The PNGs are committed so the build needs no SVG renderer; this catches an SVG edited without
// running scripts/render-pictures.sh. Small anti-aliasing differences between renderer versions
// pass.
void TestPictures::MatchesSvgSource()
{
    QFETCH(QString, png);
    QFETCH(QString, svg);
    QFETCH(int, pixels);

    const QString renderer = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (renderer.isEmpty())
        QSKIP("rsvg-convert is not installed");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fresh = dir.filePath(QStringLiteral("fresh.png"));
    const QString size = QString::number(pixels);
    QProcess render;
    render.start(renderer, {QStringLiteral("--width"), size, QStringLiteral("--height"), size,
                            QStringLiteral("--format"), QStringLiteral("png"),
                            QStringLiteral("--output"), fresh, SourcePath(svg)});
    QVERIFY(render.waitForFinished(30000));
    QCOMPARE(render.exitCode(), 0);

    const QImage committed =
        LoadArgb(SourcePath(png)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage expected = LoadArgb(fresh).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(committed.size(), expected.size());

    qint64 total = 0;
    int worst = 0;
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            const QRgb a = committed.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            for (const int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b),
                                qAlpha(a) - qAlpha(b)}) {
                total += qAbs(d);
                worst = qMax(worst, qAbs(d));
            }
        }
    }
    const double mean = double(total) / (4.0 * pixels * pixels);
    QVERIFY2(mean <= 1.0 && worst <= 48,
             qPrintable(png + QStringLiteral(" is out of date with ") + svg
                        + QStringLiteral(": mean difference ") + QString::number(mean, 'f', 2)
                        + QStringLiteral(", worst ") + QString::number(worst)));
}

// The launcher skips Quorril's own entry by its id; a renamed entry would let the launcher start
// Quorril instead of a calculator.
void TestPictures::DesktopEntryCarriesTheExcludedId()
{
    const QString id = ProductInfo::kDesktopEntryId;
    QVERIFY2(QFile::exists(SourcePath(QStringLiteral("data/") + id)), qPrintable(id));

    QFile metainfo(SourcePath(QStringLiteral("data/") + ProductInfo::kApplicationId
                              + QStringLiteral(".metainfo.xml.in")));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QString launchable =
        QStringLiteral("<launchable type=\"desktop-id\">") + id + QStringLiteral("</launchable>");
    QVERIFY(QString::fromUtf8(metainfo.readAll()).contains(launchable));
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_picture_files.moc"
