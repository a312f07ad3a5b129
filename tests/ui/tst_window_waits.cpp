// What reaches the window while it waits for the receiver: closing it ends learning at any moment
// and is refused during a transfer, nothing starts a second operation on the command buffer meanwhile,
// and a receiver that falls silent ends the program at the edge of the operation.
#include <QtTest>

#include <QLabel>
#include <algorithm>
#include <functional>

#include "messages/exit_status.h"
#include "window_fixture.h"

using namespace starbridge;
using namespace starbridge::test;

namespace {

// The emulated receiver, with hooks that run while a learn command waits for its key and once
// the key has come.
class WaitingPort : public EmulatedPort {
public:
    std::function<void()> duringWait;
    std::function<void()> afterKey;
    void ExchangeAwaitingKey() override
    {
        if (duringWait)
            duringWait();
        EmulatedPort::ExchangeAwaitingKey();
        if (afterKey)
            afterKey();
    }
};

struct WaitingWindow {
    WaitingPort port;
    ScriptedPrompts prompts;
    ui::BlockedWait wait;
    ui::ProgramEnding ending{prompts, [](int) {}};
    ui::Form1 window{port, prompts, wait, ending};
};

// As the window system asks: through the native window.
void AskToClose(QWidget& window) { QCoreApplication::postEvent(window.windowHandle(), new QCloseEvent); }

enum class Moment { WhilePromptIsPainted, DuringTheWait, AfterTheKeyCame };

}  // namespace

class WindowWaitsTest : public QObject {
    Q_OBJECT

private slots:
    // Whenever the close arrives during learning, the program ends at the next painted slice:
    // no second close is needed, and nothing of the code is written.
    void closingTheWindowEndsLearning_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("while the prompt is painted") << int(Moment::WhilePromptIsPainted);
        QTest::newRow("during the wait") << int(Moment::DuringTheWait);
        QTest::newRow("after the key came") << int(Moment::AfterTheKeyCame);
    }
    void closingTheWindowEndsLearning()
    {
        QFETCH(int, row);
        const auto moment = Moment(row);
        WaitingWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.window.findChild<QAbstractButton*>("Command1(5)")->click();
        w.port.clearSent();
        int slices = 0;
        if (moment == Moment::WhilePromptIsPainted)
            AskToClose(w.window);
        if (moment == Moment::DuringTheWait) {
            w.port.duringWait = [&] {
                // A close sent to a child is no request to end the program: the wait goes on.
                w.window.findChild<QLabel*>("Label16")->close();
                w.wait.Pump();
                QVERIFY(w.window.isVisible());
                AskToClose(w.window);
                for (; slices < 100; ++slices)
                    w.wait.Pump();
            };
        }
        if (moment == Moment::AfterTheKeyCame)
            w.port.afterKey = [&] { AskToClose(w.window); };
        w.window.findChild<QAbstractButton*>("Command8")->click();  // learn key 5
        QCOMPARE(slices, 0);                                          // the first slice ended it
        QVERIFY(!w.window.isVisible());
        const auto& sent = w.port.sent();
        const auto learnCommands = std::count_if(sent.begin(), sent.end(), [](const SentCommand& c) { return c.bytes[1] == 0xFC; });
        // The hook of the wait runs before the emulator records the learn command.
        QCOMPARE(learnCommands, moment == Moment::AfterTheKeyCame ? 1 : 0);
        QVERIFY(std::none_of(sent.begin(), sent.end(), [](const SentCommand& c) { return c.bytes[1] == 0xFF; }));
        QVERIFY(!w.window.guard().busy());
        QVERIFY(w.ending.ended());
        QCOMPARE(w.ending.exitStatus(), 0);
        QVERIFY(w.prompts.asked.empty());
    }

    void closingTheWindowEndsThePowerKeyWait()
    {
        WaitingWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.port.duringWait = [&] {
            AskToClose(w.window);
            w.wait.Pump();
            QFAIL("the wait went on");
        };
        w.window.findChild<QAbstractButton*>("Command3")->click();
        QVERIFY(!w.window.isVisible());
        QCOMPARE(w.port.sent().size(), std::size_t(0));
        QVERIFY(w.ending.ended());
        QCOMPARE(w.ending.exitStatus(), 0);
    }

    void closingIsRefusedDuringATransfer()
    {
        WaitingWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.window.guard().Run([&] {
            AskToClose(w.window);
            w.wait.Pump();  // as a transfer paints its progress
        });
        QVERIFY(w.window.isVisible());

        // Between operations the window closes as any other.
        AskToClose(w.window);
        QCoreApplication::processEvents();
        QVERIFY(!w.window.isVisible());
    }

    // The link throws; the operation's edge shows "控制器未连接！" once and the window takes no
    // further operation, so nothing more is sent while the program leaves its event loop.
    void silentReceiverEndsAtTheOperationsEdge()
    {
        WaitingWindow w;
        w.port.fallSilentAfter(3);
        w.window.findChild<QAbstractButton*>("Command1(5)")->click();  // a selection reads 18 times
        QCOMPARE(w.port.sent().size(), std::size_t(3));
        QCOMPARE(w.prompts.texts(), QStringList{QStringLiteral("控制器未连接！")});
        QVERIFY(w.ending.ended());
        QCOMPARE(w.ending.exitStatus(), ExitReceiverFailed);
        QVERIFY(!w.window.guard().busy());

        w.window.findChild<QAbstractButton*>("Command1(6)")->click();
        QCOMPARE(w.port.sent().size(), std::size_t(3));
        QCOMPARE(w.prompts.asked.size(), std::size_t(1));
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
