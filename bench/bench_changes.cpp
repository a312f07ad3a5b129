// The all-modes import against the import of the changes only, side by side in one run, against
// a virtual receiver whose every reply comes 2 ms late (a full-speed USB device at best).
//
// Two files take turns: B differs from A in a share of the 3968 pairs an import writes, and the
// receiver always holds the one not being imported, so every run finds that share to write.
// Each benchmark runs without and with verification, as --verify does it: the full import reads
// the whole area back by the export's reads, the changes only read back the blocks they wrote.
//
// Counters: commands/run (reads and writes sent), and of_full_% (this run's time against the
// full import's, with or without verification alike, measured earlier in the same run).
//
// CliImport runs starbridge-cli's import-data the same way, whole and with --only-changes, with
// its history and with --no-history, in-process against the emulated receiver's memory, which
// answers at once: its time is the program's own (planning, the history's reads, its entry
// written and flushed twice), and commands/run is what a real receiver takes its 2 ms for each.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <random>

#include "cli/dispatch.h"
#include "cli/interrupt.h"
#include "protocol/memory_image.h"
#include "timed_port.h"
#include "transfer/file_access.h"
#include "transfer/mode_data.h"
#include "transfer/only_changes.h"
#include "virtual_receivers.h"

using namespace starbridge;

namespace {

constexpr std::chrono::milliseconds ReplyDelay(2);
constexpr int FullImport = -1;  // in place of a share: the full import
constexpr int Pairs = transfer::AllModesWrittenBack / 2;

// The full import's time per run, by verification, for the later benchmarks to compare with.
std::map<bool, double>& FullSeconds()
{
    static std::map<bool, double> seconds;
    return seconds;
}

// A and B, B differing from A in `percent` of the pairs.
std::pair<QByteArray, QByteArray> Files(int percent)
{
    std::mt19937 random(2026);
    QByteArray a(transfer::AllModesFileSize, 0);
    for (char& b : a)
        b = static_cast<char>(random() % 256);
    QByteArray b = a;
    std::vector<int> pairs(Pairs);
    std::iota(pairs.begin(), pairs.end(), 0);
    std::shuffle(pairs.begin(), pairs.end(), random);
    const int differing = (std::max(percent, 0) * Pairs + 50) / 100;
    for (int i = 0; i < differing; ++i)
        b[2 * pairs[static_cast<std::size_t>(i)]] = static_cast<char>(b[2 * pairs[static_cast<std::size_t>(i)]] ^ 0x5A);
    return {a, b};
}

std::string Memory(const QByteArray& file)
{
    std::string memory(8192, '\xFF');
    std::copy(file.begin(), file.end(), memory.begin() + 64);
    return memory;
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Files(percent) written to a folder of their own, the one the runs import in turn.
struct TwoFiles {
    explicit TwoFiles(int percent) : bytes(Files(percent))
    {
        written = folder.isValid() && Write(path(true), bytes.first) && Write(path(false), bytes.second);
    }
    QString path(bool a) const { return folder.filePath(a ? "a.bin" : "b.bin"); }
    const QByteArray& file(bool a) const { return a ? bytes.first : bytes.second; }

    QTemporaryDir folder;
    std::pair<QByteArray, QByteArray> bytes;
    bool written = false;
};

// Whether the memory holds `file` where an all-modes import writes it.
template <class Memory>
bool Holds(const Memory& memory, const QByteArray& file)
{
    return std::equal(file.begin(), file.begin() + transfer::AllModesWrittenBack, memory.begin() + 64,
                      [](char a, Byte b) { return static_cast<Byte>(a) == b; });
}

// The full import, then with verification the export's read-back compared with the file.
bool Full(CommandPort& port, const QString& file, const QByteArray& bytes, bool verify, const QString& readBack)
{
    transfer::LastPercentage last;
    if (!transfer::ImportModeData(port, std::nullopt, file, last, {}).done())
        return false;
    if (!verify)
        return true;
    if (!transfer::ExportModeData(port, std::nullopt, readBack, last, {}).done())
        return false;
    const transfer::FileContents back = transfer::ReadWholeFile(readBack, transfer::AllModesLongest + 1);
    return back.bytes.left(transfer::AllModesWrittenBack) == bytes.left(transfer::AllModesWrittenBack);
}

// The changes only, then with verification the written blocks read back and compared.
bool Changes(CommandPort& port, const QString& file, const QByteArray& bytes, bool verify)
{
    // The file is read as the command line reads it, once, before anything is sent.
    const QByteArray read = transfer::ReadWholeFile(file, transfer::AllModesLongest + 1).bytes;
    const transfer::ChangesTransfer done = transfer::ImportModeDataChanges(port, std::nullopt, read, {});
    if (!done.result.done())
        return false;
    if (!verify)
        return true;
    const transfer::MemoryImage held =
        transfer::ReadBackWritten(port, transfer::Sending::Exchange, done.run, transfer::Strip::B, {});
    return Holds(held, bytes);
}

void AllModesImport(benchmark::State& state)
{
    const int percent = static_cast<int>(state.range(0));
    const bool verify = state.range(1) != 0;
    const TwoFiles files(percent);
    if (!files.written) {
        state.SkipWithError("cannot write the data files");
        return;
    }
    bench::VirtualReceivers receivers(0, ReplyDelay, Memory(files.file(false)));
    std::optional<bench::Session> session;
    try {
        session.emplace(receivers);
    } catch (const link::ProgramEnded& ended) {
        state.SkipWithError(("receiver lost: " + link::DescribeEnding(ended.ending)).c_str());
        return;
    }

    bench::TimedPort port(session->exchange);
    bench::Clock::duration wall{};
    bool importA = true;
    for (auto _ : state) {
        const QString path = files.path(importA);
        const QByteArray& bytes = files.file(importA);
        const bench::Clock::time_point start = bench::Clock::now();
        try {
            const bool ok = percent == FullImport ? Full(port, path, bytes, verify, files.folder.filePath("back.bin"))
                                                  : Changes(port, path, bytes, verify);
            if (!ok) {
                state.SkipWithError("the receiver does not hold the file");
                break;
            }
        } catch (const link::ProgramEnded& ended) {
            state.SkipWithError(("receiver lost: " + link::DescribeEnding(ended.ending)).c_str());
            break;
        }
        wall += bench::Clock::now() - start;
        importA = !importA;
    }
    const double runs = static_cast<double>(state.iterations());
    if (runs == 0)
        return;
    const double perRun = bench::Seconds(wall) / runs;
    state.counters["commands/run"] = static_cast<double>(port.exchanges) / runs;
    if (percent == FullImport)
        FullSeconds()[verify] = perRun;
    if (FullSeconds().contains(verify))
        state.counters["of_full_%"] = perRun / FullSeconds()[verify] * 100;
}

void Arguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"differing_%", "verify"});
    for (const int verify : {0, 1})
        for (const int percent : {FullImport, 0, 1, 10, 100})
            benchmark->Args({percent, verify});
}

// Every run lasts seconds: two are enough, A then B.
BENCHMARK(AllModesImport)->Apply(Arguments)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The receiver's memory answering every command at once, counting them.
class EmulatedReceiver : public cli::Receiver {
public:
    explicit EmulatedReceiver(const std::string& memory)
    {
        std::copy(memory.begin(), memory.end(), image_.bytes().begin());
    }

    Report& commandReport() override { return command_; }
    const Report& replyReport() const override { return reply_; }
    void SendCommand() override { Answer(); }
    void Exchange() override { Answer(); }
    void ExchangeAwaitingKey() override { Answer(); }
    bool reached() const override { return commands > 0; }
    void setWaitCheck(std::function<void()>) override {}

    const memory::Image& image() const { return image_; }
    long commands = 0;

private:
    void Answer()
    {
        ++commands;
        reply_ = image_.Answer(command_).value_or(Report{});
    }

    memory::Image image_;
    Report command_{};
    Report reply_{};
};

// starbridge-cli with `words` (without the program's name), its output thrown away.
int RunCli(cli::Receiver& receiver, const std::vector<std::string>& words)
{
    std::FILE* out = std::fopen("/dev/null", "w");
    std::FILE* in = std::fopen("/dev/null", "r");
    int status = -1;
    if (out && in) {
        cli::Console console(out, out, in);
        const cli::CommandLine line = cli::ParseCommandLine(words);
        if (const auto* invocation = std::get_if<cli::Invocation>(&line)) {
            cli::ForgetInterrupt();
            status = cli::RunInvocation(*invocation, console, receiver);
        }
    }
    for (std::FILE* file : {out, in})
        if (file)
            std::fclose(file);
    return status;
}

void CliImport(benchmark::State& state)
{
    const bool onlyChanges = state.range(0) != 0;
    const int percent = static_cast<int>(state.range(1));
    const bool history = state.range(2) != 0;
    const TwoFiles files(percent);
    if (!files.written) {
        state.SkipWithError("cannot write the data files");
        return;
    }
    // A history of its own, on the disk the temporary folder is on.
    ::setenv("XDG_STATE_HOME", files.folder.filePath("state").toLocal8Bit().constData(), 1);
    ::unsetenv("STARBRIDGE_NO_HISTORY");
    EmulatedReceiver receiver(Memory(files.file(false)));
    bool importA = true;
    for (auto _ : state) {
        std::vector<std::string> words{"import-data", files.path(importA).toStdString()};
        if (onlyChanges)
            words.emplace_back("--only-changes");
        if (!history)
            words.emplace_back("--no-history");
        if (RunCli(receiver, words) != 0) {
            state.SkipWithError("the import failed");
            break;
        }
        importA = !importA;
    }
    if (!Holds(receiver.image().bytes(), files.file(!importA)))
        state.SkipWithError("the receiver does not hold the file");
    if (state.iterations() > 0)
        state.counters["commands/run"] = static_cast<double>(receiver.commands) / static_cast<double>(state.iterations());
}

// The share differing decides the history entry's size for the whole import too.
void CliArguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"only_changes", "differing_%", "history"});
    for (const int onlyChanges : {0, 1})
        for (const int percent : {1, 100})
            for (const int history : {0, 1})
                benchmark->Args({onlyChanges, percent, history});
}

BENCHMARK(CliImport)->Apply(CliArguments)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
