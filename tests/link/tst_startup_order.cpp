// Start-up on the receiver side: a second copy takes the single-instance test before it writes
// anything, since on a hidraw node the running copy would receive the reply to its probe; and
// without a private folder for the lock, no copy talks to the receiver at all.
#include <QtTest>

#include <QTemporaryDir>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "harness.h"
#include "link/private_folder.h"
#include "link/runtime_folder.h"
#include "link/single_instance.h"
#include "link/startup.h"

using namespace starbridge;
using starbridge::test::LinkHarness;

class StartupOrderTest : public QObject {
    Q_OBJECT

private slots:
    void startUp_data()
    {
        QTest::addColumn<bool>("receiver");
        QTest::addColumn<bool>("otherCopy");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("ending");  // -1: none
        QTest::addColumn<int>("writes");
        const int none = -1;
        const int notFound = int(link::EndReason::ReceiverNotFound);
        QTest::newRow("single copy") << true << false << false << none << 1;
        QTest::newRow("second copy") << true << true << false << int(link::EndReason::SecondCopy) << 0;
        QTest::newRow("second copy, no receiver") << false << true << false << notFound << 0;
        QTest::newRow("no receiver") << false << false << false << notFound << 0;
        QTest::newRow("silent receiver") << true << false << true << int(link::EndReason::ReceiverSilent) << 1;
    }

    void startUp()
    {
        QFETCH(bool, receiver);
        QFETCH(bool, otherCopy);
        QFETCH(bool, silent);
        QFETCH(int, ending);
        QFETCH(int, writes);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        link::SingleInstance first(folder.path().toStdString());
        if (otherCopy)
            QCOMPARE(first.TryAcquire(), link::SingleInstance::Outcome::Acquired);

        LinkHarness h;
        if (receiver)
            h.bus.AddReceiver().replyDelay = std::chrono::milliseconds(silent ? 100 : 0);
        link::SingleInstance instance(folder.path().toStdString());
        const bool ended = h.Ends([&] { link::StartUp(h.link, h.exchange, instance); });

        QCOMPARE(ended, ending != -1);
        if (ended)
            QCOMPARE(int(h.ending->reason), ending);
        QCOMPARE(h.bus.writes, writes);
        if (writes > 0)
            QCOMPARE(h.bus.written.front(), (std::vector<Byte>{5, 0xFE, 0, 0, 0, 0, 1, 0}));
        // Discovery came first whatever the outcome.
        QCOMPARE(h.bus.opened.size(), std::size_t(receiver ? 1 : 0));
        if (!ended) {
            QVERIFY(h.link.channel());
            QCOMPARE(link::SingleInstance(folder.path().toStdString()).TryAcquire(),
                     link::SingleInstance::Outcome::HeldElsewhere);
        }
    }

    // The lock never fails open: with nowhere private to keep it, the program ends before it
    // writes anything, and names the folder. Qt gives no runtime folder at all when the one it
    // falls back to without XDG_RUNTIME_DIR, $TMPDIR/runtime-USER, was made by someone else first.
    void lockWithoutAPrivateFolderEnds_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("needsRoot");
        QTest::addColumn<bool>("named");  // the ending names the folder
        QTest::newRow("no runtime folder") << "none" << false << false;
        QTest::newRow("folder others may enter") << "open" << false << true;
        QTest::newRow("another user's folder") << "foreign" << true << true;
        QTest::newRow("another user made runtime-USER first") << "fallback" << true << false;
    }
    void lockWithoutAPrivateFolderEnds()
    {
        QFETCH(QString, place);
        QFETCH(bool, needsRoot);
        QFETCH(bool, named);
        if (needsRoot && ::geteuid() != 0)
            QSKIP("giving a folder to another user needs root");
        constexpr uid_t Other = 54321;  // a user ID no account needs to have
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        const QByteArray folder = QFile::encodeName(temporary.filePath("starbridge"));

        std::string lockFolder = folder.toStdString();
        if (place == "none") {
            lockFolder.clear();
        } else if (place == "open") {
            QVERIFY(::mkdir(folder.constData(), 0700) == 0 && ::chmod(folder.constData(), 0755) == 0);
        } else if (place == "foreign") {
            QVERIFY(::mkdir(folder.constData(), 0700) == 0 && ::chown(folder.constData(), Other, Other) == 0);
        } else {
            const QByteArray runtime = QFile::encodeName(temporary.filePath("runtime-" + UserName()));
            QVERIFY(::mkdir(runtime.constData(), 0700) == 0 && ::chown(runtime.constData(), Other, Other) == 0);
            const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR"), tmp = qgetenv("TMPDIR");
            const auto restored = qScopeGuard([&] {
                qputenv("XDG_RUNTIME_DIR", xdg);
                qputenv("TMPDIR", tmp);
            });
            qunsetenv("XDG_RUNTIME_DIR");
            qputenv("TMPDIR", QFile::encodeName(temporary.path()));
            lockFolder = link::StarbridgeRuntimeFolder();
        }

        LinkHarness h;
        h.bus.AddReceiver();
        link::SingleInstance instance(lockFolder);
        QVERIFY(h.Ends([&] { link::StartUp(h.link, h.exchange, instance); }));
        QCOMPARE(h.ending->reason, link::EndReason::NoPrivateFolder);
        QCOMPARE(QString::fromStdString(h.ending->path), named ? QFile::decodeName(folder) : QString());
        QCOMPARE(h.bus.writes, 0);
        QVERIFY(!QFile::exists(QFile::decodeName(folder) + "/instance.lock"));
    }

    // A missing folder is made, private to the user, and the lock taken in it.
    void missingLockFolderIsMadePrivate()
    {
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        const QString folder = temporary.filePath("starbridge");
        link::SingleInstance instance(folder.toStdString());
        QCOMPARE(instance.TryAcquire(), link::SingleInstance::Outcome::Acquired);
        QVERIFY(link::IsPrivateFolder(folder.toStdString()));
        QVERIFY(QFile::exists(folder + "/instance.lock"));
    }

private:
    static QString UserName()
    {
        const passwd* user = ::getpwuid(::geteuid());
        return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(::geteuid());
    }
};

QTEST_GUILESS_MAIN(StartupOrderTest)
#include "tst_startup_order.moc"
