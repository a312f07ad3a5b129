// Virtual receivers: where they are looked for, how they are listed, and that a long session
// over a real socket does not grow the number of open descriptors.
//
// The server runs in a thread of the test and shares the machine with whatever else runs on it;
// the link's 30 ms reply limit is what the receiver promises, not what a busy scheduler does.
// These tests are about the sockets and the bus, so the link reads through PatientBus, which
// waits for a reply as long as the test's patience allows. The limit itself is tested against
// the fake bus, where the test sets the time a reply takes.
#include <QtTest>

#include <QTemporaryDir>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <thread>

#include "link/receiver_link.h"
#include "link/report_exchange.h"
#include "link/virtual_receivers.h"
#include "protocol/requests.h"
#include "sim/press_control.h"
#include "sim/sim_folders.h"
#include "sim/virtual_receiver_server.h"

using namespace starbridge;

namespace {

constexpr int kSessionCommands = 10000;
// Generous: only a reply that never comes waits this long.
constexpr std::chrono::seconds kPatience{20};

// A channel of the virtual bus whose timed reads wait for the reply as long as the test allows.
// A read without time (dropping stale input before a write) stays as it is.
class PatientChannel : public link::HidChannel {
public:
    PatientChannel(std::unique_ptr<link::HidChannel> inner, const bool& patient)
        : inner_(std::move(inner)), patient_(patient)
    {
    }
    link::IoStatus Write(const Byte* data, std::size_t size, std::chrono::milliseconds limit) override
    {
        return inner_->Write(data, size, limit);
    }
    link::IoStatus Read(Byte* into, std::size_t size, std::chrono::milliseconds limit) override
    {
        const bool stretch = patient_ && limit > std::chrono::milliseconds(0);
        return inner_->Read(into, size, stretch ? std::chrono::milliseconds(kPatience) : limit);
    }
    std::string ErrorText() const override { return inner_->ErrorText(); }
    bool HungUp() override { return inner_->HungUp(); }

private:
    std::unique_ptr<link::HidChannel> inner_;
    const bool& patient_;
};

// The virtual bus of `folder`, whose channels are patient while `patient` is true.
class PatientBus : public link::HidBus {
public:
    explicit PatientBus(const std::string& folder) : inner_(folder) {}
    std::vector<link::HidInterface> List() override { return inner_.List(); }
    link::OpenResult Open(const link::HidInterface& which) override
    {
        link::OpenResult opened = inner_.Open(which);
        if (opened.channel)
            opened.channel = std::make_unique<PatientChannel>(std::move(opened.channel), patient);
        return opened;
    }
    std::optional<std::string> ChangeToken() override { return inner_.ChangeToken(); }
    bool AccessGranted(const link::HidInterface& which) override { return inner_.AccessGranted(which); }

    bool patient = true;

private:
    link::VirtualReceiverBus inner_;
};

int OpenDescriptors()
{
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (const dirent* entry = ::readdir(dir))
            count += entry->d_name[0] != '.';
        ::closedir(dir);
    }
    return count;
}

// A socket file with nobody listening behind it: connecting is refused.
void LeaveDeadSocket(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    QVERIFY(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    ::close(fd);
}

// starbridge-sim's server, in a thread of the test.
class ServedReceiver {
public:
    explicit ServedReceiver(const std::string& runtime, const std::string& name = "default",
                            std::chrono::milliseconds replyDelay = {})
    {
        sim::ServerSettings settings;
        settings.id.name = name;
        settings.memoryFile = runtime + "/memory-" + name + ".bin";
        settings.replyDelay = replyDelay;
        server_ = std::make_unique<sim::VirtualReceiverServer>(settings, runtime);
        QVERIFY(::pipe(stop_) == 0);
        // Signals the test sends are for the test's own thread.
        sigset_t all;
        sigset_t previous;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &previous);
        thread_ = std::thread([this] { server_->Run(stop_[0]); });
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
    // The server thread refers to this object.
    ServedReceiver(const ServedReceiver&) = delete;
    ServedReceiver& operator=(const ServedReceiver&) = delete;
    ~ServedReceiver()
    {
        (void)!::write(stop_[1], "x", 1);
        thread_.join();
        ::close(stop_[0]);
        ::close(stop_[1]);
    }

private:
    std::unique_ptr<sim::VirtualReceiverServer> server_;
    int stop_[2] = {-1, -1};
    std::thread thread_;
};

std::atomic<int> signalsCaught = 0;

void CountSignal(int) { ++signalsCaught; }

// Sends SIGUSR1 to one thread every couple of milliseconds while it lives. The handler is
// installed without SA_RESTART, so every wait the signal lands in is cut short.
class SignalStorm {
public:
    explicit SignalStorm(pthread_t target) : target_(target)
    {
        struct sigaction action {};
        action.sa_handler = CountSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        sigaction(SIGUSR1, &action, &previous_);
        thread_ = std::thread([this] {
            while (!stop_) {
                pthread_kill(target_, SIGUSR1);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    ~SignalStorm()
    {
        stop_ = true;
        thread_.join();
        sigaction(SIGUSR1, &previous_, nullptr);
    }
    SignalStorm(const SignalStorm&) = delete;
    SignalStorm& operator=(const SignalStorm&) = delete;

private:
    pthread_t target_;
    struct sigaction previous_ {};
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

}  // namespace

class VirtualBusTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir runtime_;
    std::string folder_;

    std::string Runtime() const { return runtime_.path().toStdString(); }

private slots:
    void init()
    {
        QVERIFY(runtime_.isValid());
        folder_ = link::VirtualReceiverFolder(Runtime());
        ::mkdir((Runtime() + "/starbridge").c_str(), 0700);
        ::mkdir(folder_.c_str(), 0700);
    }

    void cleanup() { QDir(QString::fromStdString(Runtime() + "/starbridge")).removeRecursively(); }

    void namesAndOrder()
    {
        for (const char* name : {"hid-1241-e000-zeta.sock", "hid-1241-e000-alpha.sock", "hid-046d-c52b-mouse.sock",
                                  "hid-1241-E000-upper.sock", "hid-1241-e000-Bad.sock", "hid-1241-e000-.sock",
                                  "notes.txt", "hid-12-e000-x.sock"})
            QFile(QString::fromStdString(folder_ + "/" + name)).open(QIODevice::WriteOnly);
        link::VirtualReceiverBus bus(folder_);
        std::vector<std::string> listed;
        for (const link::HidInterface& i : bus.List()) {
            listed.push_back(i.path.substr(folder_.size() + 1));
            QCOMPARE(i.inputReportLength, 8);
        }
        QCOMPARE(listed, (std::vector<std::string>{"hid-046d-c52b-mouse.sock", "hid-1241-e000-alpha.sock",
                                                   "hid-1241-e000-zeta.sock"}));
        QCOMPARE(bus.List()[1].productId, std::uint16_t(0xE000));
    }

    void folderThatIsNotPrivateIsIgnored_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("otherOwner");
        QTest::newRow("private") << 0700 << false;
        QTest::newRow("group bits") << 0750 << false;
        QTest::newRow("other bits") << 0701 << false;
        QTest::newRow("another owner") << 0700 << true;
    }

    void folderThatIsNotPrivateIsIgnored()
    {
        QFETCH(int, mode);
        QFETCH(bool, otherOwner);
        if (otherOwner && ::geteuid() != 0)
            QSKIP("giving the folder to another user needs root");
        QFile(QString::fromStdString(folder_ + "/hid-1241-e000-default.sock")).open(QIODevice::WriteOnly);
        QVERIFY(::chmod(folder_.c_str(), static_cast<mode_t>(mode)) == 0);
        if (otherOwner)
            QVERIFY(::chown(folder_.c_str(), 65534, 65534) == 0);
        const bool usable = mode == 0700 && !otherOwner;
        QCOMPARE(link::VirtualReceiverBus(folder_).List().size(), std::size_t(usable ? 1 : 0));
    }

    void refusedSocketIsSkippedForALaterOne()
    {
        LeaveDeadSocket(folder_ + "/hid-1241-e000-a-dead.sock");
        ServedReceiver live(Runtime(), "b-live");
        link::VirtualReceiverBus bus(folder_);
        link::ReceiverLink link(bus);
        link.FindTheHid();
        QVERIFY(link.path().ends_with("hid-1241-e000-b-live.sock"));
    }

    void longSessionKeepsDescriptorCount()
    {
        ServedReceiver live(Runtime());
        PatientBus bus(folder_);
        link::ReceiverLink link(bus);
        link::ReportExchange exchange(link);
        request::ProbeRead(exchange.commandReport());
        exchange.SendCommand();
        const int before = OpenDescriptors();
        for (int i = 0; i < kSessionCommands; ++i) {
            request::ReadFunctionEntry(exchange.commandReport(), i % 64, i % 8);
            exchange.SendCommand();
        }
        QCOMPARE(OpenDescriptors(), before);
    }

    // The answer to a learn command whose wait was given up comes in later on the same
    // connection; the next exchange drops it and reads its own reply.
    void staleReplyOnTheSocketIsDropped()
    {
        ServedReceiver live(Runtime());
        PatientBus bus(folder_);
        link::ReceiverLink link(bus);
        link::ReportExchange exchange(link);
        request::WriteFunctionEntry(exchange.commandReport(), 2, 0, 0x1F, 0x65);
        exchange.SendCommand();
        request::LearnCode(exchange.commandReport(), 2);
        bus.patient = false;  // nobody presses a key yet: the reply limit gives the wait up
        QVERIFY_THROWS_EXCEPTION(link::ProgramEnded, exchange.Exchange());
        bus.patient = true;

        const sim::SimPlaces places = sim::PlacesFor(Runtime(), {ReceiverVendorId, ReceiverProductId, "default"});
        const sim::PressRequest press{{0x20, 0x31, 0x55}, std::chrono::milliseconds(0)};
        // Told after the reply has left: the learn answer now waits on the connection.
        QCOMPARE(sim::SendPress(places.controlSocket, press), sim::PressResult::Answered);

        request::ReadFunctionEntry(exchange.commandReport(), 2, 0);
        exchange.Exchange();
        QCOMPARE(exchange.replyReport()[1], Byte(0x1F));
        QCOMPARE(exchange.replyReport()[2], Byte(0x65));
    }

    // Every reply takes longer than the gap between signals, so waits are interrupted over and
    // over; each goes on with the time that remains.
    void signalsAreNotUnplugs()
    {
        ServedReceiver live(Runtime(), "default", std::chrono::milliseconds(8));
        PatientBus bus(folder_);
        link::ReceiverLink link(bus);
        link::ReportExchange exchange(link);
        request::ProbeRead(exchange.commandReport());
        exchange.SendCommand();
        signalsCaught = 0;
        {
            SignalStorm storm(pthread_self());
            for (int i = 0; i < 50; ++i) {
                request::ReadFunctionEntry(exchange.commandReport(), i % 64, 0);
                exchange.Exchange();
            }
        }
        QVERIFY(signalsCaught > 10);
    }

    // Receiver programs that start, stop and start again between two commands: each command
    // uses the first receiver in the folder's order, over a live connection.
    void receiversComingAndGoingBetweenCommands()
    {
        std::optional<ServedReceiver> later(std::in_place, Runtime(), "m-later");
        PatientBus bus(folder_);
        link::ReceiverLink link(bus);
        link::ReportExchange exchange(link);
        const auto usedAfterCommand = [&] {
            request::ProbeRead(exchange.commandReport());
            exchange.SendCommand();
            return link.path().substr(folder_.size() + 1);
        };
        QCOMPARE(usedAfterCommand(), std::string("hid-1241-e000-m-later.sock"));
        {
            ServedReceiver ahead(Runtime(), "a-ahead");
            QCOMPARE(usedAfterCommand(), std::string("hid-1241-e000-a-ahead.sock"));
        }
        QCOMPARE(usedAfterCommand(), std::string("hid-1241-e000-m-later.sock"));
        later.reset();
        later.emplace(Runtime(), "m-later");  // the same name, a new program
        QCOMPARE(usedAfterCommand(), std::string("hid-1241-e000-m-later.sock"));
        later.reset();
        QVERIFY_THROWS_EXCEPTION(link::ProgramEnded, usedAfterCommand());
    }

    // A receiver program that ended without removing its socket hangs up the connection.
    void channelTellsItsReceiverHasEnded()
    {
        std::optional<ServedReceiver> live(std::in_place, Runtime());
        link::VirtualReceiverBus bus(folder_);
        link::OpenResult opened = bus.Open(bus.List().front());
        QVERIFY(opened.channel);
        QVERIFY(!opened.channel->HungUp());
        live.reset();
        QVERIFY(opened.channel->HungUp());
    }

    void tokenTellsFolderChanges()
    {
        link::VirtualReceiverBus bus(folder_);
        const std::optional<std::string> empty = bus.ChangeToken();
        QVERIFY(empty);
        QCOMPARE(bus.ChangeToken(), empty);
        LeaveDeadSocket(folder_ + "/hid-1241-e000-x.sock");
        const std::optional<std::string> one = bus.ChangeToken();
        QVERIFY(one != empty);
        QVERIFY(::chmod(folder_.c_str(), 0750) == 0);
        QVERIFY(bus.ChangeToken() != one);
        QVERIFY(::chmod(folder_.c_str(), 0700) == 0);
        QVERIFY(::unlink((folder_ + "/hid-1241-e000-x.sock").c_str()) == 0);
        QCOMPARE(bus.ChangeToken(), empty);
    }

    void writeThenReadBackOverTheSocket()
    {
        ServedReceiver live(Runtime());
        PatientBus bus(folder_);
        link::ReceiverLink link(bus);
        link::ReportExchange exchange(link);
        request::WriteFunctionEntry(exchange.commandReport(), 63, 7, 0x1F, 0x65);
        exchange.SendCommand();
        request::ReadFunctionEntry(exchange.commandReport(), 63, 7);
        exchange.Exchange();
        QCOMPARE(exchange.replyReport()[1], Byte(0x1F));
        QCOMPARE(exchange.replyReport()[2], Byte(0x65));
    }
};

QTEST_GUILESS_MAIN(VirtualBusTest)
#include "tst_virtual_bus.moc"
