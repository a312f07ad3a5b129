// starbridge-cli as a process against starbridge-sim, for what needs a process: discovery and
// exit statuses, a receiver lost on a terminal, files on a full disk or of special kinds, names
// that are bytes, and the window's own transfer code over a link of its own.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include "cli_run.h"
#include "link/production_bus.h"
#include "support/small_disk.h"
#include "link/report_exchange.h"
#include "transfer/mode_data.h"
#include "transfer/settings_file.h"

using namespace starbridge;
using namespace starbridge::clitest;

namespace {

constexpr int Done = 0;
constexpr int ReceiverFailed = 1;
constexpr int FileFailed = 3;
constexpr int NotDone = 5;

int At(const QByteArray& memory, int address) { return static_cast<unsigned char>(memory.at(address)); }

QByteArray Random(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, 0);
    for (char& b : bytes)
        b = static_cast<char>(random.bounded(256));
    return bytes;
}

QStringList Lines(const QString& text) { return text.split('\n', Qt::SkipEmptyParts); }

// The names in `folder` as the system spells them, which a QDir cannot list when they are not
// valid text.
QList<QByteArray> RawNames(const QString& folder)
{
    QList<QByteArray> names;
    if (DIR* listing = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* entry = ::readdir(listing))
            if (QByteArray name(entry->d_name); name != "." && name != "..")
                names.append(name);
        ::closedir(listing);
    }
    return names;
}

// The type bits of what `path` names, links not followed; 0 when nothing is there.
mode_t TypeOf(const QByteArray& path)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}

// A terminal for a child's standard error, so that it draws its progress bars; what the child
// wrote is read from the other side once it is done.
class Terminal {
public:
    Terminal() { valid_ = ::openpty(&controller_, &terminal_, nullptr, nullptr, nullptr) == 0; }
    ~Terminal()
    {
        if (valid_) {
            ::close(controller_);
            ::close(terminal_);
        }
    }
    bool valid() const { return valid_; }
    CliRig::Prepare AsStandardError() const
    {
        const int terminal = terminal_;
        return [terminal](QProcess& child) {
            child.setChildProcessModifier([terminal] { ::dup2(terminal, STDERR_FILENO); });
        };
    }
    // Lines as the child wrote them; a line redrawn after a carriage return counts as its last drawing.
    QStringList Lines()
    {
        QByteArray all;
        ::fcntl(controller_, F_SETFL, O_NONBLOCK);
        char buffer[4096];
        for (ssize_t got; (got = ::read(controller_, buffer, sizeof buffer)) > 0;)
            all.append(buffer, got);
        QStringList lines;
        for (const QString& line : QString::fromUtf8(all).replace("\r\n", "\n").split('\n', Qt::SkipEmptyParts))
            lines << line.section('\r', -1);
        return lines;
    }

private:
    int controller_ = -1;
    int terminal_ = -1;
    bool valid_ = false;
};

// Terminal columns of a line: two for each Chinese character or full-width sign.
int Columns(const QString& line)
{
    int columns = 0;
    for (const QChar c : line)
        columns += c.unicode() >= 0x2E80 ? 2 : 1;
    return columns;
}

// The window's transfers, run in this process over a link of its own to the same receiver.
class WindowCode {
public:
    explicit WindowCode(const QString& runtime)
        : bus_(runtime.toStdString()), link_(bus_), exchange_(link_)
    {
        link_.FindTheHid();
        link_.ReadCapabilities();
    }
    transfer::TransferResult Export(const QString& what, const QString& path)
    {
        if (what == "codes")
            return transfer::ExportSettings(exchange_, path, {});
        return transfer::ExportModeData(exchange_, Mode(what), path, last_, {});
    }
    static transfer::ModeChoice Mode(const QString& what)
    {
        return what == "all" ? transfer::ModeChoice{} : transfer::ModeChoice{what.toInt() - 1};
    }

private:
    link::ProductionBus bus_;
    link::ReceiverLink link_;
    link::ReportExchange exchange_;
    transfer::LastPercentage last_;
};

}  // namespace

class CliCommandsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<CliRig> rig_;

private slots:
    void init()
    {
        rig_ = std::make_unique<CliRig>();  // a new receiver for each test
        QVERIFY(rig_->valid());
        QVERIFY(rig_->StartSim({"--auto-learn", "--learn-pause", "50"}));
    }

    void listShowsTheVirtualReceiver()
    {
        const QString socket = rig_->runtime().socket();
        const Finished plain = rig_->Run({"list"});
        QCOMPARE(plain.exitCode, Done);
        QCOMPARE(Lines(plain.out), (QStringList{"类型\t路径\t状态", "虚拟\t" + socket + "\t可以打开（使用这个）"}));

        const Finished json = rig_->Run({"list", "--json"});
        const QJsonArray receivers = QJsonDocument::fromJson(json.out.toUtf8()).object()["receivers"].toArray();
        QCOMPARE(receivers.size(), 1);
        QCOMPARE(receivers[0].toObject()["path"].toString(), socket);
        QVERIFY(receivers[0].toObject()["virtual"].toBool());
        QVERIFY(receivers[0].toObject()["chosen"].toBool());
        QVERIFY(rig_->simLog().isEmpty());  // listing opens, but sends nothing
    }

    // A server killed without a chance to clean up (the rig stops it with SIGKILL) leaves its
    // socket file behind, refusing connections.
    void listNamesASocketNobodyServes()
    {
        rig_->StopSim();
        const QString socket = rig_->runtime().socket();
        QVERIFY(QFileInfo::exists(socket));

        const Finished plain = rig_->Run({"list"});
        QCOMPARE(plain.exitCode, ReceiverFailed);
        QCOMPARE(Lines(plain.out), (QStringList{"类型\t路径\t状态",
                                                "虚拟\t" + socket + "\t无法打开：没有程序在提供它（starbridge-sim 已不在运行）"}));
        const Finished json = rig_->Run({"list", "--json"});
        const QJsonArray receivers = QJsonDocument::fromJson(json.out.toUtf8()).object()["receivers"].toArray();
        QCOMPARE(receivers.size(), 1);
        QCOMPARE(receivers[0].toObject()["problem"].toString(), QString("not-served"));
    }

    void missingOrSilentReceiverEndsWithStatusOne()
    {
        rig_->StopSim();
        const Finished list = rig_->Run({"list"});
        QCOMPARE(list.exitCode, ReceiverFailed);
        QVERIFY(list.err.contains("控制器未连接！"));
        const Finished show = rig_->Run({"show", "1"});
        QCOMPARE(show.exitCode, ReceiverFailed);
        QCOMPARE(show.err, QString("控制器未连接！\n"));

        QVERIFY(rig_->StartSim({"--reply-delay", "200"}));
        const Finished silent = rig_->Run({"show", "1"});
        QCOMPARE(silent.exitCode, ReceiverFailed);
        QCOMPARE(silent.err, QString("控制器未连接！\n"));
    }

    // Learning, assigning and the mode switch, then what show prints of them.
    void learnAssignAndShow()
    {
        QCOMPARE(rig_->Run({"learn", "5"}).out, QString("按键5成功：客户码32，数据码0\n"));
        const Finished power = rig_->Run({"learn-power"});
        QCOMPARE(power.exitCode, Done);
        QCOMPARE(power.out, QString("开机键设定成功！（客户码32，数据码1）\n"));
        QCOMPARE(rig_->Run({"assign", "5", "--modes", "1,3", "键盘:Ctl+Alt+a"}).exitCode, Done);
        QCOMPARE(rig_->Run({"assign", "5", "--modes", "2", "命令:Notepad"}).exitCode, Done);
        QCOMPARE(rig_->Run({"assign", "6", "--modes", "all", "MCE媒体中心：电视"}).exitCode, Done);
        QCOMPARE(rig_->Run({"mode-switch", "7", "2", "3", "4", "5", "6", "7", "8", "1"}).exitCode, Done);

        const QByteArray memory = rig_->memory();
        QCOMPARE(At(memory, 4), 32);                       // key 5's customer code
        QCOMPARE(At(memory, 8005), 0);                     // and its data code
        QCOMPARE(memory.mid(8065, 2), QByteArray("\x20\x01", 2));
        QCOMPARE(memory.mid(64 + 8, 2), QByteArray("\x15\x04", 2));
        QCOMPARE(memory.mid(64 + 256 + 8, 2), QByteArray("\x15\x04", 2));
        QCOMPARE(memory.mid(64 + 128 + 8, 2), QByteArray("\x40\x07", 2));
        QCOMPARE(memory.mid(1088 + 832 + 52, 7), QByteArray("\x11\x12\x17\x08\x13\x04\x07", 7));  // notepad
        for (int m = 0; m < 8; ++m)
            QCOMPARE(memory.mid(64 + 128 * m + 10, 2), QByteArray("\x91\x17", 2));
        QCOMPARE(memory.mid(64 + 12, 2), QByteArray("\x50\x00", 2));
        QCOMPARE(memory.mid(1088 + 13 * 6, 8), QByteArray("\x01\x02\x03\x04\x05\x06\x07\x00", 8));

        const Finished table = rig_->Run({"show"});
        QCOMPARE(table.exitCode, Done);
        const QStringList lines = Lines(table.out);
        QCOMPARE(lines.size(), 1 + 64 + 1);
        QCOMPARE(lines[0], QString("键\t红外码\t模式1\t模式2\t模式3\t模式4\t模式5\t模式6\t模式7\t模式8"));
        QCOMPARE(lines[5], QString("5\t客户码32，数据码0\t键盘:Ctl+Alt+a\t命令:notepad\t键盘:Ctl+Alt+a"
                                   "\t未定义\t未定义\t未定义\t未定义\t未定义"));
        QCOMPARE(lines[7], QString("7\t未定义\t从模式1到模式2\t从模式2到模式3\t从模式3到模式4\t从模式4到模式5"
                                   "\t从模式5到模式6\t从模式6到模式7\t从模式7到模式8\t从模式8到模式1"));
        QCOMPARE(lines[65], QString("开机键\t客户码32，数据码1"));

        // On a terminal the same table fits 80 columns: bands of modes, each under the key numbers.
        const Finished terminal = rig_->RunOnTerminal({"show"});
        if (terminal.exitCode == -1)
            QSKIP("script(1) is missing");
        QCOMPARE(terminal.exitCode, Done);
        const QStringList shown = terminal.out.split("\r\n");
        for (const QString& line : shown)
            QVERIFY2(Columns(line) <= 80, qPrintable(line));
        const QStringList headers = shown.filter(QRegularExpression("^键 "));
        QVERIFY2(headers.size() >= 2, qPrintable(terminal.out));
        QVERIFY(headers[0].contains(QRegularExpression("^键 +红外码 +模式1")));
        QVERIFY(headers.last().endsWith("模式8"));
        const QStringList key5 = shown.filter(QRegularExpression("^5 "));
        QCOMPARE(key5.size(), headers.size());
        QVERIFY(key5[0].contains("客户码32，数据码0") && key5[0].contains("键盘:Ctl+Alt+a"));
        QCOMPARE(shown.filter(QRegularExpression("^开机键 +客户码32，数据码1$")).size(), 1);

        const QJsonObject json = QJsonDocument::fromJson(rig_->Run({"show", "6", "--json"}).out.toUtf8()).object();
        QCOMPARE(json["source"].toString(), QString("receiver"));
        const QJsonObject key = json["keys"].toArray()[0].toObject();
        QCOMPARE(key["key"].toInt(), 6);
        QCOMPARE(key["code"].toObject()["learned"].toBool(), false);
        QCOMPARE(key["modes"].toArray().size(), 8);
        QCOMPARE(key["modes"].toArray()[7].toObject()["function"].toString(), QString("MCE媒体中心：我的电视"));
        QCOMPARE(json["powerKey"].toObject()["customer"].toInt(), 32);
    }

    void roundTripWithTheWindowsCode_data()
    {
        QTest::addColumn<QString>("what");  // "codes", a mode number, or "all"
        QTest::addColumn<QStringList>("importing");
        QTest::addColumn<QStringList>("exporting");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("written");  // leading bytes an import writes back
        QTest::newRow("learned codes") << "codes" << QStringList{"import-codes"} << QStringList{"export-codes"} << 128
                                       << 128;
        QTest::newRow("mode 3") << "3" << QStringList{"import-data", "--mode", "3"}
                                << QStringList{"export-data", "--mode", "3"} << 960 << 960;
        QTest::newRow("all modes") << "all" << QStringList{"import-data"} << QStringList{"export-data"} << 7938 << 7936;
    }

    // The command line's import, read back by the window's export, and the command line's export
    // beside the window's: the same bytes.
    void roundTripWithTheWindowsCode()
    {
        QFETCH(QString, what);
        QFETCH(QStringList, importing);
        QFETCH(QStringList, exporting);
        QFETCH(int, size);
        QFETCH(int, written);
        const QByteArray original = Random(size, 11);
        const QString source = rig_->file("source.bin"), byCli = rig_->file("cli.bin"), byWindow = rig_->file("window.bin");
        QVERIFY(WriteFile(source, original));
        QCOMPARE(rig_->Run(importing + QStringList{source}).exitCode, Done);

        QVERIFY(WindowCode(rig_->runtime().runtime()).Export(what, byWindow).done());
        QCOMPARE(ReadFile(byWindow).left(written), original.left(written));
        QCOMPARE(rig_->Run(exporting + QStringList{byCli}).exitCode, Done);
        QCOMPARE(ReadFile(byCli), ReadFile(byWindow));
    }

    // An export that fills the disk halfway fails with status 3 and leaves the old backup and no
    // temporary file. The other kinds of file and disk are the file tests' rows.
    void fullDiskKeepsTheOldBackup_data()
    {
        QTest::addColumn<QStringList>("exporting");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("freeKib");
        QTest::newRow("all modes, 4 KiB free") << QStringList{"export-data"} << 7938 << 4;
    }
    void fullDiskKeepsTheOldBackup()
    {
        STARBRIDGE_IN_PRIVATE_MOUNTS();
        QFETCH(QStringList, exporting);
        QFETCH(int, size);
        QFETCH(int, freeKib);
        const QString folder = rig_->file("disk");
        QVERIFY(QDir().mkdir(folder));
        test::SmallDisk disk(folder, 64);
        if (!disk.mounted())
            QSKIP(qPrintable("cannot mount a small disk: " + disk.why()));
        const QString path = QDir(folder).filePath("backup.bin");
        const QByteArray old = Random(size, 5);
        QVERIFY(WriteFile(path, old));
        QVERIFY(disk.FillLeaving(freeKib));

        const Finished exported = rig_->Run(exporting + QStringList{path, "--yes"});
        QCOMPARE(exported.exitCode, FileFailed);
        QCOMPARE(exported.out, QString());
        const QString told = "无法写入文件“" + path + "”：磁盘空间不足。原有的文件没有改动。\n";
        QVERIFY2(exported.err.endsWith(told), qPrintable(exported.err));
        QCOMPARE(ReadFile(path), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{"backup.bin", "filler"}));
    }

    // A pipe of the target's name is never replaced (status 3); a link to a backup is followed
    // (status 0). Sockets and devices are the file tests' rows.
    void specialTargetsAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to a backup") << "link";
    }
    void specialTargetsAreRefused()
    {
        QFETCH(QString, kind);
        const QString path = rig_->file("target.bin"), backup = rig_->file("backup.bin");
        const QByteArray name = QFile::encodeName(path);
        if (kind == "pipe") {
            QVERIFY(::mkfifo(name.constData(), 0644) == 0);
        } else {
            QVERIFY(WriteFile(backup, "old"));
            QVERIFY(QFile::link(backup, path));
        }
        const mode_t type = TypeOf(name);
        const int commands = rig_->simLogLength();
        const Finished exported = rig_->Run({"export-codes", path, "--yes"});
        QCOMPARE(TypeOf(name), type);
        if (kind == "link") {
            QCOMPARE(exported.exitCode, Done);
            QCOMPARE(ReadFile(backup).size(), 128);
            return;
        }
        QCOMPARE(exported.exitCode, FileFailed);
        QCOMPARE(exported.err, "无法创建文件“" + path + "”：已有同名的设备、管道或套接字，备份只能存为普通文件。\n");
        QCOMPARE(rig_->simLogLength(), commands);
    }

    // A name that is not valid text (a GBK name from another system) is created, shown and
    // imported under exactly its bytes, whatever the locale.
    void namesAreUsedAsGiven_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C.UTF-8") << "env LC_ALL=C.UTF-8";
        QTest::newRow("C") << "env LC_ALL=C";
        QTest::newRow("none") << "env -u LANG -u LC_ALL -u LC_CTYPE";
    }
    void namesAreUsedAsGiven()
    {
        QFETCH(QString, locale);
        const QString folder = rig_->file("names");
        QVERIFY(QDir().mkdir(folder));
        // $1 the folder, $2 the command, the name right after it, then the rest.
        const QString script = "cd \"$1\" && command=$2 && shift 2 && exec " + locale +
                               " \"$0\" \"$command\" \"$(printf 'x\\377\\376y.bin')\" \"$@\"";
        const auto run = [&](const QStringList& arguments) {
            return rig_->RunShell(script, QStringList{folder} + arguments);
        };

        const QByteArray name("x\xff\xfey.bin");
        // The temporary folder cannot remove what it cannot name.
        const auto removed = qScopeGuard([&] { ::unlink((QFile::encodeName(folder) + '/' + name).constData()); });

        QCOMPARE(run({"export-codes", "--yes"}).exitCode, Done);
        QCOMPARE(RawNames(folder), QList<QByteArray>{name});
        const Finished shown = run({"show", "1"});
        QCOMPARE(shown.exitCode, Done);
        QCOMPARE(Lines(shown.out).value(0), QString("键\t红外码"));
        const Finished imported = run({"import-codes"});
        QCOMPARE(imported.exitCode, Done);
        QCOMPARE(imported.out, QString("遥控器码导入成功!\n"));
    }

    // Text from outside reaches the terminal with its control characters escaped: a file name, a
    // function text and a JSON field name that would retitle the terminal or erase a line.
    void outsideTextIsShownEscaped_data()
    {
        QTest::addColumn<QString>("script");  // $0 the program, $1 the rig's folder
        QTest::addColumn<QString>("shown");
        QTest::newRow("file name") << "\"$0\" export-codes \"$1/nowhere/$(printf 'a\\033]0;owned\\007b')\" --yes"
                                   << "nowhere/a\\u001b]0;owned\\u0007b”";
        QTest::newRow("function text") << "\"$0\" assign 1 --modes 1 \"$(printf 'x\\033[2K\\rx')\""
                                       << "“x\\u001b[2K\\rx”";
        QTest::newRow("JSON field name")
            << "printf '{\"\\\\u001b[1A\\\\u009b2K\": 1}' >\"$1/fields.json\" && \"$0\" apply \"$1/fields.json\""
            << "“\\u001b[1A\\u009b2K”";
    }
    void outsideTextIsShownEscaped()
    {
        QFETCH(QString, script);
        QFETCH(QString, shown);
        const Finished finished = rig_->RunShell(script, {rig_->file("")});
        QVERIFY2(finished.exitCode != Done, qPrintable(finished.err));
        QVERIFY2(finished.err.contains(shown), qPrintable(finished.err));
        for (const QChar c : finished.err + finished.out)
            QVERIFY2(c == '\n' || (c.unicode() >= 0x20 && c.unicode() != 0x7F && (c.unicode() < 0x80 || c.unicode() > 0x9F)),
                     qPrintable(finished.err));
    }

    void verifyComparesTheBytesImported_data()
    {
        QTest::addColumn<QStringList>("importing");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("delay");  // per reply, so the file can be changed mid-import
        QTest::addColumn<QByteArray>("replacement");  // empty: the file is deleted
        // An all-modes file takes the same way through the command line.
        QTest::newRow("codes, file deleted") << QStringList{"import-codes"} << 128 << "1" << QByteArray();
        QTest::newRow("mode 3, file replaced") << QStringList{"import-data", "--mode", "3"} << 960 << "1"
                                               << Random(960, 5);
    }

    // The file changing under the import changes neither what is written nor what is checked.
    void verifyComparesTheBytesImported()
    {
        QFETCH(QStringList, importing);
        QFETCH(int, size);
        QFETCH(QString, delay);
        QFETCH(QByteArray, replacement);
        QVERIFY(rig_->StartSim({"--reply-delay", delay}));
        const QByteArray original = Random(size, 3);
        const QString path = rig_->file("backup.bin");
        QVERIFY(WriteFile(path, original));
        std::unique_ptr<QProcess> run = rig_->Start(importing + QStringList{path, "--verify"});
        QVERIFY(QTest::qWaitFor([&] { return rig_->simLog().join('\n').contains("(write"); }, 20000));
        QVERIFY(QFile::remove(path));
        if (!replacement.isEmpty())
            QVERIFY(WriteFile(path, replacement));

        const Finished verified = Collect(*run);
        QVERIFY2(verified.exitCode == Done, qPrintable(verified.err));
        QVERIFY2(verified.out.endsWith("校验通过：接收器中的 " + QString::number(size) + " 个字节与文件相同。\n"),
                 qPrintable(verified.out));
        const QByteArray memory = rig_->memory();
        if (size == 128)
            QCOMPARE(memory.mid(0, 64) + memory.mid(8001, 64), original);
        else
            QCOMPARE(memory.mid(64 + 256, 128) + memory.mid(1088 + 2 * 832, 832), original);
    }

    void lostReceiverEndsItsOwnLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("left");
        // The probe is the first of the 60 commands the receiver answers.
        QTest::newRow("import") << QStringList{"import-codes", "codes.bin"} << "导入设定 ["
                                << "接收器只写入了一部分（128 个写入命令中发送了 59 个）。再次运行同一条命令即可写完；"
                                   "加 --only-changes 只发送还不同的部分。";
        QTest::newRow("clear") << QStringList{"clear-data", "--yes"} << "清空控制器 ["
                               << "接收器只清除了一部分（3968 个写入命令中发送了 59 个）。再次运行同一条命令即可清除其余的；"
                                  "加 --only-changes 只发送还没清除的部分。";
        QTest::newRow("export") << QStringList{"export-codes", "out.bin"} << "导出设定 ["
                                << "没有写入文件，原有的文件没有改动。";
    }

    // A receiver that falls silent mid-transfer: its message on a line after the bar, then what
    // the transfer left behind.
    void lostReceiverEndsItsOwnLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, bar);
        QFETCH(QString, left);
        QVERIFY(rig_->StartSim({"--stop-after", "60"}));
        QVERIFY(WriteFile(rig_->file("codes.bin"), Random(128, 2)));
        for (QString& argument : arguments)
            if (argument.endsWith(".bin"))
                argument = rig_->file(argument);
        Terminal terminal;
        QVERIFY(terminal.valid());
        const Finished lost = rig_->Run(arguments, {}, terminal.AsStandardError());
        QCOMPARE(lost.exitCode, ReceiverFailed);
        const QStringList lines = terminal.Lines();
        QVERIFY2(lines.size() == 3, qPrintable(lines.join('|')));
        QVERIFY2(lines[0].startsWith(bar) && lines[0].endsWith("]"), qPrintable(lines[0]));
        QCOMPARE(lines.mid(1), (QStringList{"控制器未连接！", left}));
        QVERIFY(!QFile::exists(rig_->file("out.bin")));
    }

    // A receiver that answers writes it does not keep: every such address is listed.
    void verifyFindsLostWrites()
    {
        QVERIFY(rig_->StartSim({"--lose-writes", "50"}));
        QByteArray codes(128, 0);
        for (int i = 0; i < codes.size(); ++i)
            codes[i] = static_cast<char>(i);
        const QString path = rig_->file("codes.bin");
        QVERIFY(WriteFile(path, codes));
        const Finished verified = rig_->Run({"import-codes", path, "--verify"});
        QCOMPARE(verified.exitCode, ReceiverFailed);
        // The 50th write is key 50's customer code, the 100th key 36's data code.
        QCOMPARE(Lines(verified.out), (QStringList{"遥控器码导入成功!",
                                                   "地址 49（0x0031）：文件中是 0x31，接收器中是 0xFF",
                                                   "地址 8036（0x1F64）：文件中是 0x63，接收器中是 0xFF"}));
        QCOMPARE(verified.err, QString("校验失败：接收器中有 2 个地址与文件不同。\n"));
    }
};

QTEST_GUILESS_MAIN(CliCommandsTest)
#include "tst_cli_commands.moc"
