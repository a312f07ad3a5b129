// Closing the real window during learning, through a real X server: the program on Qt's xcb
// platform in a private Xvfb, starbridge-sim answering the learn command after a pause, the keys
// typed and WM_DELETE_WINDOW sent by X clients at moments spread over the second after
// "设定此按键" is pressed, so that the close lands before, during and after the wait for the key.
// Each close must end the program at once; a close that is lost leaves it running.
#include <QtTest>

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "support/prompt_receiver.h"
#include "x_display.h"

using starbridge::test::RunClient;

namespace {

constexpr const char* KeyOneRead = "05 fe 00 00 00 00 07 00";
constexpr const char* LearnKeyOne = "05 fc 00 00 00 00 00 00";
constexpr int LearnPauseMs = 300;  // the simulated key comes this long after the learn command
// Each reply this late: the search for the code's other uses (128 exchanges) takes about 0.4 s,
// so that closes land in it too.
constexpr int ReplyDelayMs = 3;
constexpr int Tries = 12;
constexpr int SpreadMs = 1000;     // the closes are spread over this long after the press

QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class CloseDuringLearningTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/sb-XXXXXX")};  // short: the socket path has a limit
    QString runtime_;
    QString xdotool_;
    starbridge::test::PrivateXServer xserver_;
    QProcess sim_;

    QString SimLog() const { return dir_.filePath(QStringLiteral("sim.log")); }

    QProcessEnvironment Environment() const
    {
        return starbridge::test::OnPrivateDisplay(runtime_, QDir(dir_.path()), xserver_.display());
    }

    // The program's window, once it is mapped.
    QString WindowOf(const QProcess& program) const
    {
        return RunClient(xdotool_,
                         {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--pid"), QString::number(program.processId())},
                         Environment())
            .value_or(QString())
            .section(QLatin1Char('\n'), 0, 0);
    }

    // Keys typed as a keyboard types them, into the window given the input focus (there is no
    // window manager to give it).
    bool Type(const QString& window, const QStringList& keys) const
    {
        return RunClient(xdotool_, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, Environment())
                   .has_value() &&
               RunClient(xdotool_, QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + keys,
                         Environment())
                   .has_value();
    }

private slots:
    void initTestCase()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xvfb.isEmpty() || xdotool_.isEmpty() || QStringLiteral(SEND_CLOSE_BINARY).isEmpty())
            QSKIP("needs Xvfb, xdotool and libX11 to close the window through an X server (scripts/install-deps installs them)");
        if (!xserver_.Start(xvfb))
            QSKIP("the X server Xvfb could not be started here");
        QVERIFY(dir_.isValid());
        runtime_ = dir_.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime_));
        QVERIFY(::chmod(runtime_.toLocal8Bit().constData(), 0700) == 0);

        sim_.setProcessEnvironment(Environment());
        sim_.setProcessChannelMode(QProcess::ForwardedChannels);
        starbridge::test::AnswerPromptly(sim_);
        sim_.start(QStringLiteral(SIM_BINARY), {QStringLiteral("--log"), SimLog(), QStringLiteral("--auto-learn"),
                                                QStringLiteral("--learn-pause"), QString::number(LearnPauseMs),
                                                QStringLiteral("--reply-delay"), QString::number(ReplyDelayMs)});
        QVERIFY(sim_.waitForStarted());
        const QString socket = runtime_ + QStringLiteral("/starbridge/receivers/hid-1241-e000-default.sock");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 10000);
    }

    void cleanupTestCase()
    {
        starbridge::test::PrivateXServer::End(sim_);
        xserver_.Stop();
    }

    // Key 1 of the custom remote is chosen from the keyboard, "设定此按键" pressed, and the close
    // sent a varied time later. However late it comes, the program ends with status 0 at once,
    // and the learned code is written whole or not at all.
    void aCloseAtAnyMomentEndsTheProgram()
    {
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        qInfo("moments drawn from seed %u", seed);
        for (int t = 0; t < Tries; ++t) {
            const int delayMs = t * SpreadMs / Tries + int(random.bounded(SpreadMs / Tries));
            const QString logBefore = ReadAll(SimLog());

            QProcess program;
            // Whatever fails, no copy is left running into the next try.
            const auto stop = qScopeGuard([&program] {
                program.kill();
                program.waitForFinished();
            });
            program.setProcessEnvironment(Environment());
            program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            program.start(QStringLiteral(STARBRIDGE_BINARY), {});
            QVERIFY(program.waitForStarted());
            const QString window = WindowOf(program);
            QVERIFY2(!window.isEmpty(), "the window was not mapped");
            QTest::qWait(200);  // the first paint

            // From the remote list, which has the focus at start: the custom remote, the grid,
            // key 1, then the learn button.
            QVERIFY(Type(window, {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                                  QStringLiteral("Tab"), QStringLiteral("space"), QStringLiteral("Tab")}));
            // Key 1's code read: the selection is made.
            QTRY_VERIFY_WITH_TIMEOUT(ReadAll(SimLog()).mid(logBefore.size()).contains(QLatin1String(KeyOneRead)), 5000);
            QVERIFY(Type(window, {QStringLiteral("space")}));
            QTest::qWait(delayMs);
            QVERIFY(RunClient(QStringLiteral(SEND_CLOSE_BINARY), {window}, Environment()).has_value());

            const bool ended = program.waitForFinished(2000);
            QVERIFY2(ended, qPrintable(QStringLiteral("the close %1 ms after the press was lost").arg(delayMs)));
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 0);

            const QString log = ReadAll(SimLog()).mid(logBefore.size());
            const qsizetype learn = log.indexOf(QLatin1String(LearnKeyOne));
            if (delayMs >= 200)
                QVERIFY2(learn >= 0, qPrintable(QStringLiteral("no learn command %1 ms after the press").arg(delayMs)));
            const qsizetype writes = learn < 0 ? 0 : log.mid(learn).count(QLatin1String("\n05 ff"));
            QVERIFY2(writes == 0 || writes == 2, qPrintable(QString::number(writes) + QStringLiteral(" writes")));
            qInfo("close %d ms after the press: ended, %s", delayMs,
                  learn < 0 ? "before the learn command" : writes == 0 ? "nothing written" : "the code written");
        }
        QVERIFY(ReadAll(dir_.filePath(QStringLiteral("prompts"))).isEmpty());
    }
};

QTEST_GUILESS_MAIN(CloseDuringLearningTest)
#include "tst_close_during_learning.moc"
