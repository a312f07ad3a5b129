// The same random operations once through the window's actions against the emulated receiver
// and once through starbridge-cli against starbridge-sim: the receiver must get the same bytes
// in the same order, end with the same memory, and the exports must be the same files.
#include <QtTest>

#include <QTemporaryDir>

#include "cli/cli_run.h"
#include "operations.h"
#include "protocol/requests.h"

using namespace starbridge;
using namespace starbridge::model;

namespace {

// A few hundred: each operation is a program run.
constexpr int Steps = 200;
// What starbridge-cli sends first in every run that reaches the receiver.
const QString Probe = "05 fe 00 00 00 00 01 00";

// The eight bytes of each line of the simulator's command log.
QStringList Commands(const QStringList& logLines)
{
    QStringList commands;
    for (const QString& line : logLines)
        commands << line.left(23);
    return commands;
}

QStringList Commands(const std::vector<test::SentCommand>& sent)
{
    QStringList commands;
    for (const test::SentCommand& command : sent)
        commands << QString::fromStdString(request::Hex(command.bytes));
    return commands;
}

}  // namespace

class ModelCliTest : public QObject {
    Q_OBJECT

private slots:
    void windowAndCommandLineSendTheSameBytes()
    {
        constexpr unsigned seed = 7;
        clitest::CliRig rig;
        QVERIFY(rig.valid());
        QVERIFY(rig.StartSim({"--auto-learn", "--learn-pause", "1"}));
        QTemporaryDir windowFolder;
        QVERIFY(windowFolder.isValid());
        const QDir windowFiles(windowFolder.path());
        const QDir cliFiles(QFileInfo(rig.file("x")).absolutePath());

        test::EmulatedPort port;
        OperationSource source(seed, false);
        transfer::LastPercentage last;
        for (int step = 0; step < Steps; ++step) {
            const Operation op = source.Next(port.receiver().memory());
            const std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step) + ": " +
                                      op.Describe();
            port.clearSent();
            RunThroughActions(op, port, windowFiles, last);

            const int logged = rig.simLogLength();
            const clitest::Finished run = rig.Run(CliArguments(op, cliFiles));
            QStringList cli = Commands(rig.simLog().mid(logged));
            // Every run that reaches the receiver opens with the probe; `show` also reads the
            // power-on key, which the window never shows.
            if (!cli.isEmpty()) {
                QVERIFY2(cli.takeFirst() == Probe, where.c_str());
                if (op.kind == OpKind::Select)
                    cli.removeLast();
            }
            const QStringList window = Commands(port.sent());
            if (cli != window) {
                int first = 0;
                while (first < cli.size() && first < window.size() && cli[first] == window[first])
                    ++first;
                QFAIL((where + ": command " + std::to_string(first) + " differs: window \"" +
                       window.value(first).toStdString() + "\", starbridge-cli \"" + cli.value(first).toStdString() +
                       "\" (exit " + std::to_string(run.exitCode) + ": " + run.err.toStdString() + ")")
                          .c_str());
            }
            if (op.kind == OpKind::ExportCodes || op.kind == OpKind::ExportData) {
                QCOMPARE(run.exitCode, 0);
                QVERIFY2(clitest::ReadFile(FileOf(op, cliFiles)) == clitest::ReadFile(FileOf(op, windowFiles)),
                         where.c_str());
            }
        }
        const memory::Bytes& memory = port.receiver().memory();
        QCOMPARE(rig.memory(), QByteArray(reinterpret_cast<const char*>(memory.data()), memory::Size));
    }
};

QTEST_GUILESS_MAIN(ModelCliTest)
#include "tst_model_cli.moc"
