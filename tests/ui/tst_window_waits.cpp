// What reaches the window while it waits for the receiver: closing it ends a learning wait, and
// nothing starts a second operation on the command buffer meanwhile.
#include <QtTest>

#include <functional>

#include "window_fixture.h"

using namespace starbridge;
using namespace starbridge::test;

namespace {

// The emulated receiver, with a hook that runs while a learn command waits for its key.
class WaitingPort : public EmulatedPort {
public:
    std::function<void()> duringWait;
    void ExchangeAwaitingKey() override
    {
        if (duringWait)
            duringWait();
        EmulatedPort::ExchangeAwaitingKey();
    }
};

struct WaitingWindow {
    WaitingPort port;
    ScriptedPrompts prompts;
    ui::BlockedWait wait;
    ui::Form1 window{port, prompts, wait};
};

}  // namespace

class WindowWaitsTest : public QObject {
    Q_OBJECT

private slots:
    void closingTheWindowEndsALearningWait()
    {
        WaitingWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        bool ended = false;
        w.port.duringWait = [&] {
            // As the window system asks, while the program waits for a remote key.
            QCoreApplication::postEvent(w.window.windowHandle(), new QCloseEvent);
            for (int slice = 0; slice < 100 && !ended; ++slice)
                w.wait.PumpClosable([&] { ended = true; });
        };
        w.window.findChild<QAbstractButton*>("Command3")->click();
        QVERIFY(ended);

        // Outside such a wait a close is dropped as before: no exchange is cut in half.
        ended = false;
        QCoreApplication::postEvent(w.window.windowHandle(), new QCloseEvent);
        w.wait.Pump();
        QVERIFY(w.window.isVisible());
    }

    void noSecondOperationStartsDuringOne()
    {
        WaitingWindow w;
        auto* grid = w.window.findChild<QAbstractButton*>("Command1(9)");
        auto* modeSwitch = w.window.findChild<QAbstractButton*>("Command5");
        w.port.duringWait = [&] {
            // What an accessibility action would do: press the buttons directly, past the
            // painted wait's input filter.
            grid->click();
            modeSwitch->click();
        };
        w.window.findChild<QAbstractButton*>("Command3")->click();
        QCOMPARE(w.port.sent().size(), std::size_t(2));  // the learn command and the power-key write
        QVERIFY(!w.window.selection().keyselected);
        QVERIFY(w.prompts.asked.empty());

        // Once it is over, the same press works.
        grid->click();
        QVERIFY(w.window.selection().keyselected);
    }
};

QTEST_MAIN(WindowWaitsTest)
#include "tst_window_waits.moc"
