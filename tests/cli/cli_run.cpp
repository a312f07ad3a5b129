/*
 * Runs the command line program and the window as child processes against a simulated receiver,
 * all inside the rig's runtime folder. Every child gets the runtime's environment plus Qt's
 * offscreen platform, so none needs a display. The simulator keeps its memory and its command log
 * in rig files, which memory and simLog read back. Each run ends in Collect, which waits at most
 * PatienceMs.
 */
#include "cli_run.h"

#include <QFile>
#include <QStandardPaths>

namespace starbridge::clitest {

namespace {

// Generous: the machine may be busy. Only waits that end early when all is well use it.
constexpr int PatienceMs = 30000;

}  // namespace

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

Finished Collect(QProcess& process) { return simtest::Collect(process, std::chrono::milliseconds(PatienceMs)); }

CliRig::CliRig() = default;

QProcessEnvironment CliRig::Environment() const
{
    QProcessEnvironment env = runtime_.Environment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

bool CliRig::StartSim(const QStringList& options)
{
    sim_.reset();  // one receiver at a time: a new one would find the socket taken
    sim_ = std::make_unique<simtest::ServingSim>(
        runtime_, QStringList{"--memory", file("receiver.memory"), "--log", file("sim.log")} + options);
    return sim_->ready();
}

Finished CliRig::Run(const QStringList& arguments, const QByteArray& input, const Prepare& prepare)
{
    std::unique_ptr<QProcess> process = Start(arguments, prepare);
    // Standard input is closed after the input is written, so a child that reads to the end sees
    // end of file instead of waiting.
    process->write(input);
    process->closeWriteChannel();
    return Collect(*process);
}

Finished CliRig::RunShell(const QString& script, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(Environment());
    // After -c and the script, the next word becomes $0 and the arguments become $1 onwards.
    process.start("/bin/sh", QStringList{"-c", script, STARBRIDGE_CLI} + arguments);
    process.waitForStarted();
    process.closeWriteChannel();
    return Collect(process);
}

Finished CliRig::RunOnTerminal(const QStringList& arguments)
{
    const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
    if (script.isEmpty())
        return {-1, {}, {}};
    QStringList command{QStringLiteral(STARBRIDGE_CLI)};
    for (const QString& argument : arguments)
        command << "'" + QString(argument).replace("'", "'\\''") + "'";
    QProcess process;
    process.setProcessEnvironment(Environment());
    // -q keeps script(1) quiet, -e returns the command's exit status, -c runs the joined command
    // line, and the typescript goes to /dev/null.
    process.start(script, {"-qec", command.join(' '), "/dev/null"});
    process.waitForStarted();
    process.closeWriteChannel();
    return Collect(process);
}

std::unique_ptr<QProcess> CliRig::Start(const QStringList& arguments, const Prepare& prepare)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(Environment());
    // The hook runs before start, so the channel settings it makes take effect.
    if (prepare)
        prepare(*process);
    process->start(STARBRIDGE_CLI, arguments);
    process->waitForStarted();
    return process;
}

std::unique_ptr<QProcess> CliRig::StartWindow(const QString& prompts)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = Environment();
    env.insert("STARBRIDGE_TEST_PROMPTS", prompts);
    process->setProcessEnvironment(env);
    // The window's standard error goes to the test's own, while its standard output stays with the
    // process object.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(STARBRIDGE_BINARY, {});
    process->waitForStarted();
    return process;
}

QByteArray CliRig::memory() const { return ReadFile(file("receiver.memory")); }

QStringList CliRig::simLog() const
{
    return QString::fromUtf8(ReadFile(file("sim.log"))).split('\n', Qt::SkipEmptyParts);
}

}  // namespace starbridge::clitest
