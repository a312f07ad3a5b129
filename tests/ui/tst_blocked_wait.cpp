// While the program waits for the receiver the window keeps painting, and what the user does
// meanwhile is dropped rather than replayed afterwards.
#include <QtTest>

#include <QPushButton>

#include "ui/blocked_wait.h"

class BlockedWaitTest : public QObject {
    Q_OBJECT

private slots:
    void dropsInputButRunsEverythingElse()
    {
        QPushButton button(QStringLiteral("设定此按键"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        int clicks = 0;
        connect(&button, &QPushButton::clicked, [&] { ++clicks; });
        bool timerRan = false;
        QTimer::singleShot(0, [&] { timerRan = true; });

        // A click and a key press that arrive while the program waits.
        const QPoint centre = button.rect().center();
        const QPointF global = button.mapToGlobal(QPointF(centre));
        QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonPress, QPointF(centre), global,
                                                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(centre), global,
                                                             Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        QCoreApplication::postEvent(&button, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
        QCoreApplication::postEvent(&button, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " "));

        starbridge::ui::BlockedWait wait;
        wait.Pump();
        QVERIFY(timerRan);

        // The wait is over: nothing the user did during it reaches the button now.
        QCoreApplication::processEvents();
        QCOMPARE(clicks, 0);

        // Outside a wait the same click goes through.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }

    // Whether a window may close is the window's own decision (the main window refuses during
    // a transfer); the wait drops only what the user typed or clicked.
    void closingIsLeftToTheWindow()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // As the window system asks: through the native window.
        QCoreApplication::postEvent(window.windowHandle(), new QCloseEvent);
        starbridge::ui::BlockedWait wait;
        wait.Pump();
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(BlockedWaitTest)
#include "tst_blocked_wait.moc"
