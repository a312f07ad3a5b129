// The files of the transfers: the ".bin" rule, read-only backups, folders that cannot be
// written, exports that end halfway or find the disk full, special files and pipes.
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <unistd.h>

#include "transfer/file_name.h"
#include "transfer/mode_data.h"
#include "transfer/settings_file.h"
#include "transfer/signal_cleanup.h"
#include "support/small_disk.h"
#include "transfer_fixture.h"

using namespace starbridge;
using namespace starbridge::transfer;
using starbridge::test::EmulatedPort;
using starbridge::test::ProgressRecord;

namespace {

// What an export saves: the learned codes, one mode or all modes.
enum class Saved { Codes, OneMode, AllModes };

// Gives the full file length of each saved kind, used to write an old backup of matching size.
// AllModes falls through to the return after the switch, which also covers a value outside the
// enum.
int SizeOf(Saved saved)
{
    switch (saved) {
    case Saved::Codes: return SettingsFileSize;
    case Saved::OneMode: return ModeFileSize;
    case Saved::AllModes: break;
    }
    return AllModesFileSize;
}

// Runs the export that matches `saved`. The one-mode case always exports mode index 2, nullopt
// asks for all modes, and each call gets a fresh LastPercentage.
TransferResult Export(Saved saved, CommandPort& port, const QString& path, const TransferObserver& observer = {})
{
    LastPercentage last;
    switch (saved) {
    case Saved::Codes: return ExportSettings(port, path, observer);
    case Saved::OneMode: return ExportModeData(port, ModeIndex{2}, path, last, observer);
    case Saved::AllModes: break;
    }
    return ExportModeData(port, std::nullopt, path, last, observer);
}

// The type bits of what `path` names, links not followed; 0 when nothing is there.
mode_t TypeOf(const QString& path)
{
    // lstat reports a symbolic link as S_IFLNK instead of the type of its target, so a test can
    // see that a link stayed a link.
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}

// Binding a Unix socket to `path` creates a socket file there. The path must fit sun_path with
// room for its terminating zero, which is why a length equal to the buffer size is refused.
bool MakeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);  // the socket file stays
    return bound;
}

// Thrown from a waiting callback to abandon an import; the test expects it to pass out of the
// import untouched.
struct GaveUp {};

}  // namespace

Q_DECLARE_METATYPE(Saved)

class FilesTest : public QObject {
    Q_OBJECT

private slots:
    // A fresh folder for every test and every row.
    void init()
    {
        // Replacing the holder destroys the previous QTemporaryDir, which removes that row's files
        // before the next row starts.
        folderHolder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder().isValid());
    }

    void binExtension_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        // The ".bin" suffix is added unless the last path component already ends in lower-case
        // ".bin". The check is case-sensitive, so ".BIN" still gets the suffix, and a folder named
        // *.bin does not count.
        QTest::newRow("no extension") << "/home/u/codes" << "/home/u/codes.bin";
        QTest::newRow("with the extension") << "/home/u/codes.bin" << "/home/u/codes.bin";
        QTest::newRow("upper case: ends in both") << "/home/u/codes.BIN" << "/home/u/codes.BIN.bin";
        QTest::newRow("contains it: unchanged") << "/home/u/a.bin.txt" << "/home/u/a.bin.txt";
        QTest::newRow("in a folder's name: unchanged") << "/home/u/old.bin/codes" << "/home/u/old.bin/codes";
        QTest::newRow("another extension") << "/home/u/codes.txt" << "/home/u/codes.txt.bin";
    }
    void binExtension()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QCOMPARE(WithBinExtension(chosen), saved);
    }

    void readOnlyBackupImports()
    {
        const QString codes = folder().filePath("codes.bin");
        const QString modes = folder().filePath("modes.bin");
        test::WriteFile(codes, test::Counting(128));
        test::WriteFile(modes, test::Counting(7938));
        // The files are made read-only before the permission check is enforced. The probe then
        // confirms that writing is refused, so the successful imports show that they open their
        // files for reading only.
        QVERIFY(::chmod(QFile::encodeName(codes).constData(), 0444) == 0);
        QVERIFY(::chmod(QFile::encodeName(modes).constData(), 0444) == 0);
        test::PermissionsEnforced enforced;
        QFile probe(codes);
        QVERIFY2(!probe.open(QIODevice::ReadWrite), "the file should not be writable");

        EmulatedPort port;
        LastPercentage last;
        QVERIFY(ImportSettings(port, codes, last, {}).done());
        QVERIFY(ImportModeData(port, std::nullopt, modes, last, {}).done());
        // The settings byte at offset 127 holds the value 127 and must reach data code 63; the
        // all-modes byte at offset 10 holds 10 and must reach address 64 + 10.
        QCOMPARE(port.receiver().memory()[memory::DataCodeAddress(63)], Byte{127});
        QCOMPARE(port.receiver().memory()[64 + 10], Byte{10});
    }

    // Nothing goes to the receiver once a file has failed; the message names file and reason.
    void unwritableFolderGetsTheMessageAndNothingIsSent()
    {
        const QString locked = folder().filePath("locked");
        QVERIFY(QDir().mkdir(locked));
        QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0555) == 0);
        test::PermissionsEnforced enforced;
        // If the folder still takes files, for example because root's capabilities could not be
        // dropped, the test cannot provoke the error, so it skips.
        if (test::CanCreateIn(locked))
            QSKIP("this process may write into any folder");

        const QString path = QDir(locked).filePath("codes.bin");
        EmulatedPort port;
        ProgressRecord progress(port);
        LastPercentage last;
        const TransferResult codes = ExportSettings(port, path, progress.observer());
        // Both exports use the same unwritable path, and each must fail before it sends any
        // command.
        const TransferResult modes = ExportModeData(port, ModeIndex{0}, path, last, progress.observer());

        for (const TransferResult& result : {codes, modes}) {
            QCOMPARE(result.outcome, Outcome::FileFailed);
            QVERIFY2(result.text.contains(QDir::toNativeSeparators(path)), qPrintable(result.text));
            QVERIFY2(result.text.contains(QStringLiteral("没有在所在文件夹中写入的权限")), qPrintable(result.text));
        }
        QVERIFY(port.sent().empty());
        // Neither observer callback may run: the ready call is never made and no progress update
        // arrives when the file fails first.
        QCOMPARE(progress.readyAfterCommands, -1);
        QVERIFY(progress.updates.empty());
        // No temporary file may have been left in the locked folder.
        QVERIFY(QDir(locked).isEmpty());
    }

    void fileProblems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exporting");
        QTest::addColumn<QString>("reason");
        // Names are relative to each row's fresh folder. secret.bin is a file with mode 0, so it
        // serves both as an unreadable file and as a parent that is not a folder.
        QTest::newRow("import of a missing file") << "missing.bin" << false << "文件不存在";
        QTest::newRow("import of a folder") << "folder.bin" << false << "这是一个文件夹";
        QTest::newRow("import of an unreadable file") << "secret.bin" << false << "没有读取这个文件的权限";
        QTest::newRow("export over a folder") << "folder.bin" << true << "已有同名的文件夹";
        QTest::newRow("export into a missing folder") << "nowhere/codes.bin" << true << "所在的文件夹不存在";
        QTest::newRow("export under a file") << "secret.bin/codes.bin" << true << "不是文件夹";
    }
    void fileProblems()
    {
        QFETCH(QString, name);
        QFETCH(bool, exporting);
        QFETCH(QString, reason);
        QVERIFY(QDir(folder().path()).mkdir("folder.bin"));
        const QString secret = folder().filePath("secret.bin");
        test::WriteFile(secret, QByteArray(128, '\0'));
        QVERIFY(::chmod(QFile::encodeName(secret).constData(), 0) == 0);
        test::PermissionsEnforced enforced;
        // Only the unreadable-file row depends on read permission, so only that row is skipped
        // when the process can still read the file.
        if (name == "secret.bin" && QFile(secret).open(QIODevice::ReadOnly))
            QSKIP("this process may read any file");

        const QString path = folder().filePath(name);
        EmulatedPort port;
        LastPercentage last;
        const TransferResult result =
            exporting ? ExportSettings(port, path, {}) : ImportSettings(port, path, last, {});
        QCOMPARE(result.outcome, Outcome::FileFailed);
        QVERIFY2(result.text.contains(reason), qPrintable(result.text));
        QVERIFY2(result.text.contains(QDir::toNativeSeparators(path)), qPrintable(result.text));
        QVERIFY(port.sent().empty());
    }

    // A system folder such as /proc exists but takes no new file: saying that its folder does
    // not exist would send the user looking for the wrong fault.
    void exportIntoAFolderThatTakesNoFiles()
    {
        // Without root, permission on /proc is denied first, which would give a different reason.
        // The test tries both an existing file and a new name there.
        if (::geteuid() != 0)
            QSKIP("only root gets past /proc's permissions to the missing-name answer");
        for (const QString& path : {QStringLiteral("/proc/version"), QStringLiteral("/proc/starbridge-new.bin")}) {
            EmulatedPort port;
            const TransferResult result = ExportSettings(port, path, {});
            QCOMPARE(result.outcome, Outcome::FileFailed);
            QVERIFY2(result.text.contains(QStringLiteral("所在的文件夹不能存放新文件")), qPrintable(result.text));
            QVERIFY(port.sent().empty());
        }
    }

    // The program ends when the receiver is lost; the half-read data never replaces the file.
    void receiverLostHalfwayLeavesTheOldFile_data()
    {
        QTest::addColumn<bool>("settings");
        QTest::newRow("settings export") << true;
        QTest::newRow("all-modes export") << false;
    }
    void receiverLostHalfwayLeavesTheOldFile()
    {
        QFETCH(bool, settings);
        const QString path = folder().filePath("backup.bin");
        // Counting from 9 makes the old content differ from anything the receiver returns. The
        // port answers 70 or 600 commands and then throws in the middle of the export.
        const QByteArray old = test::Counting(settings ? 128 : 7938, 9);
        test::WriteFile(path, old);
        test::VanishingPort port(settings ? 70 : 600);
        LastPercentage last;

        // The receiver's loss propagates out of the export as an exception; the export does not
        // turn it into a result.
        QVERIFY_THROWS_EXCEPTION(test::ReceiverLost, settings ? ExportSettings(port, path, {})
                                                              : ExportModeData(port, std::nullopt, path, last, {}));

        QCOMPARE(test::ReadFile(path), old);
        // Only the old file is left, with hidden files included, so the temporary file must have
        // been removed even though an exception ended the export.
        QCOMPARE(QDir(folder().path()).entryList(QDir::Files | QDir::Hidden), QStringList{"backup.bin"});
    }

    // A disk that fills up: every byte is checked before the file is put in place, so the old
    // backup keeps every byte and no temporary file is left.
    void fullDiskKeepsTheOldBackup_data()
    {
        QTest::addColumn<Saved>("saved");
        QTest::addColumn<int>("freeKib");
        QTest::addColumn<bool>("fits");
        QTest::newRow("learned codes, disk full") << Saved::Codes << 0 << false;
        QTest::newRow("one mode, disk full") << Saved::OneMode << 0 << false;
        QTest::newRow("all modes, disk full") << Saved::AllModes << 0 << false;
        // With 4 KiB free, the all-modes file of at least 7930 bytes cannot fit, while the
        // 128-byte settings file in the next row can.
        QTest::newRow("all modes, 4 KiB free: fills halfway") << Saved::AllModes << 4 << false;
        QTest::newRow("learned codes, 4 KiB free: fits") << Saved::Codes << 4 << true;
    }
    void fullDiskKeepsTheOldBackup()
    {
        STARBRIDGE_IN_PRIVATE_MOUNTS();
        QFETCH(Saved, saved);
        QFETCH(int, freeKib);
        QFETCH(bool, fits);
        const QString diskFolder = folder().filePath("disk");
        QVERIFY(QDir().mkdir(diskFolder));
        test::SmallDisk disk(diskFolder, 64);
        if (!disk.mounted())
            QSKIP(qPrintable("cannot mount a small disk: " + disk.why()));
        const QString path = QDir(diskFolder).filePath("backup.bin");
        const QByteArray old = test::Counting(SizeOf(saved), 9);
        test::WriteFile(path, old);
        // FillLeaving takes up the free space with the file named filler, leaving `freeKib` KiB.
        QVERIFY(disk.FillLeaving(freeKib));

        EmulatedPort port;
        const TransferResult result = Export(saved, port, path);
        const QStringList left = QDir(diskFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        // Both outcomes must end with only the backup and the filler, which means no temporary
        // file is left behind whether or not the write fit.
        QCOMPARE(left, (QStringList{"backup.bin", "filler"}));
        if (fits) {
            QVERIFY2(result.done(), qPrintable(result.text));
            // When the file fits, the backup must hold exactly the export from the fresh emulated
            // receiver, which the test expects to be all 0xff bytes.
            QCOMPARE(test::ReadFile(path), QByteArray(SizeOf(saved), '\xff'));
            return;
        }
        QCOMPARE(result.outcome, Outcome::FileFailed);
        QVERIFY2(result.text.contains(QStringLiteral("磁盘空间不足")), qPrintable(result.text));
        QVERIFY2(result.text.contains(path), qPrintable(result.text));
        // When the disk fills, the old backup must still hold every byte it had.
        QCOMPARE(test::ReadFile(path), old);
    }

    // A device, a pipe or a socket of the target's name is left alone; a link to a backup is
    // followed and stays a link.
    void onlyRegularFilesAreReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("pipe") << "pipe" << false;
        QTest::newRow("socket") << "socket" << false;
        QTest::newRow("character device") << "device" << false;
        QTest::newRow("link to a backup") << "link" << true;
    }
    void onlyRegularFilesAreReplaced()
    {
        QFETCH(QString, kind);
        QFETCH(bool, replaced);
        const QString path = folder().filePath("target.bin");
        const QByteArray name = QFile::encodeName(path);
        const QString linked = folder().filePath("backups/codes.bin");
        if (kind == "pipe") {
            QVERIFY(::mkfifo(name.constData(), 0644) == 0);
        } else if (kind == "socket") {
            QVERIFY(MakeSocket(path));
        } else if (kind == "device") {
            // The numbers of the system's null device, made here and never opened.
            if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("making a device node needs root");
        } else {
            QVERIFY(QDir().mkdir(folder().filePath("backups")));
            test::WriteFile(linked, "an older backup");
            // The link target is relative, so it resolves against the test folder to `linked`.
            QVERIFY(QFile::link("backups/codes.bin", path));
        }
        // The type is recorded before the export and compared afterwards, so a pipe, socket or
        // device is never swapped for a regular file and a link stays a link.
        const mode_t type = TypeOf(path);

        EmulatedPort port;
        const TransferResult result = ExportSettings(port, path, {});
        QCOMPARE(TypeOf(path), type);
        if (replaced) {
            QVERIFY2(result.done(), qPrintable(result.text));
            // symLinkTarget returns the absolute resolved path, which is why it is compared with
            // `linked`.
            QCOMPARE(QFile::symLinkTarget(path), linked);
            QCOMPARE(test::ReadFile(linked), QByteArray(SettingsFileSize, '\xff'));
            // The write goes to the folder of the link's target, and no temporary file may remain
            // there.
            QCOMPARE(QDir(folder().filePath("backups")).entryList(QDir::Files | QDir::Hidden),
                     QStringList{"codes.bin"});
            return;
        }
        QCOMPARE(result.outcome, Outcome::FileFailed);
        QVERIFY2(result.text.contains(QStringLiteral("已有同名的设备、管道或套接字")), qPrintable(result.text));
        QVERIFY2(result.text.contains(path), qPrintable(result.text));
        QVERIFY(port.sent().empty());
        // The test folder must still contain only the special file, so no temporary file was
        // created beside it.
        QCOMPARE(QDir(folder().path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"target.bin"});
    }

    // A link in a sticky folder that everyone may write to, such as /tmp, is followed only where
    // the kernel's fs.protected_symlinks would follow it, whatever that setting says: another
    // user's link there would send the export onto a file of that user's choosing.
    void linksInSharedFoldersFollowTheKernelsRule_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("linkMine");
        QTest::addColumn<bool>("folderOwnedByLinkOwner");
        QTest::addColumn<bool>("dangling");
        QTest::addColumn<bool>("followed");
        QTest::newRow("another's link in a sticky shared folder") << 01777 << false << false << false << false;
        QTest::newRow("another's dangling link there") << 01777 << false << false << true << false;
        QTest::newRow("my own link there") << 01777 << true << false << false << true;
        QTest::newRow("my own dangling link there") << 01777 << true << false << true << true;
        QTest::newRow("another's link, folder not sticky") << 0777 << false << false << false << true;
        QTest::newRow("another's link, sticky folder only its owner writes") << 01755 << false << false << false << true;
        QTest::newRow("another's link in its own sticky folder") << 01777 << false << true << false << true;
    }
    void linksInSharedFoldersFollowTheKernelsRule()
    {
        QFETCH(int, folderMode);
        QFETCH(bool, linkMine);
        QFETCH(bool, folderOwnedByLinkOwner);
        QFETCH(bool, dangling);
        QFETCH(bool, followed);
        // Only root may give the link to another owner with lchown or chown.
        if (!linkMine && ::geteuid() != 0)
            QSKIP("giving a link to another user needs root");
        constexpr uid_t Other = 54321;  // a user ID no account needs to have

        const QString shared = folder().filePath("shared");
        const QString kept = folder().filePath("kept");
        QVERIFY(QDir().mkdir(shared) && QDir().mkdir(kept));
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), static_cast<mode_t>(folderMode)) == 0);
        // In the dangling rows the target is never created, so the link points at a missing file.
        const QString victim = QDir(kept).filePath(dangling ? "nologin" : "notes.txt");
        if (!dangling)
            test::WriteFile(victim, "the victim's own notes");
        const QString link = QDir(shared).filePath("backup.bin");
        QVERIFY(QFile::link(victim, link));
        const QByteArray linkName = QFile::encodeName(link);
        if (!linkMine)
            QVERIFY(::lchown(linkName.constData(), Other, Other) == 0);
        if (folderOwnedByLinkOwner)
            QVERIFY(::chown(QFile::encodeName(shared).constData(), Other, Other) == 0);

        EmulatedPort port;
        const TransferResult result = ExportSettings(port, link, {});
        // The link must still be a link after the export, whether or not it was followed.
        QCOMPARE(TypeOf(link), mode_t(S_IFLNK));
        // The list holds the shared folder's entries followed by the kept folder's entries; hidden
        // and system entries in the shared folder would expose a leftover temporary file.
        const QStringList everything{QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                            QDir::NoDotAndDotDot) +
                                     QDir(kept).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)};
        if (followed) {
            QVERIFY2(result.done(), qPrintable(result.text));
            QCOMPARE(test::ReadFile(victim), QByteArray(SettingsFileSize, '\xff'));
            // When the link is followed, its target is written, and in the dangling rows it is
            // also created.
            QCOMPARE(everything, (QStringList{"backup.bin", QFileInfo(victim).fileName()}));
            return;
        }
        QCOMPARE(result.outcome, Outcome::FileFailed);
        // The refusal message must name the link, the owner's user number that comes from `Other`,
        // and the decision not to follow.
        QVERIFY2(result.text.contains(link) && result.text.contains(QStringLiteral("用户号 54321")) &&
                     result.text.contains(QStringLiteral("不跟随")),
                 qPrintable(result.text));
        QVERIFY(port.sent().empty());
        // When the link is refused, a dangling target stays absent and an existing target keeps
        // its text.
        QCOMPARE(everything, dangling ? QStringList{"backup.bin"} : (QStringList{"backup.bin", "notes.txt"}));
        if (!dangling)
            QCOMPARE(test::ReadFile(victim), QByteArray("the victim's own notes"));
    }

    // The temporary file has its final permissions from its first byte: the old file's when one is
    // replaced, what the umask leaves for a new one. Nobody the old file kept out may read it.
    void temporaryFileHasTheFinalModeFromTheStart_data()
    {
        QTest::addColumn<int>("oldMode");  // -1: no old file
        QTest::addColumn<int>("finalMode");
        QTest::newRow("replacing a private file") << 0600 << 0600;
        QTest::newRow("replacing a file the group reads") << 0640 << 0640;
        QTest::newRow("a new file under umask 022") << -1 << 0644;
    }
    void temporaryFileHasTheFinalModeFromTheStart()
    {
        QFETCH(int, oldMode);
        QFETCH(int, finalMode);
        // A fixed umask makes the new file's mode predictable. The scope guard restores the old
        // umask on every exit, including the early return of a failed QVERIFY.
        const mode_t umask = ::umask(022);
        const auto restored = qScopeGuard([umask] { ::umask(umask); });
        const QString path = folder().filePath("codes.bin");
        if (oldMode >= 0) {
            test::WriteFile(path, "old");
            QVERIFY(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(oldMode)) == 0);
        }

        EmulatedPort port;
        int temporaryMode = -1;
        TransferObserver observer;
        // Progress updates arrive while the temporary file exists. The mode is taken once, on the
        // first update that finds exactly one file matching "codes.bin.*".
        observer.progress = [&](const ProgressUpdate&) {
            const QStringList temporary = QDir(folder().path()).entryList({"codes.bin.*"}, QDir::Files | QDir::Hidden);
            struct stat status {};
            if (temporaryMode < 0 && temporary.size() == 1 &&
                ::stat(QFile::encodeName(folder().filePath(temporary.front())).constData(), &status) == 0)
                temporaryMode = static_cast<int>(status.st_mode & 07777);
        };
        const TransferResult result = ExportSettings(port, path, observer);
        QVERIFY2(result.done(), qPrintable(result.text));
        // Comparing the octal strings makes a failure print modes such as 644 rather than decimal
        // numbers.
        QCOMPARE(QString::number(temporaryMode, 8), QString::number(finalMode, 8));
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &status) == 0);
        QCOMPARE(QString::number(status.st_mode & 07777, 8), QString::number(finalMode, 8));
    }

    // A signal that comes after the temporary file is created but before its name is remembered
    // waits for the name, then removes the file and ends the program as it would have anyway.
    void signalBetweenCreatingAndRememberingRemovesTheFile()
    {
        const QByteArray name = QFile::encodeName(folder().filePath("codes.bin.tmp"));
        // A child process is used because the test expects the signal to end the process that
        // raises it.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            {
                // The test expects the signal raised inside this scope to be held until
                // RememberTemporary has the name, then remove the file and end the child with
                // SIGUSR1.
                const EndingSignalsDeferred deferred;
                ::close(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600));
                ::raise(SIGUSR1);  // one the test library leaves alone
                RememberTemporary(name);
            }
            ::_exit(0);  // only if the signal was lost
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // The child must have died of SIGUSR1 rather than reaching _exit, and the file it created
        // must be gone.
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGUSR1);
        QVERIFY(!QFile::exists(QFile::decodeName(name)));
    }

    // A pipe is read until its writer closes it; while no writer has come, the front end is
    // asked now and then whether to wait on, and may give up before anything is sent.
    void importsReadPipes()
    {
        const QString path = folder().filePath("pipe");
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        const QByteArray codes = test::Counting(SettingsFileSize, 40);
        EmulatedPort port;
        LastPercentage last;
        TransferObserver observer;
        // The writer comes once the import has waited for it: the import holds the read end, so
        // opening the write end returns at once.
        bool written = false;
        // Once a write succeeds, `written` short-circuits, so later waiting calls do not open the
        // pipe or write to it again.
        observer.waiting = [&] {
            QFile pipe(path);
            written = written || (pipe.open(QIODevice::WriteOnly) && pipe.write(codes) == codes.size());
        };
        const TransferResult result = ImportSettings(port, path, last, observer);
        QVERIFY(written);
        QVERIFY2(result.done(), qPrintable(result.text));
        // The last settings byte is 40 + 127 = 167, and it must reach data code 63.
        QCOMPARE(port.receiver().memory()[memory::DataCodeAddress(63)], Byte(40 + 127));

        EmulatedPort untouched;
        // The pipe now has no writer, so the import waits; the third waiting call throws, and the
        // check that follows shows nothing was sent.
        int waits = 3;
        observer.waiting = [&waits] {
            if (--waits <= 0)
                throw GaveUp();
        };
        QVERIFY_THROWS_EXCEPTION(GaveUp, ImportModeData(untouched, std::nullopt, path, last, observer));
        QVERIFY(untouched.sent().empty());
    }

private:
    // Valid only after init has created the folder for the current row.
    QTemporaryDir& folder() { return *folderHolder; }
    std::unique_ptr<QTemporaryDir> folderHolder;
};

// Builds a main that creates a QCoreApplication without a GUI, unlike the appless main of the text
// tests.
QTEST_GUILESS_MAIN(FilesTest)
#include "tst_files.moc"
