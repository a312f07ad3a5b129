// Thousands of random operations through the window's actions against the emulated receiver,
// each checked against an independent model of what it must write and of what the key must then
// show. The seed is printed with the first step that goes wrong; STARBRIDGE_MODEL_SEED replays it.
#include <QtTest>

#include <QTemporaryDir>

#include "actions/key_display.h"
#include "operations.h"
#include "receiver_model.h"

using namespace starbridge;
using namespace starbridge::model;

namespace {

constexpr int Steps = 3000;

unsigned SeedFromEnvironment(unsigned fallback)
{
    bool ok = false;
    const unsigned seed = qEnvironmentVariable("STARBRIDGE_MODEL_SEED").toUInt(&ok);
    return ok ? seed : fallback;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first address where the receiver differs from the model, or -1.
int FirstDifference(const memory::Bytes& receiver, const memory::Bytes& model)
{
    const auto [r, m] = std::mismatch(receiver.begin(), receiver.end(), model.begin());
    return r == receiver.end() ? -1 : static_cast<int>(r - receiver.begin());
}

}  // namespace

class ModelSequencesTest : public QObject {
    Q_OBJECT

private slots:
    void randomOperationsMatchTheModel_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("seed 1") << SeedFromEnvironment(1);
        QTest::newRow("seed 20261213") << SeedFromEnvironment(20261213);
    }

    void randomOperationsMatchTheModel()
    {
        QFETCH(unsigned, seed);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir files(folder.path());

        test::EmulatedPort port;
        ReceiverModel model;
        OperationSource source(seed, true);
        transfer::LastPercentage last;
        int descriptionsChecked = 0;

        for (int step = 0; step < Steps; ++step) {
            const Operation op = source.Next(port.receiver().memory());
            const std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step) + ": " +
                                      op.Describe();
            const LearnedCode press = op.press.value_or(port.receiver().UnusedCode());
            // Start/stop sends on the code and width bytes of the last command before its own
            // writes: the last read of the key selection that precedes it.
            RunThroughActions(op, port, files, last);
            Report beforeWrites = port.commandReport();
            if (op.kind == OpKind::Assign && op.assignment.stores == Stores::StartStop) {
                const std::vector<test::SentCommand>& sent = port.sent();
                const std::size_t writes = static_cast<std::size_t>(std::count(op.modes.begin(), op.modes.end(), true));
                QVERIFY2(sent.size() > writes, where.c_str());
                beforeWrites = sent[sent.size() - writes - 1].bytes;
            }
            model.Apply(op, beforeWrites, press);

            const int differs = FirstDifference(port.receiver().memory(), model.memory());
            QVERIFY2(differs < 0, (where + ": the receiver differs from the model at address " +
                                   std::to_string(differs))
                                      .c_str());
            if (op.kind == OpKind::ExportCodes || op.kind == OpKind::ExportData)
                QVERIFY2(FileBytes(FileOf(op, files)) == model.ExportedFile(op),
                         (where + ": the exported file differs from the model").c_str());

            // What the key shows now, read as the window reads it.
            if (op.kind == OpKind::Select || op.kind == OpKind::Assign || op.kind == OpKind::ModeSwitch) {
                const actions::KeyDisplay shown = actions::ReadKeyDisplay(port, op.key);
                for (ModeIndex m = 0; m < ModeCount; ++m) {
                    const std::optional<std::string> expected = model.Description(op.key, m);
                    if (!expected)
                        continue;
                    ++descriptionsChecked;
                    QVERIFY2(shown.modes[static_cast<std::size_t>(m)] == *expected,
                             (where + ": mode " + std::to_string(m + 1) + " shows \"" +
                              shown.modes[static_cast<std::size_t>(m)] + "\", the model \"" + *expected + "\"")
                                 .c_str());
                }
            }
            port.clearSent();
        }
        // The sequence must have reached the descriptions, not only the memory.
        QVERIFY(descriptionsChecked > Steps);
    }
};

QTEST_GUILESS_MAIN(ModelSequencesTest)
#include "tst_model_sequences.moc"
