// A real file system of a few KiB, full or nearly so, for exports onto a full disk.
//
// Mounting one needs a mount namespace of the test's own. A test function that needs the disk
// starts with STARBRIDGE_IN_PRIVATE_MOUNTS(): the test program runs that function again in a
// copy of itself under `unshare` (as this user in a user namespace, or as root), the copy
// mounts the disk and makes the checks, and the function passes when the copy passed. Where
// the system allows no such namespace, the function is skipped with the reason.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace starbridge::test {

inline constexpr char PrivateMountsVariable[] = "STARBRIDGE_TEST_PRIVATE_MOUNTS";

inline bool InPrivateMounts() { return qEnvironmentVariableIsSet(PrivateMountsVariable); }

struct Rerun {
    QString skipped;  // why it could not run; empty when it ran
    bool passed = false;
    QString output;
};

// The ways into a mount namespace of one's own, best first; an empty prefix runs the copy
// directly, which only root may mount from.
inline QList<QStringList> NamespacePrefixes()
{
    QList<QStringList> ways;
    if (::geteuid() == 0)
        ways.append(QStringList{"unshare", "-m"});
    ways.append(QStringList{"unshare", "-rm"});
    if (::geteuid() == 0)
        ways.append(QStringList{});
    return ways;
}

inline bool Works(const QStringList& prefix)
{
    if (prefix.isEmpty())
        return true;
    QProcess probe;
    probe.start(prefix.front(), prefix.mid(1) + QStringList{"true"});
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

inline Rerun RerunInPrivateMounts()
{
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (const char* tag = QTest::currentDataTag())
        function += ':' + QString::fromUtf8(tag);
    for (const QStringList& prefix : NamespacePrefixes()) {
        if (!Works(prefix))
            continue;
        const QStringList command = prefix + QStringList{QCoreApplication::applicationFilePath(), function};
        QProcess copy;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(PrivateMountsVariable, "1");
        copy.setProcessEnvironment(env);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.start(command.front(), command.mid(1));
        const bool ended = copy.waitForFinished(180000);
        Rerun rerun;
        rerun.output = QString::fromUtf8(copy.readAll());
        if (const qsizetype skip = rerun.output.indexOf("SKIP"); skip >= 0)
            rerun.skipped = rerun.output.mid(skip).section('\n', 0, 1);
        // The copy runs this one function (with its data row) between the two ends of the case.
        rerun.passed = ended && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0 &&
                       rerun.output.contains("Totals: 3 passed, 0 failed, 0 skipped");
        return rerun;
    }
    return {QStringLiteral("no mount namespace here: `unshare -rm` fails and this is not root"), false, {}};
}

// A tmpfs of `kib` KiB mounted on `folder` for as long as this lives.
class SmallDisk {
public:
    SmallDisk(const QString& folder, int kib) : folder_(QFile::encodeName(folder))
    {
        const QByteArray options = "size=" + QByteArray::number(kib) + "k,mode=0755";
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
        if (!mounted_)
            why_ = QString::fromLocal8Bit(strerror(errno));
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString why() const { return why_; }

    // Fills the disk with a file named "filler", then gives back `freeKib` KiB of it.
    bool FillLeaving(int freeKib) const
    {
        const QByteArray filler = folder_ + "/filler";
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        off_t size = 0;
        for (ssize_t n; (n = ::write(fd, block.constData(), static_cast<size_t>(block.size()))) > 0;)
            size += n;
        const bool full = errno == ENOSPC && FreeBytes() == 0;
        const bool gaveBack = ::ftruncate(fd, std::max<off_t>(0, size - off_t{freeKib} * 1024)) == 0;
        ::close(fd);
        return full && gaveBack && FreeBytes() == qint64{freeKib} * 1024;
    }

    qint64 FreeBytes() const
    {
        struct statvfs status {};
        return ::statvfs(folder_.constData(), &status) == 0 ? qint64(status.f_bavail) * qint64(status.f_frsize) : -1;
    }

private:
    QByteArray folder_;
    bool mounted_ = false;
    QString why_;
};

}  // namespace starbridge::test

// Runs the rest of the test function in a copy of the program with mounts of its own.
#define STARBRIDGE_IN_PRIVATE_MOUNTS()                                                   \
    do {                                                                                 \
        if (!starbridge::test::InPrivateMounts()) {                                      \
            const starbridge::test::Rerun rerun = starbridge::test::RerunInPrivateMounts(); \
            if (!rerun.skipped.isEmpty())                                                \
                QSKIP(qPrintable(rerun.skipped));                                        \
            QVERIFY2(rerun.passed, qPrintable(rerun.output));                            \
            return;                                                                      \
        }                                                                                \
    } while (false)

