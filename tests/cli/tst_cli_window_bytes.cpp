// starbridge-cli assign sends what the window sends when the user selects the key and sets the
// same function in a dialog: the same reads, then the same writes, byte for byte. Start/stop
// shows why the reads matter: it sends bytes 5 and 6 as the key display's last read left them.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "cli_run.h"
#include "functions/describe.h"
#include "protocol/requests.h"
#include "ui/dialog_driver.h"
#include "ui/window_fixture.h"

using namespace starbridge;
using namespace starbridge::test;
using namespace starbridge::clitest;

Q_DECLARE_METATYPE(Choose)

namespace {

constexpr int Key = 5;

struct WindowRun {
    QStringList traffic;  // every command from the selection on, in hex
    QString function;     // what the key then shows in 模式1, as show prints it
    QByteArray memory;    // the receiver's afterwards
};

// In the window: the key grid, 模式1 and 模式3 ticked, key 5 selected, the dialog's choice.
WindowRun SetInTheWindow(const QString& button, const Choose& choose)
{
    WindowFixture w;
    w.window.show();
    w.ChooseModel(ui::CustomRemote);
    w.Button(QStringLiteral("Check1(2)")).click();
    w.GridKey(Key).click();
    const bool opened = Drive(w.Button(button), [&](QDialog& dialog) {
        if (choose)
            choose(dialog);
        ClickOk(dialog);
    });
    if (!opened)
        return {};
    WindowRun run;
    for (const SentCommand& command : w.port.sent())
        run.traffic << QString::fromStdString(request::Hex(command.bytes));
    const auto& memory = w.port.receiver().memory();
    run.memory = QByteArray(reinterpret_cast<const char*>(memory.data()), qsizetype(memory.size()));
    run.function = QString::fromStdString(functions::DescribeFunction(w.port, Key - 1, 0));
    return run;
}

}  // namespace

class CliWindowBytesTest : public QObject {
    Q_OBJECT

private slots:
    void assignSendsWhatTheWindowSends_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Choose>("choose");
        QTest::newRow("keyboard") << "Command17" << Choose([](QDialog& d) {
            Find<QComboBox>(d, "Combo1(0)")->setCurrentText("F5");
            Find<QCheckBox>(d, "Check2(0)")->setChecked(true);
            Find<QCheckBox>(d, "Check2(3)")->setChecked(true);
        });
        QTest::newRow("mouse") << "Command16"
                               << Choose([](QDialog& d) { Find<QRadioButton>(d, "Option2(10)")->setChecked(true); });
        QTest::newRow("multimedia") << "Command15"
                                    << Choose([](QDialog& d) { Find<QComboBox>(d, "Combo3")->setCurrentText("静音"); });
        QTest::newRow("media center") << "Command7"
                                      << Choose([](QDialog& d) { Find<QComboBox>(d, "Combo2")->setCurrentText("指南"); });
        QTest::newRow("run command") << "Command13"
                                     << Choose([](QDialog& d) { Find<QLineEdit>(d, "Text1")->setText("notepad"); });
        QTest::newRow("start/stop") << "Command14" << Choose();
    }

    void assignSendsWhatTheWindowSends()
    {
        QFETCH(QString, button);
        QFETCH(Choose, choose);
        const WindowRun window = SetInTheWindow(button, choose);
        QVERIFY(!window.traffic.isEmpty());

        CliRig rig;
        QVERIFY(rig.valid());
        QVERIFY(rig.StartSim());
        const Finished cli = rig.Run({"assign", QString::number(Key), "--modes", "1,3", window.function});
        QCOMPARE(cli.exitCode, 0);
        QStringList sent;
        for (const QString& line : rig.simLog().mid(1))  // after the start-up probe
            sent << line.left(23);                      // the hex, without the reading
        QCOMPARE(sent.mid(0, window.traffic.size()), window.traffic);
        QCOMPARE(rig.memory(), window.memory);
    }
};

QTEST_MAIN(CliWindowBytesTest)
#include "tst_cli_window_bytes.moc"
