// A second copy of the window, refused, brings the running window to the front under a real
// window manager: the program on Qt's xcb platform in a private Xvfb run by openbox, the
// running window minimised or covered by another program's active window, and the window
// manager's own view read back (the active window, the stacking order, the window's state).
#include <QtTest>

#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "support/prompt_receiver.h"
#include "x_display.h"

using starbridge::test::PrivateXServer;
using starbridge::test::RunClient;

namespace {

constexpr int ReceiverInUseExit = 4;
constexpr int SettleMs = 5000;  // how long the window manager may take to carry out a request

// "window id # 0x400006, 0x60002c" as the numbers it lists, first to last.
QList<qulonglong> WindowIds(const QString& xpropLine)
{
    QList<qulonglong> ids;
    const QString list = xpropLine.section(QLatin1Char('#'), 1);
    for (const QString& id : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids.append(id.trimmed().toULongLong(nullptr, 16));
    return ids;
}

}  // namespace

class FrontOnSecondCopyTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/sb-XXXXXX")};  // short: the socket path has a limit
    QString runtime_;
    QString xdotool_;
    QString xprop_;
    QString xwininfo_;
    QString xmessage_;
    PrivateXServer xserver_;
    QProcess windowManager_;
    QProcess sim_;
    QProcess first_;
    qulonglong window_ = 0;

    QProcessEnvironment Environment() const
    {
        return starbridge::test::OnPrivateDisplay(runtime_, QDir(dir_.path()), xserver_.display());
    }

    QString Client(const QString& program, const QStringList& arguments) const
    {
        return RunClient(program, arguments, Environment()).value_or(QString());
    }

    bool WindowManagerRuns() const
    {
        return Client(xprop_, {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains(QLatin1String("window id"));
    }

    // The first window mapped that `criteria` match (xdotool's search options).
    qulonglong FindWindow(const QStringList& criteria) const
    {
        return Client(xdotool_, QStringList{QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible")} +
                                    criteria)
            .section(QLatin1Char('\n'), 0, 0)
            .toULongLong();
    }

    qulonglong ActiveWindow() const { return Client(xdotool_, {QStringLiteral("getactivewindow")}).toULongLong(); }

    // What keeps the running window from being in front, as the window manager sees it; empty
    // when it is mapped, not hidden, on top of the others and active.
    QString NotInFront() const
    {
        const QString id = QString::number(window_);
        if (!Client(xwininfo_, {QStringLiteral("-id"), id}).contains(QLatin1String("IsViewable")))
            return QStringLiteral("not mapped");
        if (Client(xprop_, {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_STATE")})
                .contains(QLatin1String("_NET_WM_STATE_HIDDEN")))
            return QStringLiteral("hidden");
        const QList<qulonglong> stacking =
            WindowIds(Client(xprop_, {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}));
        if (stacking.isEmpty() || stacking.last() != window_)
            return QStringLiteral("not on top");
        if (ActiveWindow() != window_)
            return QStringLiteral("not active");
        return {};
    }

private slots:
    void initTestCase()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        xprop_ = QStandardPaths::findExecutable(QStringLiteral("xprop"));
        xwininfo_ = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
        xmessage_ = QStandardPaths::findExecutable(QStringLiteral("xmessage"));
        for (const QString& tool : {xvfb, openbox, xdotool_, xprop_, xwininfo_, xmessage_}) {
            if (tool.isEmpty())
                QSKIP("needs Xvfb, openbox, xdotool and x11-utils to watch a window manager (scripts/install-deps installs them)");
        }
        if (!xserver_.Start(xvfb))
            QSKIP("the X server Xvfb could not be started here");
        QVERIFY(dir_.isValid());
        runtime_ = dir_.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime_));
        QVERIFY(::chmod(runtime_.toLocal8Bit().constData(), 0700) == 0);

        QProcessEnvironment managerEnv = Environment();
        managerEnv.insert(QStringLiteral("HOME"), dir_.path());  // its own settings and cache, no user's
        windowManager_.setProcessEnvironment(managerEnv);
        windowManager_.setProcessChannelMode(QProcess::MergedChannels);  // its menu warnings are no concern
        windowManager_.start(openbox, {});
        QVERIFY(windowManager_.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(WindowManagerRuns(), 10000);

        sim_.setProcessEnvironment(Environment());
        sim_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        starbridge::test::AnswerPromptly(sim_);
        sim_.start(QStringLiteral(SIM_BINARY), {});
        QVERIFY(sim_.waitForStarted());
        const QString socket = runtime_ + QStringLiteral("/starbridge/receivers/hid-1241-e000-default.sock");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 10000);

        first_.setProcessEnvironment(Environment());
        first_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first_.start(QStringLiteral(STARBRIDGE_BINARY), {});
        QVERIFY(first_.waitForStarted());
        window_ = FindWindow({QStringLiteral("--pid"), QString::number(first_.processId())});
        QVERIFY2(window_ != 0, "the window was not mapped");
        QTRY_COMPARE_WITH_TIMEOUT(NotInFront(), QString(), SettleMs);
    }

    void cleanupTestCase()
    {
        for (QProcess* process : {&first_, &sim_, &windowManager_})
            PrivateXServer::End(*process);
        xserver_.Stop();
    }

    void aSecondCopyBringsTheWindowToTheFront_data()
    {
        QTest::addColumn<bool>("minimised");
        QTest::newRow("minimised") << true;
        QTest::newRow("covered by another program's active window") << false;
    }
    void aSecondCopyBringsTheWindowToTheFront()
    {
        QFETCH(bool, minimised);
        QProcess cover;
        const auto removeCover = qScopeGuard([&cover] { PrivateXServer::End(cover); });
        if (minimised) {
            QVERIFY(RunClient(xdotool_, {QStringLiteral("windowminimize"), QStringLiteral("--sync"), QString::number(window_)},
                              Environment()));
            QTRY_COMPARE_WITH_TIMEOUT(NotInFront(), QStringLiteral("not mapped"), SettleMs);
        } else {
            cover.setProcessEnvironment(Environment());
            cover.start(xmessage_, {QStringLiteral("-geometry"), QStringLiteral("1280x1024+0+0"), QStringLiteral("-title"),
                                    QStringLiteral("sb-cover"), QStringLiteral("cover")});
            QVERIFY(cover.waitForStarted());
            // xmessage names no process on its window; its title is its own.
            const qulonglong coverWindow = FindWindow({QStringLiteral("--name"), QStringLiteral("sb-cover")});
            QVERIFY(coverWindow != 0);
            QVERIFY(RunClient(xdotool_, {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(coverWindow)},
                              Environment()));
            QTRY_COMPARE_WITH_TIMEOUT(ActiveWindow(), coverWindow, SettleMs);
            QVERIFY(!NotInFront().isEmpty());
        }

        QProcess second;
        second.setProcessEnvironment(Environment());
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        second.start(QStringLiteral(STARBRIDGE_BINARY), {});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), ReceiverInUseExit);

        QTRY_COMPARE_WITH_TIMEOUT(NotInFront(), QString(), SettleMs);
        QCOMPARE(first_.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(FrontOnSecondCopyTest)
#include "tst_front_on_second_copy.moc"
