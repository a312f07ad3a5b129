// starbridge-sim as a child process in a private runtime folder of its own, and a connection
// to it as the program makes one.
#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <optional>

#include "protocol/report.h"
#include "link/unique_fd.h"

namespace starbridge::simtest {

// Generous: the machine may be busy. Only waits that end early when all is well use it.
inline constexpr std::chrono::milliseconds Patience{10000};

// What a program that ran to its end said, and how it ended.
struct FinishedProcess {
    int exitCode = -1;  // -1 when it did not end by itself
    QString out;
    QString err;
};

// `environment` as a desktop whose language is English sets it up; the tests themselves run in
// the C locale, which reads Chinese.
QProcessEnvironment InEnglish(QProcessEnvironment environment);

// Waits up to `patience` for `process` to end (then kills it) and collects what it said.
FinishedProcess Collect(QProcess& process, std::chrono::milliseconds patience);

class SimRuntime {
public:
    SimRuntime();
    bool valid() const { return valid_; }
    QString runtime() const { return runtime_; }
    QString path(const QString& inRuntime) const { return runtime_ + '/' + inRuntime; }
    // The private state folder, where a receiver keeps its memory file by default.
    QString state(const QString& inState) const { return dir_.filePath("state/" + inState); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    QString socket(const QString& fileName = "hid-1241-e000-default.sock") const
    {
        return path("starbridge/receivers/" + fileName);
    }

    // Runs starbridge-sim to its end (help, bad arguments, press, refusals).
    using Finished = FinishedProcess;
    Finished Run(const QStringList& arguments) const { return Run(arguments, Environment()); }
    Finished Run(const QStringList& arguments, const QProcessEnvironment& environment) const;

    QProcessEnvironment Environment() const;

private:
    QTemporaryDir dir_;
    QString runtime_;
    bool valid_ = false;
};

// A serving starbridge-sim, stopped with SIGTERM when it goes.
class ServingSim {
public:
    ServingSim(const SimRuntime& runtime, const QStringList& arguments,
               const QString& socketFile = "hid-1241-e000-default.sock");
    ~ServingSim();
    bool ready() const { return ready_; }
    QProcess& process() { return process_; }
    // Sends the signal and waits for the end; the exit code, or -1 when it did not end.
    int Stop(int signal);

private:
    QProcess process_;
    bool ready_ = false;
};

// One connection to a served receiver.
class Client {
public:
    explicit Client(const QString& socketPath);
    bool connected() const { return static_cast<bool>(fd_); }
    bool Send(const Report& command);
    // The next reply; empty when none came within `limit` or the packet was not 8 bytes.
    std::optional<Report> Receive(std::chrono::milliseconds limit = Patience);
    std::optional<Report> Exchange(const Report& command);

private:
    link::UniqueFd fd_;
};

}  // namespace starbridge::simtest
