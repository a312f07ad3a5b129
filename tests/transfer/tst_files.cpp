// The files of the transfers: the ".bin" rule, read-only backups, folders that cannot be
// written, and exports that end halfway.
#include <QtTest>

#include <sys/stat.h>

#include "transfer/file_name.h"
#include "transfer/mode_data.h"
#include "transfer/settings_file.h"
#include "transfer_fixture.h"

using namespace starbridge;
using namespace starbridge::transfer;
using starbridge::test::EmulatedPort;
using starbridge::test::ProgressRecord;

class FilesTest : public QObject {
    Q_OBJECT

private slots:
    // A fresh folder for every test and every row.
    void init()
    {
        folderHolder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder().isValid());
    }

    void binExtension_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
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
        QVERIFY(::chmod(QFile::encodeName(codes).constData(), 0444) == 0);
        QVERIFY(::chmod(QFile::encodeName(modes).constData(), 0444) == 0);
        test::PermissionsEnforced enforced;
        QFile probe(codes);
        QVERIFY2(!probe.open(QIODevice::ReadWrite), "the file should not be writable");

        EmulatedPort port;
        LastPercentage last;
        QVERIFY(ImportSettings(port, codes, last, {}).done());
        QVERIFY(ImportModeData(port, std::nullopt, modes, last, {}).done());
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
        if (test::CanCreateIn(locked))
            QSKIP("this process may write into any folder");

        const QString path = QDir(locked).filePath("codes.bin");
        EmulatedPort port;
        ProgressRecord progress(port);
        LastPercentage last;
        const TransferResult codes = ExportSettings(port, path, progress.observer());
        const TransferResult modes = ExportModeData(port, ModeIndex{0}, path, last, progress.observer());

        for (const TransferResult& result : {codes, modes}) {
            QCOMPARE(result.outcome, Outcome::FileFailed);
            QVERIFY2(result.text.contains(QDir::toNativeSeparators(path)), qPrintable(result.text));
            QVERIFY2(result.text.contains(QStringLiteral("没有在所在文件夹中写入的权限")), qPrintable(result.text));
        }
        QVERIFY(port.sent().empty());
        QCOMPARE(progress.readyAfterCommands, -1);
        QVERIFY(progress.updates.empty());
        QVERIFY(QDir(locked).isEmpty());
    }

    void fileProblems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exporting");
        QTest::addColumn<QString>("reason");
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
        const QByteArray old = test::Counting(settings ? 128 : 7938, 9);
        test::WriteFile(path, old);
        test::VanishingPort port(settings ? 70 : 600);
        LastPercentage last;

        QVERIFY_THROWS_EXCEPTION(test::ReceiverLost, settings ? ExportSettings(port, path, {})
                                                              : ExportModeData(port, std::nullopt, path, last, {}));

        QCOMPARE(test::ReadFile(path), old);
        QCOMPARE(QDir(folder().path()).entryList(QDir::Files | QDir::Hidden), QStringList{"backup.bin"});
    }

private:
    QTemporaryDir& folder() { return *folderHolder; }
    std::unique_ptr<QTemporaryDir> folderHolder;
};

QTEST_GUILESS_MAIN(FilesTest)
#include "tst_files.moc"
