// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppTestMain.h"
#include "ClippedTexts.h"
#include "DesktopPalette.h"
#include "UrlRecorder.h"

#include "app/App.h"
#include "common/WindowEvents.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/ErrorMsg.h"
#include "dialogs/LinkLabel.h"
#include "dialogs/NotifyWindow.h"
#include "dialogs/Pictures.h"
#include "product/ProductInfo.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

// The registration functions of the compiled-in pictures (what Q_INIT_RESOURCE declares), so a test
// can take the pictures away to make a read fail, and put them back.
int qInitResources_pictures();
int qCleanupResources_pictures();

namespace {

// The pictures are unreadable while one of these lives.
struct PicturesAway
{
    // Unregistering here and registering again in the destructor keeps the calls paired even when
    // a QVERIFY inside the scope fails and returns early, so later tests still find the pictures.
    PicturesAway() { qCleanupResources_pictures(); }
    ~PicturesAway() { qInitResources_pictures(); }
    // Copying is barred because each copy's destructor would register the pictures once more,
    // which would leave the registration calls unbalanced.
    PicturesAway(const PicturesAway &) = delete;
    PicturesAway &operator=(const PicturesAway &) = delete;
};

// Collects the top-level widgets of the given type that are visible, so a window that has been
// hidden but whose deletion is still pending is not counted.
template <typename Window> QList<Window *> OpenWindows()
{
    QList<Window *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            found << window;
    }
    return found;
}

// One opening sentence followed by sixty copies of a folder fragment, giving far more text than
// the message label's fixed area can hold; both the data row and the whole-lines test use it.
const QString kLongMessage =
    QStringLiteral("The application Calculator.app does not exist in the folder ")
    + QStringLiteral("/very/long/folder/name ").repeated(60);

} // namespace

// Exercises the message window shown by ErrorMsg and the About window: how they are reused or
// rebuilt, their texts, fonts, colours, sizes, keyboard and mouse handling, and picture loading.
class TestDialogs : public QObject
{
    Q_OBJECT

private:
    // Its opened list is what the link tests compare after a press or key; cleanup empties it so
    // each test starts with nothing recorded.
    UrlRecorder m_recorder;

private Q_SLOTS:
    // Qt Test calls this after every test function and every data row; closing all windows and
    // flushing deletions makes the next Instance() call start from no window.
    void cleanup()
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            widget->close();
        FlushDeletes();
        m_recorder.opened.clear();
    }

    // One row for each picture accessor, so both go through the same fail-then-load-then-cache
    // sequence.
    void picturesAreKeptAndRetried_data()
    {
        QTest::addColumn<bool>("alert");
        QTest::newRow("alert sign") << true;
        QTest::newRow("program icon") << false;
    }

    // ForgetPictures clears whatever an earlier test loaded, so the first read inside the scope
    // really reaches the missing pictures. After that, a null result must not be cached, and a
    // successful 48×48 read must be kept for the run. The matching cacheKey shows that the same
    // pixmap comes back while the pictures are gone again.
    void picturesAreKeptAndRetried()
    {
        QFETCH(bool, alert);
        // Holds a pointer to whichever accessor the row picks, so the calls below stay the same
        // for both rows.
        const auto picture = alert ? &alert48 : &App48;
        ForgetPictures();
        {
            PicturesAway away;
            QVERIFY(picture().isNull());
        }
        const QPixmap loaded = picture();
        QVERIFY2(!loaded.isNull(), "a failed read must not be kept");
        QCOMPARE(loaded.deviceIndependentSize(), QSizeF(48, 48));
        {
            PicturesAway away;
            const QPixmap again = picture();
            QVERIFY2(!again.isNull(), "a good read is kept for the run, not read again");
            QCOMPARE(again.cacheKey(), loaded.cacheKey());
        }
    }

    // While the pictures are missing, both windows must still be built with their texts and with
    // empty canvases. Once the pictures are back, the same calls must show them.
    void missingPicturesLeaveCanvasesEmpty()
    {
        ForgetPictures();
        {
            PicturesAway away;
            ErrorMsg(QStringLiteral("first"));
            QVERIFY(Find<QLabel>(NotifyWindow::Instance(), "Canvas1")->pixmap().isNull());
            QCOMPARE(Find<QLabel>(NotifyWindow::Instance(), "stMsg")->text(),
                     QStringLiteral("first"));
            auto *about = AboutWindow::Instance();
            QVERIFY(Find<QLabel>(about, "Canvas1")->pixmap().isNull());
            QCOMPARE(Find<QLabel>(about, "stProgramName")->text(), ProductInfo::kProgramName);
            // Closing the About window here makes the Instance() call below build a new one after
            // the pictures are restored.
            about->close();
        }
        // The message window from the first call was never closed, so this call must set the
        // picture as well as the text.
        ErrorMsg(QStringLiteral("second"));
        QVERIFY(!Find<QLabel>(NotifyWindow::Instance(), "Canvas1")->pixmap().isNull());
        QVERIFY(!Find<QLabel>(AboutWindow::Instance(), "Canvas1")->pixmap().isNull());
    }

    // A second message while the first window is still visible replaces the text in that same
    // window. The QPointer would turn null if the window were deleted in between, and the count
    // confirms that no second window appeared.
    void errorMsgReusesOpenWindow()
    {
        ErrorMsg(QStringLiteral("first"));
        const QPointer<class NotifyWindow> first = NotifyWindow::Instance();
        QVERIFY(first->isVisible());
        ErrorMsg(QStringLiteral("second"));
        QCOMPARE(NotifyWindow::Instance(), first.data());
        QCOMPARE(Find<QLabel>(first, "stMsg")->text(), QStringLiteral("second"));
        QVERIFY(first->isVisible());
        QCOMPARE(OpenWindows<class NotifyWindow>().size(), 1);
    }

    // Clicking OK hides the window but leaves it alive until deletions are flushed; Instance()
    // must still build a new window rather than hand back the hidden one.
    void errorMsgAfterOkBuildsFreshWindow()
    {
        ErrorMsg(QStringLiteral("first"));
        const QPointer<class NotifyWindow> old = NotifyWindow::Instance();
        QVERIFY(QTest::qWaitForWindowExposed(old));
        QTest::mouseClick(Find<QPushButton>(old, "btnOk"), Qt::LeftButton);
        QVERIFY(!old->isVisible());
        // Not yet deleted: the closed window must not be handed out while it lingers.
        ErrorMsg(QStringLiteral("second"));
        auto *fresh = NotifyWindow::Instance();
        QVERIFY(fresh != old.data());
        QCOMPARE(fresh->windowTitle(), QStringLiteral("Quorril"));
        QCOMPARE(Find<QLabel>(fresh, "stMsg")->text(), QStringLiteral("second"));
        QVERIFY(fresh->isVisible());
        FlushDeletes();
        // Only after the flush is the old window gone, which shows that OK schedules its deletion
        // rather than deleting it at once.
        QVERIFY(old.isNull());
    }

    // Rows cover an empty string, ordinary failure texts, surrounding blanks and a newline, HTML
    // markup, and a text far longer than the label, all of which must come out exactly as passed.
    void messageTextIsShownUnchanged_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("empty message") << QString();
        QTest::newRow("calculator missing")
            << QStringLiteral("The application Calculator.app does not exist in the folder "
                              "/usr/share/applications");
        QTest::newRow("calculator failed to launch")
            << QStringLiteral("Unable to launch Calculator application (error 2)");
        QTest::newRow("blanks around the text") << QStringLiteral("  spaced out \n");
        QTest::newRow("markup shown as typed") << QStringLiteral("<b>not bold</b> &amp; <br>");
        QTest::newRow("far longer than the label") << kLongMessage;
    }

    // Plain-text format is what keeps the markup row literal. The fixed label rectangle and the
    // fixed window size (minimum equal to maximum) must not change, however long or short the text
    // is.
    void messageTextIsShownUnchanged()
    {
        QFETCH(QString, message);
        ErrorMsg(message);
        auto *window = NotifyWindow::Instance();
        // Pending events are handled first so the layout has settled before the geometry is read.
        QCoreApplication::processEvents();
        QCOMPARE(Find<QLabel>(window, "stMsg")->text(), message);
        QCOMPARE(Find<QLabel>(window, "stMsg")->textFormat(), Qt::PlainText);
        QVERIFY(Find<QLabel>(window, "stMsg")->wordWrap());
        QCOMPARE(Find<QLabel>(window, "stMsg")->geometry(), QRect(80, 14, 287, 80));
        QCOMPARE(window->size(), QSize(387, 146));
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    // A message too long for the label must show only the lines that fit completely, with no
    // partly clipped line at the bottom.
    void longMessageShowsOnlyWholeLines()
    {
        ErrorMsg(kLongMessage);
        QLabel *label = Find<QLabel>(NotifyWindow::Instance(), "stMsg");
        // The message really needs more room than the label has (this row is the one above).
        QVERIFY(label->heightForWidth(label->width()) > label->height());

        // Lines are laid out from the top at the font's line pitch; everything below the last
        // line that fits whole must be bare background.
        const QFontMetrics metrics(label->font());
        // Integer division counts how many further line pitches fit after the first full line. For
        // example, with a label height of 80, a font height of 16 and a line spacing of 17, this
        // gives 1 + 64/17 = 1 + 3 = 4 lines.
        const int wholeLines = 1 + (label->height() - metrics.height()) / metrics.lineSpacing();
        // In the same example, the blank area starts at logical row 4 × 17 = 68.
        const int firstBlankRow = wholeLines * metrics.lineSpacing();
        // The grab is taken at the screen's device pixel ratio, so logical rows are scaled by the
        // ratio before indexing the image.
        const QImage image = label->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QRgb background = label->palette().color(QPalette::Window).rgb();
        int inkRows = 0;
        // qCeil begins at the first whole device row at or below the boundary; at ratio 2, row 68
        // becomes 136. A row counts once, at its first non-background pixel.
        for (int y = qCeil(firstBlankRow * ratio); y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != background) {
                    ++inkRows;
                    break;
                }
            }
        }
        QCOMPARE(inkRows, 0);
        // And the lines that fit are drawn.
        bool inkInFirstLine = false;
        // Samples a single row halfway down the first line's ascent and scans across it until any
        // pixel differs from the background.
        for (int x = 0; x < image.width() && !inkInFirstLine; ++x)
            inkInFirstLine = image.pixel(x, qRound(metrics.ascent() / 2.0 * ratio)) != background;
        QVERIFY(inkInFirstLine);
    }

    // The window must be application-modal, with OK as its default button and with no close,
    // minimise or maximise buttons. It must sit within 40 pixels (Manhattan distance) of the
    // primary screen's centre. Escape must leave it open, while Return presses OK, hides the
    // window and leads to its deletion at the next flush.
    void messageWindowIsDismissedOnlyByOk()
    {
        ErrorMsg(QStringLiteral("x"));
        const QPointer<class NotifyWindow> window = NotifyWindow::Instance();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QVERIFY(Find<QPushButton>(window, "btnOk")->isDefault());
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(Find<QLabel>(window, "Canvas1")->focusPolicy(), Qt::NoFocus);

        const QPoint offCentre = window->geometry().center()
                                 - QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 40, "centred on the main screen");

        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(!window->isVisible());
        FlushDeletes();
        QVERIFY(window.isNull());
    }

    // Besides the texts, the program name must be bold and larger than the application font, and
    // the other texts not bold. Both links must be underlined, carry tooltips and, for the web
    // link, show a pointing-hand cursor.
    void aboutShowsApplicationTexts()
    {
        auto *about = AboutWindow::Instance();
        about->ShowModal();
        QCOMPARE(about->windowTitle(), QStringLiteral("About"));
        QCOMPARE(Find<QLabel>(about, "stProgramName")->text(), QStringLiteral("Quorril"));
        QCOMPARE(Find<QLabel>(about, "stVersion")->text(), QStringLiteral("Version 1.01"));
        QCOMPARE(Find<QLabel>(about, "stCopyright")->text(),
                 QStringLiteral("Copyright © 2026 Larkspan. Licence: GPL-3.0-or-later"));
        QCOMPARE(Find<LinkLabel>(about, "stEmail")->text(), QStringLiteral("support@larkspan.com"));
        QCOMPARE(Find<LinkLabel>(about, "stURL")->text(), QStringLiteral("www.larkspan.com"));
        QVERIFY(!Find<QLabel>(about, "Canvas1")->pixmap().isNull());
        QCOMPARE(Find<QLabel>(about, "Canvas1")->focusPolicy(), Qt::NoFocus);

        const QFont name = Find<QLabel>(about, "stProgramName")->font();
        QVERIFY(name.bold());
        QVERIFY(name.pointSizeF() > QApplication::font().pointSizeF());
        for (const QLabel *label : std::initializer_list<const QLabel *>{
                 Find<QLabel>(about, "stVersion"), Find<QLabel>(about, "stCopyright"),
                 Find<LinkLabel>(about, "stEmail")}) {
            QVERIFY(!label->font().bold());
            // Drawn for a 13-point system font, the texts are 12 of those points.
            QCOMPARE(label->font().pointSizeF(), QApplication::font().pointSizeF() * 12 / 13);
        }
        QVERIFY(Find<LinkLabel>(about, "stEmail")->font().underline());
        QVERIFY(Find<LinkLabel>(about, "stURL")->font().underline());
        QVERIFY(!Find<QLabel>(about, "stCopyright")->font().underline());
        QCOMPARE(Find<LinkLabel>(about, "stEmail")->toolTip(),
                 QStringLiteral("Open default email application to compose an email"));
        QCOMPARE(Find<LinkLabel>(about, "stURL")->toolTip(),
                 QStringLiteral("Open default web browser and go to applications' website"));
        QCOMPARE(Find<LinkLabel>(about, "stURL")->cursor().shape(), Qt::PointingHandCursor);
    }

    // At the desktop's own font every text fits the layout as drawn: the window keeps its size
    // and never changes it once it is on screen.
    void aboutKeepsItsSizeAtTheDefaultFont()
    {
        // A QPointer is captured by the lambda, so it is never left with a dangling raw pointer to
        // the window.
        const QPointer<AboutWindow> about = AboutWindow::Instance();
        QCOMPARE(about->size(), QSize(356, 201));
        QList<QSize> sizes;
        // Each Resize event the window receives appends its current size. The checks below need at
        // least one such event and every recorded size equal to 356×201.
        WatchWindowEvents(about, QEvent::Resize, [&sizes, about] {
            sizes.append(about->size());
            return true;
        });
        about->ShowModal();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        // The short wait lets resizes that arrive after the window is first exposed still reach
        // the list.
        QTest::qWait(50);
        QVERIFY(!sizes.isEmpty());
        for (const QSize &size : std::as_const(sizes))
            QCOMPARE(size, QSize(356, 201));
    }

    // The minor number is zero-padded to two digits, and longer minors keep all their digits. The
    // major number is never padded. A negative minor keeps its minus sign ahead of the padding
    // zeros, so -5 becomes "1.-05".
    void versionText_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("expected");
        QTest::newRow("minor zero is padded") << 1 << 0 << QStringLiteral("Version 1.00");
        QTest::newRow("one-digit minor is padded") << 1 << 5 << QStringLiteral("Version 1.05");
        QTest::newRow("two-digit minor as it is") << 1 << 10 << QStringLiteral("Version 1.10");
        QTest::newRow("three-digit minor keeps all digits")
            << 1 << 123 << QStringLiteral("Version 1.123");
        QTest::newRow("major is never padded") << 2 << 3 << QStringLiteral("Version 2.03");
        QTest::newRow("two-digit major") << 10 << 1 << QStringLiteral("Version 10.01");
        QTest::newRow("negative minor keeps its sign before the zeros")
            << 1 << -5 << QStringLiteral("Version 1.-05");
    }

    void versionText()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, expected);
        // VersionText is a free function, so it can be checked against each row without building a
        // window.
        QCOMPARE(VersionText(major, minor), expected);
    }

    // The window has a close button and a fixed size. Neither Return on the focused OK button nor
    // Return or Enter on the window closes it, and OK is not a default button. Only a mouse click
    // on OK closes it, after which Instance() hands out a different object and the old one is
    // deleted at the next flush.
    void aboutIgnoresReturnAndClosesOnOk()
    {
        const QPointer<class AboutWindow> about = AboutWindow::Instance();
        about->ShowModal();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(about->windowModality(), Qt::ApplicationModal);
        const Qt::WindowFlags flags = about->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(about->minimumSize(), about->maximumSize());

        Find<QPushButton>(about, "btnOK")->setFocus();
        QTest::keyClick(Find<QPushButton>(about, "btnOK"), Qt::Key_Return);
        QTest::keyClick(about, Qt::Key_Return);
        QTest::keyClick(about, Qt::Key_Enter);
        QVERIFY(about->isVisible());
        QVERIFY(!Find<QPushButton>(about, "btnOK")->isDefault());

        QTest::mouseClick(Find<QPushButton>(about, "btnOK"), Qt::LeftButton);
        QVERIFY(!about->isVisible());
        QVERIFY(AboutWindow::Instance() != about.data());
        FlushDeletes();
        QVERIFY(about.isNull());
    }

    void aboutCloseButtonEndsTheWindow()
    {
        const QPointer<class AboutWindow> about = AboutWindow::Instance();
        about->ShowModal();
        // close() returning true means the close was accepted, and the window must then be gone
        // after the flush, just as with OK.
        QVERIFY(about->close());
        QVERIFY(AboutWindow::Instance() != about.data());
        FlushDeletes();
        QVERIFY(about.isNull());
    }

    void aboutIsCentredOnActiveWindow()
    {
        // Off the screen's centre, so centring on the screen instead would show.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The parent lives on the stack and becomes the About window's parent widget, so its
        // destructor also deletes the About window at the end of the function.
        QWidget parent;
        // The parent is placed at the screen's top-left and kept to at most 500×380, so its centre
        // is away from the screen's centre.
        parent.setGeometry(QRect(area.topLeft(), area.size().boundedTo(QSize(500, 380))));
        parent.show();
        QVERIFY(QTest::qWaitForWindowActive(&parent));
        auto *about = AboutWindow::Instance();
        // Instance() must take the active window as its parent; the test then expects the window
        // centred on that parent within 4 pixels.
        QCOMPARE(about->parentWidget(), &parent);
        about->ShowModal();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        const QPoint offCentre = about->geometry().center() - parent.geometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 4, "centred on its parent");
    }

    // Only the two link labels open an address. Presses on the other labels, on the icon, or on
    // bare background (an empty target, meaning the window itself) must open nothing.
    void aboutLinksOpenOnPress_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("opened");
        QTest::newRow("e-mail address")
            << QStringLiteral("stEmail") << QStringLiteral("mailto:support@larkspan.com");
        QTest::newRow("web site") << QStringLiteral("stURL")
                                  << QStringLiteral("https://www.larkspan.com");
        QTest::newRow("program name") << QStringLiteral("stProgramName") << QString();
        QTest::newRow("version") << QStringLiteral("stVersion") << QString();
        QTest::newRow("copyright") << QStringLiteral("stCopyright") << QString();
        QTest::newRow("icon") << QStringLiteral("Canvas1") << QString();
        QTest::newRow("window background") << QString() << QString();
    }

    void aboutLinksOpenOnPress()
    {
        QFETCH(QString, target);
        QFETCH(QString, opened);
        auto *about = AboutWindow::Instance();
        about->ShowModal();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        // The point (300, 120) stands for bare background in the window's own coordinates; for a
        // named widget its centre is used.
        QWidget *widget = target.isEmpty() ? about : about->findChild<QWidget *>(target);
        QVERIFY(widget != nullptr);
        const QPoint where = target.isEmpty() ? QPoint(300, 120) : widget->rect().center();
        // Confirms the chosen point really lands on the intended widget, or on no child for the
        // background row, so that a press is not taken by some other child.
        QVERIFY(about->childAt(widget->mapTo(about, where))
                == (target.isEmpty() ? nullptr : widget));

        const QStringList expected = opened.isEmpty() ? QStringList() : QStringList{opened};
        // The address must be opened on the press itself, and the release must add nothing, so
        // each press opens at most once.
        QTest::mousePress(widget, Qt::LeftButton, {}, where);
        QCOMPARE(m_recorder.opened, expected);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, where);
        QCOMPARE(m_recorder.opened, expected);
        QVERIFY(about->isVisible());
    }

    // Without a mouse: the window opens on OK, where Return opens nothing; Tab visits the two
    // links, which Return, Enter or Space opens; Tab comes back round to OK.
    void aboutLinksOpenFromTheKeyboard_data()
    {
        // The key is stored as an int because the data column holds it that way; it is cast back
        // to Qt::Key when it is pressed.
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    // Focus starts on OK, where Return neither opens an address nor closes the window. Each Tab
    // must land on the next link, and the row's key must open exactly that link's address. A final
    // Tab must bring focus back to OK.
    void aboutLinksOpenFromTheKeyboard()
    {
        QFETCH(int, key);
        auto *about = AboutWindow::Instance();
        about->ShowModal();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(about, "btnOK"));
        QTest::keyClick(Find<QPushButton>(about, "btnOK"), Qt::Key_Return);
        QVERIFY(about->isVisible());

        const QList<QPair<QWidget *, QString>> links{
            {Find<LinkLabel>(about, "stEmail"), QStringLiteral("mailto:support@larkspan.com")},
            {Find<LinkLabel>(about, "stURL"), QStringLiteral("https://www.larkspan.com")}};
        for (const auto &[link, address] : links) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), link);
            // Clearing the list before each key means a press that opened two addresses, or the
            // wrong one, fails the comparison.
            m_recorder.opened.clear();
            QTest::keyClick(link, Qt::Key(key));
            QCOMPARE(m_recorder.opened, QStringList{address});
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(about, "btnOK"));
        QVERIFY(about->isVisible());
    }

    void aboutLinkAddresses()
    {
        // The mail link reads the label as it stands; the web link always opens the web site.
        auto *about = AboutWindow::Instance();
        about->ShowModal();
        // Changing both label texts shows which link builds its address from its text: the mail
        // link adds the mailto: prefix to whatever the label holds, while the web link ignores its
        // text.
        Find<LinkLabel>(about, "stEmail")->setText(QStringLiteral("help@example.org"));
        Find<LinkLabel>(about, "stURL")->setText(QStringLiteral("elsewhere.example"));
        QTest::mousePress(Find<LinkLabel>(about, "stEmail"), Qt::LeftButton);
        QTest::mousePress(Find<LinkLabel>(about, "stURL"), Qt::LeftButton);
        QCOMPARE(m_recorder.opened, QStringList({QStringLiteral("mailto:help@example.org"),
                                                 QStringLiteral("https://www.larkspan.com")}));
    }

    // Rows give the appearance when the window opens and the appearance now, covering both steady
    // states and a switch in each direction while the window is open.
    void linkColourFollowsAppearance_data()
    {
        QTest::addColumn<bool>("darkAtOpen");
        QTest::addColumn<bool>("darkNow");
        QTest::newRow("light desktop") << false << false;
        QTest::newRow("dark desktop") << true << true;
        QTest::newRow("desktop turns dark while open") << false << true;
        QTest::newRow("desktop turns light while open") << true << false;
    }

    void linkColourFollowsAppearance()
    {
        QFETCH(bool, darkAtOpen);
        QFETCH(bool, darkNow);
        PaletteScope scope;
        // Sets the palette before the window is built, so the appearance at opening comes from
        // this palette.
        QApplication::setPalette(DesktopPalette(darkAtOpen));
        auto *about = AboutWindow::Instance();
        about->ShowModal();
        QApplication::setPalette(DesktopPalette(darkNow));
        // The desktop's palette change reaches the windows through the event loop.
        QCoreApplication::sendPostedEvents();

        // On a light palette the links must be pure blue. On a dark one they must be more than 40
        // lightness steps brighter than pure blue, while blue still outweighs red and green.
        const QColor blue(0x00, 0x00, 0xFF);
        for (const LinkLabel *link :
             {Find<LinkLabel>(about, "stEmail"), Find<LinkLabel>(about, "stURL")}) {
            const QColor colour = link->palette().color(QPalette::WindowText);
            if (darkNow) {
                QVERIFY(colour.lightness() > blue.lightness() + 40);
                QVERIFY(colour.blue() > colour.red() && colour.blue() > colour.green());
            } else {
                QCOMPARE(colour, blue);
            }
        }
        // The other texts keep the desktop's own text colour.
        QCOMPARE(Find<QLabel>(about, "stCopyright")->palette().color(QPalette::WindowText),
                 DesktopPalette(darkNow).color(QPalette::WindowText));
    }

    void labelsGrowForLargeDesktopFont()
    {
        const QFont saved = QApplication::font();
        QFont large = saved;
        large.setPointSizeF(saved.pointSizeF() * 1.5);
        QApplication::setFont(large);
        auto *about = AboutWindow::Instance();
        QApplication::setFont(saved);
        // The fixture must really be too wide for the drawn layout, or it proves nothing.
        QVERIFY(QFontMetricsF(Find<QLabel>(about, "stCopyright")->font())
                    .horizontalAdvance(ProductInfo::kCopyright)
                > 316);
        for (const QLabel *label : std::initializer_list<const QLabel *>{
                 Find<QLabel>(about, "stProgramName"), Find<QLabel>(about, "stVersion"),
                 Find<QLabel>(about, "stCopyright"), Find<LinkLabel>(about, "stEmail"),
                 Find<LinkLabel>(about, "stURL")})
            QCOMPARE(ClippedText(label), QString());
    }
};

// The App object is created before the test object and lives for the whole run, so every dialog
// built by the tests has its application.
int main(int argc, char **argv)
{
    App app(argc, argv);
    TestDialogs test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialogs.moc"
