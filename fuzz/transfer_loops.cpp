// The six transfers against a receiver whose replies are any bytes. An export's file is exactly
// the reply bytes its reads asked for, in order; an import or a clear sends the same commands as
// against a receiver that answers properly, since it reads no reply, and so leaves the same
// memory; a refused file sends nothing; and the progress strip only ever lights more cells, at
// most 22.
#include <QByteArray>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "backup_files.h"
#include "checks.h"
#include "fuzz_files.h"
#include "protocol/command_port.h"
#include "protocol/requests.h"
#include "support/emulated_port.h"
#include "transfer/mode_data.h"
#include "transfer/settings_file.h"

namespace starbridge::fuzz {

namespace {

// A receiver whose replies are the input taken round and round, eight bytes each (all zeros for
// an empty input), and which hands each command and its reply to `watch` as it goes. The input
// is kept with its first eight bytes once more behind it, so each reply is one copy from where
// the last one ended.
//
// It has no memory: what a transfer stores follows from what it sends, which the checks compare.
template <class Watch>
class AnyReplies : public CommandPort {
public:
    AnyReplies(Input replies, Watch watch)
        : watch_(std::move(watch)), period_(replies.empty() ? ReportSize : replies.size()),
          round_(replies.begin(), replies.end())
    {
        round_.resize(period_ + ReportSize);  // an empty input: zeros all round
        for (std::size_t i = period_; i < round_.size(); ++i)
            round_[i] = round_[i - period_];
    }

    Report& commandReport() override { return command_; }
    const Report& replyReport() const override { return reply_; }
    void SendCommand() override { Answer(test::Via::SendCommand); }
    void Exchange() override { Answer(test::Via::Exchange); }
    void ExchangeAwaitingKey() override { Answer(test::Via::ExchangeAwaitingKey); }

private:
    void Answer(test::Via via)
    {
        std::copy_n(&round_[next_], ReportSize, reply_.begin());
        next_ = (next_ + ReportSize) % period_;
        watch_({command_, via}, reply_);
    }

    Watch watch_;
    std::size_t period_;
    std::vector<Byte> round_;
    std::size_t next_ = 0;
    Report command_{};
    Report reply_{};
};

struct StripWatch {
    int cells = 0;
    bool cleared = false;
    transfer::TransferObserver observer()
    {
        return {{}, [this](const transfer::ProgressUpdate& update) {
                    Require(update.cells >= 0 && update.cells <= transfer::StripCells, "cells out of range");
                    Require(!cleared || update.cells >= cells, "the strip put cells out during a transfer");
                    cleared = true;
                    cells = update.cells;
                }};
    }
};

enum Transfer { ExportCodes, ImportCodes, ClearCodes, ExportData, ImportData, ClearData };
constexpr int TransferCount = 6;

transfer::TransferResult Run(Transfer which, CommandPort& port, transfer::ModeChoice mode, const QString& file,
                             const transfer::TransferObserver& observer)
{
    transfer::LastPercentage last;
    switch (which) {
    case ExportCodes: return transfer::ExportSettings(port, file, observer);
    case ImportCodes: return transfer::ImportSettings(port, file, last, observer);
    case ClearCodes: return transfer::ClearSettings(port, observer);
    case ExportData: return transfer::ExportModeData(port, mode, file, last, observer);
    case ImportData: return transfer::ImportModeData(port, mode, file, last, observer);
    case ClearData: break;
    }
    return transfer::ClearModeData(port, mode, last, observer);
}

// What a transfer does against a receiver that answers as it should.
struct ProperRun {
    transfer::Outcome outcome{};
    test::EmulatedPort receiver;
};

ProperRun RunProperly(Transfer which, transfer::ModeChoice mode, const QString& file)
{
    ProperRun run;
    StripWatch strip;
    run.outcome = Run(which, run.receiver, mode, file, strip.observer()).outcome;
    return run;
}

// A clear reads no file, so what it does properly depends on the transfer and the mode alone:
// each is run once, not again for every input.
const ProperRun& ProperClear(Transfer which, transfer::ModeChoice mode)
{
    static std::map<std::pair<Transfer, transfer::ModeChoice>, ProperRun> runs;
    auto found = runs.find({which, mode});
    if (found == runs.end())
        found = runs.emplace(std::pair{which, mode}, RunProperly(which, mode, {})).first;
    return found->second;
}

}  // namespace

void CheckTransferLoops(Input input)
{
    if (input.size() < 2)
        return;
    const auto which = static_cast<Transfer>(input[0] % TransferCount);
    const transfer::ModeChoice mode =
        input[1] % (ModeCount + 1) == ModeCount ? std::nullopt : transfer::ModeChoice{input[1] % (ModeCount + 1)};
    const Input rest = input.subspan(2);
    const QString file = FuzzFile("transfer.bin");
    StripWatch strip;

    if (which == ExportCodes || which == ExportData) {
        // The bytes of each reply an export keeps: byte 1 of a settings read, and of a data read
        // as many as it asked for (its last address less its first, plus one).
        const bool settings = which == ExportCodes;
        QByteArray kept;
        AnyReplies receiver(rest, [&](const test::SentCommand& read, const Report& reply) {
            const Report& command = read.bytes;
            const int count = settings ? 1 : request::ReadLastAddress(command) - request::CommandAddress(command) + 1;
            Require(count >= 1 && count <= request::LongestRead, "an export read more than a reply holds");
            kept.append(reinterpret_cast<const char*>(&reply[1]), count);
        });
        Require(Run(which, receiver, mode, file, strip.observer()).done(), "an export failed");
        Require(ReadFuzzFile(file) == kept, "an export's file is not the bytes its reads were answered with");
        return;
    }

    const bool clear = which == ClearCodes || which == ClearData;
    if (!clear)
        WriteFuzzFile(file, FileOf(rest));
    const ProperRun imported = clear ? ProperRun{} : RunProperly(which, mode, file);
    const ProperRun& proper = clear ? ProperClear(which, mode) : imported;
    const std::vector<test::SentCommand>& expected = proper.receiver.sent();

    // Each command is held against the proper run's as it goes. The receiver's memory is a
    // function of the commands it was handed, in order, from an erased start: the same commands
    // leave the same memory, which the proper run's receiver holds.
    std::size_t sent = 0;
    AnyReplies receiver(rest, [&](const test::SentCommand& command, const Report&) {
        Require(sent < expected.size() && command == expected[sent], "the replies changed what a transfer sent");
        ++sent;
    });
    const transfer::TransferResult result = Run(which, receiver, mode, file, strip.observer());
    Require(result.outcome == proper.outcome, "the replies changed how a transfer ended");
    Require(sent == expected.size(), "the replies changed what a transfer sent");
    Require(result.done() || sent == 0, "a refused file sent commands");
}

}  // namespace starbridge::fuzz
