// A refused second copy brings the running window to the front: the call over the socket in
// the private runtime folder, answered by the window however it was left.
#include <QtTest>

#include <QTemporaryDir>
#include <QWidget>

#include "ui/front_calls.h"

class FrontCallsTest : public QObject {
    Q_OBJECT

private slots:
    void aCallBringsTheWindowBack()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString socket = folder.filePath(QStringLiteral("window.sock"));
        QFile stale(socket);  // left by a copy that crashed
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();

        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const starbridge::ui::FrontCalls calls(window, socket);
        window.showMinimized();
        QTRY_VERIFY(window.windowState() & Qt::WindowMinimized);

        starbridge::ui::CallToTheFront(socket);
        QTRY_VERIFY(!(window.windowState() & Qt::WindowMinimized));
        QVERIFY(window.isVisible());
    }

    void nobodyListeningIsNoError()
    {
        QTemporaryDir folder;
        starbridge::ui::CallToTheFront(folder.filePath(QStringLiteral("window.sock")));
        starbridge::ui::CallToTheFront(QString());  // no private runtime folder
    }
};

QTEST_MAIN(FrontCallsTest)
#include "tst_front_calls.moc"
