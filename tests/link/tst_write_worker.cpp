// The worker that lets a write outlast its time limit: a stuck write's device is closed when the
// write returns, not kept open for ever, and signals are left to the program's other threads.
#include <QtTest>

#include <signal.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "link/write_worker.h"

using namespace starbridge;
using namespace std::chrono_literals;
using link::IoStatus;
using link::WriteResult;
using link::WriteWorker;

namespace {

// A device whose writes block until the test lets them go.
struct Device {
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    int writes = 0;
    std::atomic<int> closes = 0;
    std::atomic<bool> signalsBlocked = false;

    WriteWorker::BlockingWrite Write()
    {
        return [this](const std::vector<Byte>&, WriteWorker::Clock::time_point) {
            sigset_t mask;
            pthread_sigmask(SIG_BLOCK, nullptr, &mask);
            signalsBlocked = sigismember(&mask, SIGINT) == 1 && sigismember(&mask, SIGALRM) == 1;
            std::unique_lock lock(mutex);
            ++writes;
            changed.wait(lock, [this] { return !held; });
            return WriteResult{IoStatus::Done, {}};
        };
    }
    WriteWorker::CloseDevice Close()
    {
        return [this] { ++closes; };
    }
    void Hold(bool on)
    {
        {
            std::lock_guard lock(mutex);
            held = on;
        }
        changed.notify_all();
    }
};

const Byte report[8] = {5, 0xFE, 0, 0, 0, 0, 1, 0};

}  // namespace

class WriteWorkerTest : public QObject {
    Q_OBJECT

private slots:
    void writeIsDoneAndTheDeviceClosedOnce()
    {
        Device device;
        {
            WriteWorker worker(device.Write(), device.Close());
            QCOMPARE(worker.Write(report, sizeof report, 1000ms), IoStatus::Done);
            QVERIFY(!worker.busy());
            QCOMPARE(device.closes.load(), 0);
        }
        QCOMPARE(device.closes.load(), 1);
        QVERIFY(device.signalsBlocked);
    }

    void failedWriteGivesItsWords()
    {
        int closes = 0;
        WriteWorker worker([](const std::vector<Byte>&,
                              WriteWorker::Clock::time_point) { return WriteResult{IoStatus::Failed, "Broken pipe"}; },
                           [&closes] { ++closes; });
        QCOMPARE(worker.Write(report, sizeof report, 1000ms), IoStatus::Failed);
        QCOMPARE(worker.ErrorText(), std::string("Broken pipe"));
    }

    void stuckWriteTimesOutAndItsDeviceClosesWhenItReturns()
    {
        Device device;
        device.Hold(true);
        {
            WriteWorker worker(device.Write(), device.Close());
            QCOMPARE(worker.Write(report, sizeof report, 20ms), IoStatus::TimedOut);
            QVERIFY(worker.busy());
            // Nothing else goes to the device while the write is stuck.
            QCOMPARE(worker.Write(report, sizeof report, 20ms), IoStatus::Failed);
            QVERIFY(!worker.ErrorText().empty());
        }
        // The owner is gone; the write still blocks, so the device is still open.
        QTest::qWait(50);
        QCOMPARE(device.closes.load(), 0);
        device.Hold(false);
        QTRY_COMPARE_WITH_TIMEOUT(device.closes.load(), 1, 5000);
        QCOMPARE(device.writes, 1);
    }

    void writeThatReturnsLateLeavesTheWorkerUsable()
    {
        Device device;
        device.Hold(true);
        WriteWorker worker(device.Write(), device.Close());
        QCOMPARE(worker.Write(report, sizeof report, 20ms), IoStatus::TimedOut);
        device.Hold(false);
        QTRY_VERIFY_WITH_TIMEOUT(!worker.busy(), 5000);
        QCOMPARE(worker.Write(report, sizeof report, 1000ms), IoStatus::Done);
        QCOMPARE(device.closes.load(), 0);
    }
};

QTEST_GUILESS_MAIN(WriteWorkerTest)
#include "tst_write_worker.moc"
