// The six transfers against a receiver whose replies are any bytes. An export's file is exactly
// the reply bytes its reads asked for, in order; an import or a clear sends the same commands and
// leaves the same memory as against a receiver that answers properly, since it reads no reply;
// a refused file sends nothing; and the progress strip only ever lights more cells, at most 22.
#include <QByteArray>

#include <map>
#include <utility>
#include <vector>

#include "checks.h"
#include "fuzz_files.h"
#include "protocol/memory_image.h"
#include "protocol/requests.h"
#include "support/emulated_port.h"
#include "transfer/mode_data.h"
#include "transfer/settings_file.h"

namespace starbridge::fuzz {

namespace {

// The emulated receiver, with every reply replaced by bytes of the input, taken in turn.
class AnyReplies : public CommandPort {
public:
    explicit AnyReplies(Input replies) : replies_(replies) {}

    Report& commandReport() override { return port_.commandReport(); }
    const Report& replyReport() const override { return reply_; }
    void SendCommand() override { Answer([this] { port_.SendCommand(); }); }
    void Exchange() override { Answer([this] { port_.Exchange(); }); }
    void ExchangeAwaitingKey() override { Answer([this] { port_.ExchangeAwaitingKey(); }); }

    test::EmulatedPort& port() { return port_; }
    const std::vector<Report>& handed() const { return handed_; }

private:
    template <class Send>
    void Answer(Send send)
    {
        send();
        if (replies_.empty()) {
            reply_.fill(0);
        } else {
            for (Byte& b : reply_) {
                b = replies_[next_];
                next_ = next_ + 1 < replies_.size() ? next_ + 1 : 0;
            }
        }
        handed_.push_back(reply_);
    }

    test::EmulatedPort port_;
    Input replies_;
    std::size_t next_ = 0;
    Report reply_{};
    std::vector<Report> handed_;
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

// The bytes of each reply an export keeps: byte 1 of a settings read, and of a data read as many
// as it asked for (its last address less its first, plus one).
QByteArray KeptBytes(const test::EmulatedPort& port, const std::vector<Report>& handed, bool settings)
{
    QByteArray kept;
    for (std::size_t i = 0; i < handed.size(); ++i) {
        const Report& command = port.sent()[i].bytes;
        const int count = settings ? 1 : request::ReadLastAddress(command) - request::CommandAddress(command) + 1;
        for (int j = 1; j <= count; ++j)
            kept.append(static_cast<char>(handed[i][static_cast<std::size_t>(j)]));
    }
    return kept;
}

// What a transfer does against a receiver that answers as it should.
struct ProperRun {
    transfer::Outcome outcome;
    std::vector<test::SentCommand> sent;
    memory::Bytes memory;
};

ProperRun RunProperly(Transfer which, transfer::ModeChoice mode, const QString& file)
{
    test::EmulatedPort proper;
    StripWatch strip;
    const transfer::TransferResult result = Run(which, proper, mode, file, strip.observer());
    return {result.outcome, proper.sent(), proper.receiver().memory()};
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
    if (which == ImportCodes || which == ImportData)
        WriteFuzzFile(file, QByteArray(reinterpret_cast<const char*>(rest.data()), static_cast<qsizetype>(rest.size())));

    AnyReplies receiver(rest);
    StripWatch strip;
    const transfer::TransferResult result = Run(which, receiver, mode, file, strip.observer());
    test::EmulatedPort& port = receiver.port();

    if (which == ExportCodes || which == ExportData) {
        Require(result.done(), "an export failed");
        Require(ReadFuzzFile(file) == KeptBytes(port, receiver.handed(), which == ExportCodes),
                "an export's file is not the bytes its reads were answered with");
        return;
    }
    const bool clear = which == ClearCodes || which == ClearData;
    const ProperRun imported = clear ? ProperRun{} : RunProperly(which, mode, file);
    const ProperRun& proper = clear ? ProperClear(which, mode) : imported;
    Require(result.outcome == proper.outcome, "the replies changed how a transfer ended");
    Require(port.sent() == proper.sent, "the replies changed what a transfer sent");
    Require(port.receiver().memory() == proper.memory, "the replies changed what a transfer stored");
    Require(result.done() || port.sent().empty(), "a refused file sent commands");
}

}  // namespace starbridge::fuzz
