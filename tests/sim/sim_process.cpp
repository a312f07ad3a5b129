/*
 * Helpers that run starbridge-sim from tests. SimRuntime gives each run a temporary runtime and
 * state folder through XDG variables. Run executes one invocation to completion through Collect.
 * ServingSim starts a serving instance and waits for its one ready line before reporting `ready_`.
 * Client sends and receives whole Report-sized packets over the simulator's packet socket.
 */
#include "sim_process.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>

#include "sim/packet_socket.h"
#include "support/prompt_receiver.h"

namespace starbridge::simtest {

SimRuntime::SimRuntime()
{
    runtime_ = dir_.filePath("runtime");
    // `valid_` becomes false if the folder cannot be made or restricted. The XDG base directory
    // rules require the runtime directory to be owner-only (0700).
    valid_ = dir_.isValid() && QDir().mkpath(runtime_) && ::chmod(runtime_.toLocal8Bit().constData(), 0700) == 0;
}

QProcessEnvironment SimRuntime::Environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both XDG variables point inside the temporary folder, so sockets and state from one test
    // never meet another's.
    env.insert("XDG_RUNTIME_DIR", runtime_);
    env.insert("XDG_STATE_HOME", dir_.filePath("state"));
    return env;
}

QProcessEnvironment InEnglish(QProcessEnvironment environment)
{
    // These variables take precedence over LANG, so they are removed to let LANG alone choose the
    // language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(variable);
    environment.insert("LANG", "en_US.UTF-8");
    return environment;
}

FinishedProcess Collect(QProcess& process, std::chrono::milliseconds patience)
{
    FinishedProcess finished;
    // On timeout the process is killed, and the second wait reaps it; a killed or crashed process
    // reports exit code -1.
    if (!process.waitForFinished(static_cast<int>(patience.count())))
        process.kill();
    process.waitForFinished();
    finished.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    finished.out = QString::fromUtf8(process.readAllStandardOutput());
    finished.err = QString::fromUtf8(process.readAllStandardError());
    return finished;
}

SimRuntime::Finished SimRuntime::Run(const QStringList& arguments, const QProcessEnvironment& environment) const
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(STARBRIDGE_SIM, arguments);
    return Collect(process, 3 * Patience);
}

ServingSim::ServingSim(const SimRuntime& runtime, const QStringList& arguments, const QString& socketFile)
{
    process_.setProcessEnvironment(runtime.Environment());
    // Standard error goes straight to the test's output, while standard output stays readable for
    // the ready line.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    test::AnswerPromptly(process_);
    process_.start(STARBRIDGE_SIM, arguments);
    if (!process_.waitForStarted())
        return;
    // It says so once it accepts connections; a file already there may be a stale socket.
    QElapsedTimer waited;
    waited.start();
    QByteArray said;
    // Reading stops at the first full line, when the process exits, or after Patience, whichever
    // comes first.
    while (!said.contains('\n') && process_.state() == QProcess::Running && waited.elapsed() < Patience.count()) {
        process_.waitForReadyRead(100);
        said += process_.readAllStandardOutput();
    }
    // Ready needs the line to name this socket's path, the socket file to exist, and the process
    // to be still running.
    ready_ = said.startsWith("starbridge-sim：正在提供 " + runtime.socket(socketFile).toLocal8Bit() + "，") &&
             QFileInfo::exists(runtime.socket(socketFile)) && process_.state() == QProcess::Running;
}

ServingSim::~ServingSim()
{
    if (process_.state() != QProcess::NotRunning)
        Stop(SIGKILL);
}

int ServingSim::Stop(int signal)
{
    // A simulator that has already stopped is not signalled again; its last exit code is returned.
    if (process_.state() == QProcess::NotRunning)
        return process_.exitCode();
    ::kill(static_cast<pid_t>(process_.processId()), signal);
    // A wait that runs out or an abnormal exit gives -1.
    if (!process_.waitForFinished(static_cast<int>(Patience.count())))
        return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

Client::Client(const QString& socketPath) : fd_(sim::ConnectPacketSocket(socketPath.toStdString())) {}

bool Client::Send(const Report& command)
{
    return sim::SendPacket(fd_.get(), command.data(), command.size());
}

std::optional<Report> Client::Receive(std::chrono::milliseconds limit)
{
    const sim::ReceivedPacket packet = sim::ReceivePacket(fd_.get(), limit);
    // A timeout, an error, or a packet of any other size than ReportSize all give nullopt.
    if (packet.status != sim::PacketStatus::Packet || packet.bytes.size() != ReportSize)
        return std::nullopt;
    Report reply{};
    std::copy(packet.bytes.begin(), packet.bytes.end(), reply.begin());
    return reply;
}

std::optional<Report> Client::Exchange(const Report& command)
{
    if (!Send(command))
        return std::nullopt;
    // One send is answered by exactly one receive, using Receive's default limit.
    return Receive();
}

}  // namespace starbridge::simtest
