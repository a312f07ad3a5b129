// Runs the receiver link on its hidapi path against the kernel's HID stack, inside the test
// machine, with the uhid receivers of sb-uhid-receivers on the other side.
//
//   sb-vm-guest-check --control FIFO --ack FILE
//   sb-vm-guest-check --discover-as-nobody     (the child of the permission check)
//
// FIFO steers the uhid devices (late replies, stray reports, plugging in and out); FILE tells how
// many lines they have carried out. Results go to standard output as VMTEST lines; the exit
// status is 0 when every check passed.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "check_log.h"
#include "link/hidapi_bus.h"
#include "link/receiver_link.h"
#include "link/report_exchange.h"
#include "protocol/memory_map.h"
#include "protocol/requests.h"
#include "stray_report.h"

namespace starbridge::vmtest {
namespace {

using namespace starbridge::link;
using Clock = std::chrono::steady_clock;

inline constexpr std::uint16_t DecoyProductId = 0xD000;
inline constexpr int TimingRuns = 30;
inline constexpr int DescriptorRuns = 50;
inline constexpr int UnplugAfter = 20;
inline constexpr std::chrono::milliseconds LateReplyDelay{60};
// Long enough for a late reply to have arrived and been dropped with the old handle.
inline constexpr std::chrono::milliseconds LateReplySettle{200};
// Long enough for an injected report to have reached the open handle.
inline constexpr std::chrono::milliseconds StraySettle{100};
// Every reply takes several timer periods, so that each read is interrupted more than once.
inline constexpr std::chrono::milliseconds SlowReply{6};
inline constexpr int SignalPeriodUs = 1000;
inline constexpr int SignalRuns = 30;
inline constexpr uid_t NobodyId = 65534;
inline constexpr int SendCommandRuns = 200;
// Unrelated interfaces listed beside the receiver for the discovery figures; the decoy is one.
inline constexpr int DecoyCounts[] = {1, 10, 40};
inline constexpr auto DeviceWaitLimit = std::chrono::seconds(10);

std::atomic<int> alarmsCaught = 0;

void CountAlarm(int) { ++alarmsCaught; }

// SIGALRM every millisecond while it lives, with a handler installed without SA_RESTART, so a
// wait it lands in is cut short as by any signal the program might get.
class AlarmStorm {
public:
    AlarmStorm()
    {
        struct sigaction action {};
        action.sa_handler = CountAlarm;
        sigemptyset(&action.sa_mask);
        sigaction(SIGALRM, &action, &previous_);
        const itimerval every{{0, SignalPeriodUs}, {0, SignalPeriodUs}};
        setitimer(ITIMER_REAL, &every, nullptr);
    }
    ~AlarmStorm()
    {
        const itimerval off{};
        setitimer(ITIMER_REAL, &off, nullptr);
        sigaction(SIGALRM, &previous_, nullptr);
    }
    AlarmStorm(const AlarmStorm&) = delete;
    AlarmStorm& operator=(const AlarmStorm&) = delete;

private:
    struct sigaction previous_ {};
};

std::string Hex(std::uint16_t v)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04x", v);
    return text;
}

std::string Bytes(const Report& r)
{
    std::string text;
    for (Byte b : r) {
        char two[4];
        std::snprintf(two, sizeof two, "%02x ", b);
        text += two;
    }
    return text;
}

// Runs `step`; the ending it met, if the link ended the program.
std::optional<Ending> EndingOf(const std::function<void()>& step)
{
    try {
        step();
        return std::nullopt;
    } catch (const ProgramEnded& ended) {
        return ended.ending;
    }
}

std::string Describe(const std::optional<Ending>& ending)
{
    return ending ? DescribeEnding(*ending) : "no ending";
}

int OpenDescriptors()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

Micros Since(Clock::time_point start) { return Clock::now() - start; }

// Processor time of this process so far, all its threads.
Micros ProgramTime()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

class GuestChecks {
public:
    GuestChecks(CheckLog& log, std::string controlPath, std::string ackPath)
        : log_(log),
          controlPath_(std::move(controlPath)),
          ackPath_(std::move(ackPath)),
          link_(bus_),
          exchange_(link_)
    {
        exchange_.setTrace([this](ReportExchange::TraceDirection direction, const Report& report) {
            if (direction == ReportExchange::TraceDirection::Dropped)
                dropped_.push_back(report);
        });
    }
    // The link refers to the bus beside it, the exchange to the link, the trace to this object.
    GuestChecks(const GuestChecks&) = delete;
    GuestChecks& operator=(const GuestChecks&) = delete;

    void Run()
    {
        if (!CheckListing())
            return;
        CheckDiscovery();
        CheckRoundTrips();
        CheckDescriptorsStayFew();
        MeasureDiscoveryAndOpen();
        MeasureSendCommand();
        CheckExchangeBurst();
        CheckStrayReport();
        CheckLateReply();
        CheckSignals();
        CheckPermissionDenied();
        CheckUnplug();
        CheckDevicesChangingBetweenCommands();
    }

private:
    // Returns once the line has been carried out.
    void Steer(const std::string& line)
    {
        const int fd = open(controlPath_.c_str(), O_WRONLY | O_CLOEXEC);
        const std::string text = line + "\n";
        const bool ok = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        if (fd >= 0)
            close(fd);
        if (!ok) {
            log_.Info("could not steer the receiver: " + line);
            return;
        }
        ++steered_;
        const auto deadline = Clock::now() + DeviceWaitLimit;
        while (Clock::now() < deadline) {
            std::ifstream ack(ackPath_);
            int carriedOut = -1;
            if (ack >> carriedOut && carriedOut >= steered_)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        log_.Info("the receiver did not carry out: " + line);
    }

    // The interfaces once `wanted` holds for them and each listed node can be opened: a device
    // plugged in shows in sysfs a little before its node does. Empty when that never happens.
    std::vector<HidInterface> AwaitListing(const std::function<bool(const std::vector<HidInterface>&)>& wanted)
    {
        const auto deadline = Clock::now() + DeviceWaitLimit;
        while (Clock::now() < deadline) {
            std::vector<HidInterface> present = bus_.List();
            const bool nodesThere = std::all_of(present.begin(), present.end(), [](const HidInterface& hid) {
                return access(hid.path.c_str(), R_OK | W_OK) == 0;
            });
            if (nodesThere && wanted(present))
                return present;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return {};
    }

    bool CheckListing()
    {
        const std::vector<HidInterface> present = bus_.List();
        std::optional<std::size_t> receiverAt, decoyAt;
        for (std::size_t i = 0; i < present.size(); ++i) {
            const HidInterface& hid = present[i];
            log_.Info("interface " + std::to_string(i) + ": " + hid.path + " " + Hex(hid.vendorId) + ":" +
                      Hex(hid.productId) + " reports in " + std::to_string(hid.inputReportLength) + " out " +
                      std::to_string(hid.outputReportLength));
            if (CarriesReceiverIds(hid) && !receiverAt)
                receiverAt = i;
            if (hid.vendorId == ReceiverVendorId && hid.productId == DecoyProductId && !decoyAt)
                decoyAt = i;
        }
        log_.Check(receiverAt.has_value(), "the receiver is listed although it has no USB parent");
        if (!receiverAt)
            return false;
        receiver_ = present[*receiverAt];
        log_.Check(receiver_.inputReportLength == 8 && receiver_.outputReportLength == 8,
                   "report lengths from the descriptor are 8 and 8",
                   std::to_string(receiver_.inputReportLength) + " and " + std::to_string(receiver_.outputReportLength));
        log_.Check(decoyAt && *decoyAt < *receiverAt, "the decoy is listed before the receiver");
        return true;
    }

    void CheckDiscovery()
    {
        const auto ended = EndingOf([&] {
            link_.FindTheHid();
            link_.ReadCapabilities();
        });
        log_.Check(!ended && link_.path() == receiver_.path && link_.productId() == ReceiverProductId,
                   "discovery passes the decoy and opens the receiver",
                   Describe(ended) + ", opened " + link_.path() + " " + Hex(link_.productId()));

        request::ProbeRead(exchange_.commandReport());
        const auto probe = EndingOf([&] { exchange_.SendCommand(); });
        const Report& reply = exchange_.replyReport();
        log_.Check(!probe && reply[0] == CommandReportId && reply[1] == memory::NoCode,
                   "the start-up probe is answered", Describe(probe) + ", reply " + Bytes(reply));
    }

    // Each row writes with SendCommand, then reads back with SendCommand.
    struct RoundTrip {
        const char* name;
        void (*write)(Report&);
        void (*read)(Report&);
        std::array<Byte, 2> expected;
        int expectedCount;
    };

    void CheckRoundTrips()
    {
        static constexpr RoundTrip rows[] = {
            {"function entry of key 5 in mode 2",
             [](Report& r) { request::WriteFunctionEntry(r, 4, 1, 0x11, 0x04); },
             [](Report& r) { request::ReadFunctionEntry(r, 4, 1); }, {0x11, 0x04}, 2},
            {"customer code of key 64",
             [](Report& r) { request::WriteCustomerCode(r, 63, 0x20); },
             [](Report& r) { request::ReadCustomerCode(r, 63); }, {0x20, 0}, 1},
            {"data code of key 1",
             [](Report& r) { request::WriteDataCode(r, 0, 0x41); },
             [](Report& r) { request::ReadDataCode(r, 0); }, {0x41, 0}, 1},
            {"power-on key",
             [](Report& r) { request::WritePowerKey(r, 0x12, 0x34); },
             [](Report& r) { request::ReadBlock(r, memory::PowerKeyCode, 2); }, {0x12, 0x34}, 2},
        };
        for (const RoundTrip& row : rows) {
            row.write(exchange_.commandReport());
            auto ended = EndingOf([&] { exchange_.SendCommand(); });
            if (!ended) {
                row.read(exchange_.commandReport());
                ended = EndingOf([&] { exchange_.SendCommand(); });
            }
            const Report& reply = exchange_.replyReport();
            bool same = !ended;
            for (int i = 0; i < row.expectedCount; ++i)
                same = same && reply[static_cast<std::size_t>(i + 1)] == row.expected[static_cast<std::size_t>(i)];
            log_.Check(same, std::string("SendCommand writes and reads back the ") + row.name,
                       Describe(ended) + ", reply " + Bytes(reply));
        }
    }

    void CheckDescriptorsStayFew()
    {
        const int before = OpenDescriptors();
        std::optional<Ending> ended;
        for (int i = 0; i < DescriptorRuns && !ended; ++i) {
            request::ProbeRead(exchange_.commandReport());
            ended = EndingOf([&] { exchange_.SendCommand(); });
        }
        const int after = OpenDescriptors();
        log_.Check(!ended && after == before, "a run of SendCommand leaves no descriptor behind",
                   Describe(ended) + ", " + std::to_string(before) + " open before, " + std::to_string(after) +
                       " after");
    }

    // Discovery with more and more unrelated interfaces listed beside the receiver: in full, as
    // every command paid before commands kept the handle (a link that has not discovered yet),
    // and when nothing has changed since the last discovery.
    void MeasureDiscoveryAndOpen()
    {
        bool allFound = true;
        for (const int decoys : DecoyCounts) {
            Steer("others " + std::to_string(decoys - 1));
            const std::size_t listed = AwaitListing([&](const std::vector<HidInterface>& present) {
                                           return present.size() == static_cast<std::size_t>(decoys) + 1;
                                       }).size();
            std::vector<Micros> full, unchanged;
            for (int i = 0; i < TimingRuns; ++i) {
                ReceiverLink fresh(bus_);
                const auto start = Clock::now();
                if (EndingOf([&] { fresh.FindTheHid(); }))
                    break;
                full.push_back(Since(start));
            }
            allFound = allFound && !EndingOf([&] { link_.FindTheHid(); });
            for (int i = 0; i < TimingRuns && allFound; ++i) {
                const auto start = Clock::now();
                allFound = !EndingOf([&] { link_.FindTheHid(); });
                unchanged.push_back(Since(start));
            }
            allFound = allFound && listed == static_cast<std::size_t>(decoys) + 1 && full.size() == TimingRuns &&
                       link_.path() == receiver_.path;
            const std::string among = ", " + std::to_string(decoys) + (decoys == 1 ? " decoy" : " decoys");
            log_.Figure("discovery in full (list and open)" + among, full);
            log_.Figure("discovery with no device change" + among, unchanged);
        }
        Steer("others 0");

        std::vector<Micros> opening;
        for (int i = 0; i < TimingRuns; ++i) {
            const auto start = Clock::now();
            OpenResult opened = bus_.Open(receiver_);
            if (!opened.channel)
                break;
            opening.push_back(Since(start));
        }
        log_.Check(allFound && opening.size() == TimingRuns,
                   "discovery among 1, 10 and 40 decoy interfaces, and opening, succeed every time");
        log_.Figure("open of the receiver's hidraw node", opening);
    }

    // SendCommand beside Exchange, the same command in turn: what SendCommand costs above the
    // exchange is the program's check that no device has changed. Program time is this
    // process's processor time; the wall clock also holds the receiver process's turns on the
    // machine's one processor. Under software emulation any system call right after an
    // exchange is slow; one bare read of a sysfs file, timed the same way, shows how slow.
    void MeasureSendCommand()
    {
        std::vector<Micros> exchanges, commands, exchangeTime, commandTime, above, bareCall;
        std::optional<Ending> ended;
        const auto timed = [&](const std::function<void()>& step, std::vector<Micros>* wall) {
            const auto start = Clock::now();
            const Micros startProgram = ProgramTime();
            if (!ended)
                ended = EndingOf(step);
            if (wall)
                wall->push_back(Since(start));
            return ProgramTime() - startProgram;
        };
        const int sysfsFile = open("/sys/kernel/uevent_seqnum", O_RDONLY | O_CLOEXEC);
        // The interfaces changed with the last figures: the first command discovers in full.
        request::ProbeRead(exchange_.commandReport());
        ended = EndingOf([&] { exchange_.SendCommand(); });
        for (int i = 0; i < SendCommandRuns && !ended; ++i) {
            request::ReadFunctionEntry(exchange_.commandReport(), i % 64, i % 8);
            exchangeTime.push_back(timed([&] { exchange_.Exchange(); }, &exchanges));
            request::ReadFunctionEntry(exchange_.commandReport(), i % 64, i % 8);
            commandTime.push_back(timed([&] { exchange_.SendCommand(); }, &commands));
            above.push_back(commandTime.back() - exchangeTime.back());

            request::ReadFunctionEntry(exchange_.commandReport(), i % 64, i % 8);
            timed([&] { exchange_.Exchange(); }, nullptr);
            char text[32];
            bareCall.push_back(timed([&] { (void)!pread(sysfsFile, text, sizeof text, 0); }, nullptr));
        }
        if (sysfsFile >= 0)
            close(sysfsFile);
        log_.Check(!ended, "SendCommand and Exchange in turn are answered", Describe(ended));
        log_.Figure("round trip (Exchange), beside SendCommand", exchanges);
        log_.Figure("SendCommand with no device change", commands);
        log_.Figure("round trip (Exchange), program time", exchangeTime);
        log_.Figure("SendCommand with no device change, program time", commandTime);
        log_.Figure("SendCommand less the Exchange before it, program time", above);
        log_.Figure("one read of a sysfs file after an exchange, program time", bareCall);
    }

    // Writes a pattern over one mode's run-command area with Exchange and reads it back.
    void CheckExchangeBurst()
    {
        const int first = memory::CommandSlotAddress(0, 3);
        const int length = memory::CommandBlockSize;
        auto pattern = [&](int address) { return static_cast<Byte>((address * 7 + 3) & 0xFF); };

        request::ProbeRead(exchange_.commandReport());
        auto ended = EndingOf([&] { exchange_.SendCommand(); });
        std::vector<Micros> trips;
        int mismatches = 0;
        for (int a = first; a < first + length && !ended; a += 2) {
            request::WriteBlock(exchange_.commandReport(), a, pattern(a), pattern(a + 1));
            const auto start = Clock::now();
            ended = EndingOf([&] { exchange_.Exchange(); });
            trips.push_back(Since(start));
        }
        for (int a = first; a < first + length && !ended; a += 7) {
            request::ReadBlock(exchange_.commandReport(), a, 7);
            const auto start = Clock::now();
            ended = EndingOf([&] { exchange_.Exchange(); });
            trips.push_back(Since(start));
            for (int j = 0; j < 7 && a + j < first + length && !ended; ++j)
                mismatches += exchange_.replyReport()[static_cast<std::size_t>(j + 1)] != pattern(a + j);
        }
        log_.Check(!ended && mismatches == 0, "a burst of Exchange writes a block and reads it back unchanged",
                   Describe(ended) + ", " + std::to_string(mismatches) + " bytes differ");
        log_.Figure("round trip (Exchange: write and read)", trips);
    }

    void CheckLateReply()
    {
        Steer("delay-next " + std::to_string(LateReplyDelay.count()));
        request::ProbeRead(exchange_.commandReport());
        const auto start = Clock::now();
        const auto ended = EndingOf([&] { exchange_.SendCommand(); });
        const Micros waited = Since(start);
        log_.Check(ended && ended->reason == EndReason::ReceiverSilent && waited >= ReadTimeout,
                   "a reply later than 30 ms ends the program as a silent receiver", Describe(ended));
        log_.Figure("time to the silent-receiver ending", {waited});

        // The late reply lands on the handle the next command uses too, which must read its own.
        std::this_thread::sleep_for(LateReplySettle);
        request::ReadFunctionEntry(exchange_.commandReport(), 4, 1);
        const auto after = EndingOf([&] { exchange_.SendCommand(); });
        const Report& reply = exchange_.replyReport();
        log_.Check(!after && reply[1] == 0x11 && reply[2] == 0x04, "after a late reply the next command reads its own",
                   Describe(after) + ", reply " + Bytes(reply));

        // The same with Exchange: the late reply waits on the handle when the next command goes
        // out, and is dropped.
        Steer("delay-next " + std::to_string(LateReplyDelay.count()));
        request::ProbeRead(exchange_.commandReport());
        const auto late = EndingOf([&] { exchange_.Exchange(); });
        std::this_thread::sleep_for(LateReplySettle);
        dropped_.clear();
        request::ReadFunctionEntry(exchange_.commandReport(), 4, 1);
        const auto next = EndingOf([&] { exchange_.Exchange(); });
        log_.Check(late && late->transfer && late->transfer->status == IoStatus::TimedOut && !next &&
                       reply[1] == 0x11 && reply[2] == 0x04 && dropped_.size() == 1,
                   "a late reply waiting on the handle is dropped before the next write",
                   Describe(late) + "; then " + Describe(next) + ", reply " + Bytes(reply) + ", " +
                       std::to_string(dropped_.size()) + " dropped");
    }

    // A report that answers no command, as another program's learn answer reaches every open
    // handle, is waiting when a command goes out: the command still reads its own reply.
    void CheckStrayReport()
    {
        request::ProbeRead(exchange_.commandReport());
        auto ended = EndingOf([&] { exchange_.SendCommand(); });
        Steer("inject");
        std::this_thread::sleep_for(StraySettle);
        dropped_.clear();
        request::ReadFunctionEntry(exchange_.commandReport(), 4, 1);
        if (!ended)
            ended = EndingOf([&] { exchange_.Exchange(); });
        const Report& reply = exchange_.replyReport();
        log_.Check(!ended && reply[1] == 0x11 && reply[2] == 0x04 && dropped_.size() == 1 &&
                       dropped_.front() == StrayReport,
                   "a stray input report is dropped before the write and the command reads its own reply",
                   Describe(ended) + ", reply " + Bytes(reply) + ", " + std::to_string(dropped_.size()) + " dropped");
    }

    // Signals land in the reads' waits over and over; none is taken for an unplug.
    void CheckSignals()
    {
        Steer("delay-each " + std::to_string(SlowReply.count()));
        request::ProbeRead(exchange_.commandReport());
        std::optional<Ending> ended = EndingOf([&] { exchange_.SendCommand(); });
        alarmsCaught = 0;
        int answered = 0;
        {
            AlarmStorm storm;
            for (int i = 0; i < SignalRuns && !ended; ++i) {
                request::ReadFunctionEntry(exchange_.commandReport(), 4, 1);
                ended = EndingOf([&] { exchange_.Exchange(); });
                answered += !ended && exchange_.replyReport()[1] == 0x11;
            }
        }
        Steer("delay-each 0");
        log_.Check(!ended && answered == SignalRuns && alarmsCaught >= SignalRuns,
                   "reads and writes interrupted by signals go on with the time that remains",
                   Describe(ended) + ", " + std::to_string(answered) + " answered, " +
                       std::to_string(alarmsCaught.load()) + " signals");
    }

    // A user without access to the node: discovery ends, and the ending names the node. The
    // discovery runs in a fresh process of this program that gives up root first.
    void CheckPermissionDenied()
    {
        chmod(receiver_.path.c_str(), 0600);
        int fromChild[2];
        if (pipe(fromChild) != 0)
            return;
        const pid_t child = fork();
        if (child == 0) {
            dup2(fromChild[1], STDOUT_FILENO);
            execl("/proc/self/exe", "sb-vm-guest-check", "--discover-as-nobody", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fromChild[1]);
        std::string detail;
        char chunk[512];
        for (ssize_t got; (got = read(fromChild[0], chunk, sizeof chunk)) > 0;)
            detail.append(chunk, static_cast<std::size_t>(got));
        close(fromChild[0]);
        int status = -1;
        waitpid(child, &status, 0);
        log_.Info("node named for a user without access: " + detail);
        log_.Check(WIFEXITED(status) && WEXITSTATUS(status) == 0 && detail == receiver_.path,
                   "without access discovery ends and names the node",
                   "child status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
    }

    void CheckUnplug()
    {
        request::ProbeRead(exchange_.commandReport());
        auto ended = EndingOf([&] { exchange_.SendCommand(); });
        Steer("unplug-after " + std::to_string(UnplugAfter));
        int answered = 0;
        for (int i = 0; i < 100 && !ended; ++i) {
            request::ReadBlock(exchange_.commandReport(), memory::FunctionEntryAddress(i % 64, 0), 7);
            ended = EndingOf([&] { exchange_.Exchange(); });
            answered += !ended;
        }
        log_.Check(ended && ended->reason == EndReason::ReceiverSilent && answered == UnplugAfter,
                   "an unplug in the middle of a run ends it after the last answered command",
                   Describe(ended) + " after " + std::to_string(answered) + " answered");
        log_.Info("ending of the unplug: " + Describe(ended));

        request::ProbeRead(exchange_.commandReport());
        const auto next = EndingOf([&] { exchange_.SendCommand(); });
        log_.Check(next && next->reason == EndReason::ReceiverNotFound && next->path.empty(),
                   "after the unplug discovery finds no receiver and leaves the decoy alone", Describe(next));
    }

    // The path a discovery of `present` picks: the first receiver listed, as all of them open here.
    static std::string FirstReceiver(const std::vector<HidInterface>& present)
    {
        for (const HidInterface& hid : present)
            if (CarriesReceiverIds(hid))
                return hid.path;
        return {};
    }

    static std::size_t Receivers(const std::vector<HidInterface>& present)
    {
        return static_cast<std::size_t>(std::count_if(present.begin(), present.end(), CarriesReceiverIds));
    }

    static std::vector<std::string> Paths(const std::vector<HidInterface>& present)
    {
        std::vector<std::string> paths;
        for (const HidInterface& hid : present)
            paths.push_back(hid.path);
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // Runs a command with SendCommand; the path it used, or the ending.
    std::string CommandUses()
    {
        request::ProbeRead(exchange_.commandReport());
        const auto ended = EndingOf([&] { exchange_.SendCommand(); });
        if (ended)
            return Describe(ended);
        return exchange_.replyReport()[1] == memory::NoCode ? link_.path() : "a wrong reply";
    }

    std::vector<HidInterface> AwaitReceivers(std::size_t count)
    {
        return AwaitListing([&](const std::vector<HidInterface>& present) { return Receivers(present) == count; });
    }

    // Devices plugged in and out between two commands, the receiver in use among them. The USB
    // receiver is gone when this starts. A Bluetooth receiver is listed after every USB one, so
    // a USB receiver plugged in later comes first.
    void CheckDevicesChangingBetweenCommands()
    {
        Steer("plug-bluetooth");
        const std::string bluetooth = FirstReceiver(AwaitReceivers(1));
        std::string used = CommandUses();
        log_.Check(!bluetooth.empty() && used == bluetooth && CommandUses() == bluetooth,
                   "a receiver plugged in while none was is used, command after command", "used " + used);

        Steer("plug");
        std::vector<HidInterface> present = AwaitReceivers(2);
        const std::string usb = FirstReceiver(present);
        used = CommandUses();
        log_.Check(!usb.empty() && usb != bluetooth && used == usb,
                   "a receiver plugged in between two commands, ahead in the listing, is used by the next",
                   "used " + used + ", listed first " + usb);

        Steer("plug");
        present = AwaitReceivers(2);
        const std::string replugged = FirstReceiver(present);
        used = CommandUses();
        log_.Info("receiver plugged in again while a handle was open: " + usb + " became " + replugged);
        log_.Check(!replugged.empty() && used == replugged,
                   "a receiver unplugged and plugged in again between two commands is used anew",
                   "used " + used);

        // The Bluetooth receiver is in use; then the decoy goes and a USB receiver comes, and
        // takes the decoy's node: the same node names as before, one of them a new device.
        Steer("unplug");
        used = CommandUses();
        log_.Check(used == bluetooth, "with the USB receiver unplugged the next command uses the other", "used " + used);
        const std::vector<std::string> before = Paths(bus_.List());
        Steer("unplug-decoy");
        Steer("plug");
        present = AwaitReceivers(2);
        const std::string reusing = FirstReceiver(present);
        const bool sameNames = Paths(present) == before;
        log_.Info("receiver plugged in where the decoy was: " + reusing + (sameNames ? ", the same node names" : ", other node names"));
        used = CommandUses();
        log_.Check(sameNames && !reusing.empty() && used == reusing,
                   "a receiver on a node name reused between two commands is used by the next",
                   "used " + used + ", listed first " + reusing);
    }

    CheckLog& log_;
    std::string controlPath_;
    std::string ackPath_;
    int steered_ = 0;  // lines written to the control FIFO
    HidapiBus bus_;
    ReceiverLink link_;
    ReportExchange exchange_;
    HidInterface receiver_;
    std::vector<Report> dropped_;  // stale reports the exchange dropped
};

}  // namespace
}  // namespace starbridge::vmtest

namespace {

// The child of the permission check: discovery as user nobody; prints the node the ending names.
int DiscoverAsNobody()
{
    using namespace starbridge::link;
    if (setgid(starbridge::vmtest::NobodyId) != 0 || setuid(starbridge::vmtest::NobodyId) != 0)
        return 1;
    HidapiBus bus;
    ReceiverLink link(bus);
    const auto ended = starbridge::vmtest::EndingOf([&] { link.FindTheHid(); });
    if (!ended || ended->reason != EndReason::ReceiverNoAccess)
        return 2;
    std::fputs(ended->path.c_str(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--discover-as-nobody")
        return DiscoverAsNobody();
    if (argc != 5 || std::string(argv[1]) != "--control" || std::string(argv[3]) != "--ack") {
        std::fprintf(stderr, "usage: %s --control FIFO --ack FILE\n", argv[0]);
        return 2;
    }
    starbridge::vmtest::CheckLog log;
    starbridge::vmtest::GuestChecks(log, argv[2], argv[4]).Run();
    return log.Finish();
}
