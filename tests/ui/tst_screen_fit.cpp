// Where the main window opens on screens of every size: whole on a large one, within the free
// area and scrolling on a small one, its title bar always on the screen.
#include <QtTest>

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "ui/screen_fit.h"
#include "window_fixture.h"

using namespace starbridge;

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void fitsTheFreeArea_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("inner");
        const QMargins titled(4, 40, 4, 4);
        QTest::newRow("1920x1080 with a panel: unchanged, centred")
            << QRect(0, 27, 1920, 1053) << titled << QRect(449, 247, 1021, 649);
        QTest::newRow("1366x768 at 125%") << QRect(0, 0, 1093, 614) << titled << QRect(36, 40, 1021, 570);
        QTest::newRow("1920x1080 at 150% with a top bar") << QRect(0, 32, 1280, 688) << titled << QRect(129, 72, 1021, 644);
        QTest::newRow("narrower and lower, no frame") << QRect(0, 0, 800, 600) << QMargins() << QRect(0, 0, 800, 600);
        QTest::newRow("exactly the layout with its frame")
            << QRect(0, 0, 1029, 693) << titled << QRect(4, 40, 1021, 649);
        QTest::newRow("a second screen to the right, lower")
            << QRect(1920, 0, 1024, 768) << titled << QRect(1920 + 4, 37 + 40, 1016, 649);
    }
    void fitsTheFreeArea()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, inner);
        const QRect fitted = ui::FitWindow(ui::Form1::LayoutSize(), available, frame);
        QCOMPARE(fitted, inner);
        QVERIFY(available.contains(fitted.marginsAdded(frame)));  // the title bar included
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
    }
};

QTEST_MAIN(ScreenFitTest)
#include "tst_screen_fit.moc"
