// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later

// How a field of the calculator window answers as its text grows: setting the text (a paste or
// the restore), painting it (every cursor blink repaints the field and shapes the whole line),
// one more typed key, and the memory that stays. Each figure is printed beside the same measure
// for an everyday input ("119.99") taken in the same run. The fields refuse texts longer than
// kMaxFieldLength; the lengths around it show why it lies where it does.
#include "common/Controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Best of `runs`, in milliseconds: the least disturbed run of a shared machine.
double BestMs(int runs, const std::function<void()> &work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        best = std::min(best, static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    return best;
}

long ResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

struct Figures
{
    double set;
    double paint;
    double key;
    long memoryKib;
};

Figures Measure(const QString &text)
{
    QWidget window;
    window.resize(373, 149);
    QLineEdit *field = MakeField(&window, QLatin1StringView("edValue"), {162, 13, 89, 22});
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was never shown");
    field->setFocus();
    const long before = ResidentKib();
    const int runs = text.size() > 1'000'000 ? 1 : 5;
    Figures figures{};
    figures.set = BestMs(runs, [&] {
        field->clear();
        field->setText(text);
    });
    figures.paint = BestMs(runs, [&] { field->grab(); });
    figures.key = BestMs(runs, [&] {
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_1);
        field->grab();
    });
    figures.memoryKib = ResidentKib() - before;
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const Figures baseline = Measure(QStringLiteral("119.99"));
    std::printf("field text of everyday length: set %.3f ms, paint %.3f ms, key %.3f ms\n",
                baseline.set, baseline.paint, baseline.key);
    std::printf("%10s %10s %10s %10s %10s %12s\n", "chars", "set ms", "paint ms", "key ms",
                "key ratio", "memory KiB");
    std::vector<int> lengths = {1'000, 10'000, 100'000, 1'000'000};
    if (argc > 1 && QByteArray(argv[1]) == "--huge")
        lengths.push_back(10'000'000);
    for (int length : lengths) {
        const Figures f = Measure(QString(length, u'9'));
        std::printf("%10d %10.2f %10.2f %10.2f %10.1f %12ld\n", length, f.set, f.paint, f.key,
                    f.key / baseline.key, f.memoryKib);
    }
    return 0;
}
