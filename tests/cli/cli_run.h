// starbridge-cli run as a child process beside a starbridge-sim, both in one private runtime
// folder and state folder.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "sim/sim_process.h"

namespace starbridge::clitest {

using Finished = simtest::FinishedProcess;

class CliRig {
public:
    CliRig();
    bool valid() const { return runtime_.valid(); }
    simtest::SimRuntime& runtime() { return runtime_; }

    // Serves the receiver with its memory and command log in files of the rig; false when it
    // did not come up.
    bool StartSim(const QStringList& options = {});
    void StopSim() { sim_.reset(); }

    // Sets up the child before it starts: where its output goes, or what it does before it runs.
    using Prepare = std::function<void(QProcess&)>;

    Finished Run(const QStringList& arguments, const QByteArray& input = {}, const Prepare& prepare = {});
    // A shell script with the command line program as $0 and `arguments` as $1…, for operands
    // that are bytes rather than text.
    Finished RunShell(const QString& script, const QStringList& arguments);
    // With standard output on a pseudo-terminal (through script(1)); its lines end in "\r\n".
    // exitCode is -1 when script(1) is missing.
    Finished RunOnTerminal(const QStringList& arguments);
    // Started and left running; the caller waits for it.
    std::unique_ptr<QProcess> Start(const QStringList& arguments, const Prepare& prepare = {});
    // The window, recording its message boxes in `prompts` instead of showing them.
    std::unique_ptr<QProcess> StartWindow(const QString& prompts);

    QString file(const QString& name) const { return runtime_.file(name); }
    QByteArray memory() const;          // the receiver's 8192 bytes
    QStringList simLog() const;         // the commands the receiver got, one a line
    int simLogLength() const { return static_cast<int>(simLog().size()); }

private:
    QProcessEnvironment Environment() const;

    simtest::SimRuntime runtime_;
    std::unique_ptr<simtest::ServingSim> sim_;
};

QByteArray ReadFile(const QString& path);
bool WriteFile(const QString& path, const QByteArray& bytes);
Finished Collect(QProcess& process);

}  // namespace starbridge::clitest
