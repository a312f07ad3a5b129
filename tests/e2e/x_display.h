// A private X server for the end-to-end tests that need a real one, and the short X clients
// (xdotool, xprop, ...) they run against it.
#pragma once

#include <QElapsedTimer>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

namespace starbridge::test {

// Runs a short client to its end; its standard output, or nothing when it failed.
inline std::optional<QString> RunClient(const QString& program, const QStringList& arguments,
                                        const QProcessEnvironment& env, int timeoutMs = 10000)
{
    QProcess client;
    client.setProcessEnvironment(env);
    client.start(program, arguments);
    if (!client.waitForFinished(timeoutMs)) {
        client.kill();
        client.waitForFinished();
        return std::nullopt;
    }
    if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(client.readAllStandardOutput()).trimmed();
}

// An Xvfb of one screen, ended with this object.
class PrivateXServer {
public:
    PrivateXServer() = default;
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;
    ~PrivateXServer() { Stop(); }

    // The server writes its display number to the descriptor -displayfd names once it accepts
    // clients. False when it could not be started here.
    bool Start(const QString& xvfb, const QString& screen = QStringLiteral("1280x1024x24"))
    {
        server_.setProcessChannelMode(QProcess::SeparateChannels);
        server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server_.waitForStarted())
            return false;
        QByteArray number;
        QElapsedTimer waited;
        waited.start();
        while (!number.contains('\n') && waited.elapsed() < 20000 && server_.state() == QProcess::Running) {
            server_.waitForReadyRead(500);
            number += server_.readAllStandardOutput();
        }
        if (!number.contains('\n'))
            return false;
        display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
        return true;
    }

    void Stop() { End(server_); }

    // The DISPLAY value of the server, once started.
    const QString& display() const { return display_; }

    // Ends a process the test started, politely first.
    static void End(QProcess& process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
        }
    }

private:
    QProcess server_;
    QString display_;
};

// A program's environment on the private server: runtime and state folders of the test's own
// (so no lock, receiver or history of the user's is touched), xcb on `display`, and questions
// answered from the file `prompts` in `folder`.
inline QProcessEnvironment OnPrivateDisplay(const QString& runtime, const QDir& folder, const QString& display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_STATE_HOME"), folder.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("STARBRIDGE_TEST_PROMPTS"), folder.filePath(QStringLiteral("prompts")));
    return env;
}

}  // namespace starbridge::test
