// Where the main window opens on screens of every size: whole on a large one, within the free
// area and scrolling on a small one, its title bar always on the screen.
#include <QtTest>

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "ui/screen_fit.h"
#include "window_fixture.h"

using namespace starbridge;

namespace {
constexpr int ScrollBar = 16;  // a scroll bar's width, as desktop styles draw it
}

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void fitsTheFreeArea_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("inner");
        const QMargins titled(4, 40, 4, 4);
        const QMargins openboxAt200(2, 12, 2, 2);
        const QMargins waylandTitleBar(3, 30, 3, 3);
        QTest::newRow("1920x1080 with a panel: unchanged, centred")
            << QRect(0, 27, 1920, 1053) << titled << QRect(449, 247, 1021, 649);
        QTest::newRow("1366x768 at 125%: the free width takes the vertical scroll bar")
            << QRect(0, 0, 1093, 614) << titled << QRect(28, 40, 1021 + ScrollBar, 570);
        QTest::newRow("1920x1080 at 150% with a top bar")
            << QRect(0, 32, 1280, 688) << titled << QRect(121, 72, 1021 + ScrollBar, 644);
        QTest::newRow("1920x1080 at 200%: at the top, no band above the title bar")
            << QRect(0, 0, 960, 540) << openboxAt200 << QRect(2, 12, 956, 526);
        QTest::newRow("narrower and lower, no frame") << QRect(0, 0, 800, 600) << QMargins() << QRect(0, 0, 800, 600);
        QTest::newRow("no window manager: centred exactly")
            << QRect(0, 0, 1280, 1024) << QMargins() << QRect(129, 187, 1021, 649);
        QTest::newRow("exactly the layout with its frame")
            << QRect(0, 0, 1029, 693) << titled << QRect(4, 40, 1021, 649);
        QTest::newRow("the layout and a scroll bar: one bar, not two")
            << QRect(0, 0, 1029 + ScrollBar, 680) << titled << QRect(4, 40, 1021 + ScrollBar, 636);
        QTest::newRow("a second screen to the right, narrower: the bottom scroll bar fits below")
            << QRect(1920, 0, 1024, 768) << titled << QRect(1920 + 4, 29 + 40, 1016, 649 + ScrollBar);
        QTest::newRow("weston at 125%, room kept for its panel")
            << ui::FreeArea(QRect(0, 0, 1093, 614), true) << waylandTitleBar << QRect(28, 30, 1021 + ScrollBar, 533);
    }
    void fitsTheFreeArea()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, inner);
        const QRect fitted = ui::FitWindow(ui::Form1::LayoutSize(), available, frame, ScrollBar);
        QCOMPARE(fitted, inner);
        QVERIFY(available.contains(fitted.marginsAdded(frame)));  // the title bar included
    }

    // At a fractional scale the window asks for a pixel more each way, which its edges, taken to
    // the screen's pixels and back, may take off again: the layout still does not scroll where
    // it fitted, nor scroll both ways where it scrolled one way.
    void fractionalScaleAsksAPixelMore_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QRect>("inner");
        const QSize layout = ui::Form1::LayoutSize();
        QTest::newRow("weston 1360x768 at 125%: the width for the layout, its bar and the pixel")
            << ui::FreeArea(QRect(0, 0, 1088, 614), true) << 1.25 << QRect(25, 24, 1021 + ScrollBar + 1, 540);
        QTest::newRow("1920x1080 at 125%: the whole layout and the pixel, no bars")
            << QRect(0, 0, 1536, 864) << 1.25 << QRect(257, 118, 1022, 650);
        QTest::newRow("1920x1080 at 150%") << QRect(0, 0, 1280, 720) << 1.5 << QRect(129, 46, 1022, 650);
        QTest::newRow("200%: whole pixels, nothing more") << QRect(0, 0, 1280, 720) << 2.0
                                                          << QRect(QPoint(129, 46), layout);
    }
    void fractionalScaleAsksAPixelMore()
    {
        QFETCH(QRect, available);
        QFETCH(qreal, scale);
        QFETCH(QRect, inner);
        const QMargins waylandTitleBar(2, 24, 2, 2);
        const QRect fitted = ui::FitWindow(ui::Form1::LayoutSize(), available, waylandTitleBar, ScrollBar, scale);
        QCOMPARE(fitted, inner);
        QVERIFY(available.contains(fitted.marginsAdded(waylandTitleBar)));
    }

    // Only a compositor that keeps its panels to itself costs the window any room.
    void freeAreaKeepsRoomForUnknownPanels()
    {
        const QRect available(0, 0, 1093, 614);
        QCOMPARE(ui::FreeArea(available, false), available);
        const QRect kept = ui::FreeArea(available, true);
        QCOMPARE(kept.topLeft(), available.topLeft());
        QVERIFY(kept.height() <= available.height() - 32);  // weston's panel at 100%
        QCOMPARE(ui::FreeArea(QRect(0, 0, 320, 120), true).height(), 90);  // never much of a small screen
    }

    // The test platform's screen is narrower than the layout, and tall enough for it.
    void opensWithinASmallScreen()
    {
        test::WindowFixture f;
        const QRect available = f.window.screen()->availableGeometry();
        QVERIFY(available.width() < ui::Form1::LayoutSize().width());
        ui::OpenOnScreen(f.window, ui::Form1::LayoutSize());
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QVERIFY(available.contains(f.window.frameGeometry()));
        QVERIFY(f.window.width() < ui::Form1::LayoutSize().width());
        auto& scrolling = *f.window.findChild<QScrollArea*>();
        QTRY_VERIFY(scrolling.horizontalScrollBar()->isVisible());
        // Only the scroll bar's height is taken from the layout's rows.
        QVERIFY(f.window.height() >= ui::Form1::LayoutSize().height() - scrolling.horizontalScrollBar()->height());
        // Once shown, placed again with the frame it has (the test platform draws a thin one),
        // not with the title bar assumed before.
        const int scrollBar = f.window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &f.window);
        const QRect outer = f.window.frameGeometry();
        const QRect inner = f.window.geometry();
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                             outer.bottom() - inner.bottom());
        QVERIFY(frame != QMargins(4, 40, 4, 4));
        QTRY_COMPARE(f.window.geometry(), ui::FitWindow(ui::Form1::LayoutSize(), available, frame, scrollBar));
    }
};

QTEST_MAIN(ScreenFitTest)
#include "tst_screen_fit.moc"
