// The two transfer groups wired to the receiver, the prompts and the window: dialogs, the ".bin"
// rule and the overwrite question, the messages, the window's reset and the painting.
#include <QtTest>

#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "support/emulated_port.h"
#include "support/scripted_prompts.h"
#include "support/small_disk.h"
#include "transfer/texts.h"
#include "ui/mode_data_group.h"
#include "ui/progress_strip.h"
#include "ui/settings_files_group.h"

using namespace starbridge;
using starbridge::ui::Answer;
using starbridge::ui::MessageIcon;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file or a link whose target
// is missing compares equal to an empty expectation.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The QtTest macros here return only from this helper on failure, so the calling test records the
// failure but carries on past the call.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Comparing the written count with the size makes a short write fail, not just a failed open.
    QCOMPARE(file.write(bytes), bytes.size());
}

// Both groups in a stand-in window that notes what the groups ask of it.
struct Groups : ui::WindowContext {
    // The tests reach the emulated receiver's memory through port_.receiver() and read the
    // commands that reached it through sent().
    test::EmulatedPort port_;
    // Each file dialog takes the next name from fileNames, and a dialog with none left counts as
    // cancelled. Each question takes the next entry from answers. Every dialog is noted in
    // fileDialogs and every question or message in asked.
    test::ScriptedPrompts prompts_;
    // Declared after prompts_ because members are built in declaration order, so prompts_ exists
    // when it is handed to ending. The exit callback ignores its code.
    ui::ProgramEnding ending{prompts_, [](int) {}};
    // Built from ending, so it must follow it. Both groups reach it through guard().
    ui::OperationGuard guard_{ending};
    // Both groups are given this same object.
    transfer::LastPercentage last;

    QString keyStatus;
    int resets = 0;
    // Holds the count of commands sent when the last reset ran. It stays -1 until a reset happens.
    int sentAtReset = -1;
    int keyButtonsEnabled = 0;
    std::vector<int> litAtRepaint;  // the painting strip's lit cells at each repaint
    int busyRepaints = 0;           // repaints under the busy cursor
    ui::ProgressStrip* painting = nullptr;

    // Declared before the groups so it exists when they take it as their parent. Members are
    // destroyed in reverse order, so the groups are destroyed and leave their parent before the
    // window is.
    QWidget window;
    // Both groups take *this as their window, and the overrides below are how they reach the port,
    // the prompts and the guard.
    ui::SettingsFilesGroup settings{*this, last, &window};
    ui::ModeDataGroup modeData{*this, last, &window};

    CommandPort& port() override { return port_; }
    ui::Prompts& prompts() override { return prompts_; }
    ui::OperationGuard& guard() override { return guard_; }
    bool hasSelection() const override { return false; }
    KeyIndex selectedKey() const override { return 0; }
    ui::ModeSelection selectedModes() const override { return ui::ModeSelection{true}; }
    // Counts window resets and snapshots how many commands had been sent at the moment of each
    // one.
    void Initialization() override
    {
        ++resets;
        sentAtReset = static_cast<int>(port_.sent().size());
    }
    // Stands for a repaint. It notes the painting strip's lit cells, or -1 when no strip is
    // watched, and adds one to busyRepaints when the override cursor is the wait cursor.
    void PumpEvents() override
    {
        litAtRepaint.push_back(painting ? painting->litCells() : -1);
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busyRepaints += cursor && cursor->shape() == Qt::WaitCursor;
    }
    void setKeyStatus(const QString& text) override { keyStatus = text; }
    void enableAllKeyButtons() override { ++keyButtonsEnabled; }

    // Buttons are found by object name. A missing name fails with that name as the message and
    // returns from Click, so nothing is clicked.
    void Click(QWidget& group, const char* name)
    {
        auto* button = group.findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        button->click();
    }
    void ChooseMode(const QString& item) { modeData.modeChoice().setCurrentText(item); }
    // Gives an empty string when nothing has been asked yet.
    QString LastText() const { return prompts_.asked.empty() ? QString() : prompts_.asked.back().question.text; }
};

}  // namespace

class TransferGroupsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before each test function. Replacing the holder removes the previous test's
    // folder, so no test sees another's files.
    void init()
    {
        folderHolder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder().isValid());
    }

    void settingsExportSavesUnderTheBinName()
    {
        Groups g;
        g.settings.strip().showCells(5);  // what an earlier operation left
        // The name has no extension. The check below reads "codes.bin", so the export adds ".bin".
        g.prompts_.fileNames = {folder().filePath("codes")};
        g.Click(g.settings, "Command12");

        QCOMPARE(g.prompts_.fileDialogs, QStringList{"save:保存文件"});
        QCOMPARE(ReadFile(folder().filePath("codes.bin")), QByteArray(128, '\xff'));
        QCOMPARE(g.keyStatus, transfer::text::SettingsExported());
        QVERIFY(g.prompts_.asked.empty());  // success goes to the status line only
        QCOMPARE(g.keyButtonsEnabled, 1);
        QCOMPARE(g.resets, 1);
        // Zero means that sent() held no commands when the reset ran.
        QCOMPARE(g.sentAtReset, 0);
        // The strip ends with 22 lit cells whatever the earlier operation left lit.
        QCOMPARE(g.settings.strip().litCells(), 22);
    }

    // A pipe with no writer would keep the window waiting without end: both imports refuse it,
    // naming it, before anything is sent or reset.
    void importsRefuseAPipe_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("settings") << "Command11";
        QTest::newRow("mode data") << "Command4";
    }
    void importsRefuseAPipe()
    {
        QFETCH(QString, button);
        Groups g;
        const QString pipe = folder().filePath("backup.bin");
        // mkfifo makes a named pipe at the chosen name, and no writer ever opens it.
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        g.prompts_.fileNames = {pipe};
        // The static_cast gives both branches of the conditional the type QWidget&, so either
        // group can be passed to Click.
        g.Click(button == "Command11" ? static_cast<QWidget&>(g.settings) : g.modeData, qPrintable(button));
        QCOMPARE(g.LastText(), QStringLiteral("无法打开文件“%1”：这是管道、设备或套接字，只能从普通文件导入。").arg(pipe));
        QCOMPARE(g.prompts_.asked.back().question.icon, MessageIcon::Error);
        QVERIFY(g.port_.sent().empty());
        QCOMPARE(g.resets, 0);
    }

    void overwriteQuestion_data()
    {
        QTest::addColumn<Answer>("answer");
        // When set, the path is a symbolic link to "named.bin", which is never created.
        QTest::addColumn<bool>("dangling");  // the name is a link that leads nowhere
        QTest::newRow("yes replaces the file") << Answer::Yes << false;
        QTest::newRow("no leaves it untouched") << Answer::No << false;
        QTest::newRow("a link that leads nowhere is asked about too") << Answer::No << true;
    }
    void overwriteQuestion()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, dangling);
        Groups g;
        const QString path = folder().filePath("modes.bin");
        const QString named = folder().filePath("named.bin");
        const QByteArray old("an older backup");
        // QFile::link(named, path) creates the link at path pointing to named, so path shows as
        // existing while its target does not.
        if (dangling)
            QVERIFY(QFile::link(named, path));
        else
            WriteFile(path, old);
        g.prompts_.fileNames = {path};
        g.prompts_.answers = {answer};
        g.ChooseMode(QStringLiteral("模式2"));
        g.Click(g.modeData, "Command2");

        const ui::Question& asked = g.prompts_.asked.front().question;
        QCOMPARE(asked.text, QStringLiteral("是否覆盖原文件？"));
        QCOMPARE(asked.title, QStringLiteral("文件已存在"));
        QCOMPARE(asked.icon, MessageIcon::Question);
        QCOMPARE(asked.buttons, ui::Buttons::YesNo);
        if (answer == Answer::No) {
            // Declining leaves the old bytes in place. For the link, ReadFile finds no target and
            // gives an empty array.
            QCOMPARE(ReadFile(path), dangling ? QByteArray() : old);
            // The refused export did not create the link's target either.
            QVERIFY(!QFile::exists(named));
            QVERIFY(g.port_.sent().empty());
            QCOMPARE(g.resets, 0);
            QCOMPARE(g.prompts_.asked.size(), std::size_t(1));
        } else {
            // Exporting the single mode chosen writes 960 bytes.
            QCOMPARE(ReadFile(path).size(), 960);
            QCOMPARE(g.LastText(), QStringLiteral("控制器数据导出成功!"));
        }
    }

    // No names are scripted, so every dialog is cancelled. The four dialogs are noted in click
    // order, each prefixed "save:" or "open:".
    void cancelledDialogsDoNothing()
    {
        Groups g;
        for (const char* button : {"Command12", "Command11"})
            g.Click(g.settings, button);
        for (const char* button : {"Command4", "Command2"})
            g.Click(g.modeData, button);
        QCOMPARE(g.prompts_.fileDialogs,
                 (QStringList{"save:保存文件", "open:打开文件", "open:打开文件", "save:保存文件"}));
        QVERIFY(g.port_.sent().empty());
        QVERIFY(g.prompts_.asked.empty());
        QCOMPARE(g.resets, 0);
    }

    void mode3ExportedAndImportedIntoMode5()
    {
        Groups g;
        memory::Bytes& memory = g.port_.receiver().memory();
        // Each byte holds its address times five, truncated to Byte, so copied ranges can be told
        // apart from the ranges they land in.
        for (int a = 0; a < memory::Size; ++a)
            memory[a] = static_cast<Byte>(a * 5);
        const QString path = folder().filePath("mode3.bin");
        // The same path is given twice, so the import reads exactly what the export wrote.
        g.prompts_.fileNames = {path, path};
        g.ChooseMode(QStringLiteral("模式3"));
        g.Click(g.modeData, "Command2");
        g.ChooseMode(QStringLiteral("模式5"));
        g.Click(g.modeData, "Command4");

        QCOMPARE(g.prompts_.texts(), (QStringList{"控制器数据导出成功!", "控制器数据导入成功!"}));
        QCOMPARE(g.prompts_.asked.back().question.icon, MessageIcon::None);
        // Importing mode 3's file into mode 5 puts the 128 bytes at 320 at 576, and the 832 bytes
        // from 2752 at 4416.
        QVERIFY(std::equal(memory.begin() + 320, memory.begin() + 448, memory.begin() + 576));
        QVERIFY(std::equal(memory.begin() + 2752, memory.begin() + 3584, memory.begin() + 4416));
        // One reset per transfer, whether it is an export or an import.
        QCOMPARE(g.resets, 2);
        QCOMPARE(g.keyButtonsEnabled, 1);  // the import enables the key buttons, the export does not
    }

    void filesOfTheWrongLengthAreRefused()
    {
        Groups g;
        const QString path = folder().filePath("mode.bin");
        // 960 bytes is the length of a single mode's export. The settings export writes 128 bytes
        // and the all-modes file used below has 7938, so both imports refuse it.
        WriteFile(path, QByteArray(960, '\0'));
        g.prompts_.fileNames = {path, path};
        g.Click(g.settings, "Command11");
        g.Click(g.modeData, "Command4");  // "所有模式" is chosen

        QCOMPARE(g.prompts_.texts(), (QStringList{"您选择的文件不匹配！", "您选择的模式和文件不匹配！"}));
        QCOMPARE(g.prompts_.asked.front().question.icon, MessageIcon::None);
        QVERIFY(g.port_.sent().empty());
        QCOMPARE(g.resets, 0);
    }

    void aFileThatCannotBeCreatedIsToldAndNothingIsSent()
    {
        Groups g;
        // The folder in the path does not exist, so the file cannot be created. The message must
        // carry the path with native separators.
        const QString path = folder().filePath("no-such-folder/codes.bin");
        g.prompts_.fileNames = {path};
        g.Click(g.settings, "Command12");

        QCOMPARE(g.prompts_.asked.size(), std::size_t(1));
        QCOMPARE(g.prompts_.asked.front().question.icon, MessageIcon::Error);
        QVERIFY2(g.LastText().contains(QDir::toNativeSeparators(path)), qPrintable(g.LastText()));
        QVERIFY(g.port_.sent().empty());
        QVERIFY(g.keyStatus.isEmpty());
    }

    // A backup that cannot be saved leaves the old file alone and says why, naming it.
    void exportsThatCannotBeSavedAreTold_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << "full" << "磁盘空间不足";
        QTest::newRow("pipe of the same name") << "pipe" << "已有同名的设备、管道或套接字";
    }
    void exportsThatCannotBeSavedAreTold()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        if (target == "full")
            STARBRIDGE_IN_PRIVATE_MOUNTS();
        std::unique_ptr<test::SmallDisk> disk;
        const QString codes = folder().filePath("codes.bin"), modes = folder().filePath("modes.bin");
        const QByteArray oldCodes(128, 'c'), oldModes(7938, 'm');
        if (target == "full") {
            disk = std::make_unique<test::SmallDisk>(folder().path(), 64);
            if (!disk->mounted())
                QSKIP(qPrintable("cannot mount a small disk: " + disk->why()));
            WriteFile(codes, oldCodes);
            WriteFile(modes, oldModes);
            // The old backups are written before the disk is filled to nothing, so each export
            // must replace a file it cannot grow.
            QVERIFY(disk->FillLeaving(0));
        } else {
            // A pipe stands at each name, so both exports meet an existing entry that is not a
            // regular file.
            for (const QString& path : {codes, modes})
                QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        }
        Groups g;
        g.prompts_.fileNames = {codes, modes};
        g.prompts_.answers = {Answer::Yes, Answer::Yes};  // both files are there: overwrite
        g.Click(g.settings, "Command12");
        g.Click(g.modeData, "Command2");

        QCOMPARE(g.prompts_.texts().size(), 4);  // two overwrite questions, two messages
        // Entries 0 and 2 are the overwrite questions, and 1 and 3 are the error messages after
        // them, for codes and modes in that order.
        for (const std::size_t i : {1u, 3u}) {
            const QString& text = g.prompts_.asked[i].question.text;
            QCOMPARE(g.prompts_.asked[i].question.icon, MessageIcon::Error);
            QVERIFY2(text.contains(reason), qPrintable(text));
            QVERIFY2(text.contains(i == 1 ? codes : modes), qPrintable(text));
        }
        QVERIFY(g.keyStatus.isEmpty());
        if (target == "full") {
            QCOMPARE(ReadFile(codes), oldCodes);
            QCOMPARE(ReadFile(modes), oldModes);
            // Only the two old backups and the disk's filler remain, so a failed save leaves no
            // partly written file behind.
            QCOMPARE(QDir(folder().path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                     (QStringList{"codes.bin", "filler", "modes.bin"}));
        }
    }

    void clearingAsksFirst()
    {
        Groups g;
        // Both questions are answered No, so neither clear may send anything.
        g.prompts_.answers = {Answer::No, Answer::No};
        g.Click(g.settings, "Command20");
        g.Click(g.modeData, "Command6");
        QVERIFY(g.port_.sent().empty());
        QCOMPARE(g.prompts_.asked[0].question.text, QStringLiteral("是否清除所有按键设定？"));
        QCOMPARE(g.prompts_.asked[0].question.title, QStringLiteral("清空按键设定"));
        QCOMPARE(g.prompts_.asked[1].question.text, QStringLiteral("是否清除所选功能设定？"));
        QCOMPARE(g.prompts_.asked[1].question.title, QStringLiteral("清空功能设定"));
        // Enter alone answers 否: the receiver is never erased by a stray key.
        QCOMPARE(DefaultAnswer(g.prompts_.asked[0].question), Answer::No);
        QCOMPARE(DefaultAnswer(g.prompts_.asked[1].question), Answer::No);

        g.prompts_.answers = {Answer::Yes, Answer::Yes};
        g.Click(g.settings, "Command20");
        QCOMPARE(g.keyStatus, QStringLiteral("所有按键设定已清空！"));
        QCOMPARE(g.resets, 0);  // the key selection survives clearing the codes
        g.Click(g.modeData, "Command6");
        QCOMPARE(g.LastText(), QStringLiteral("数据清除成功!"));
        QCOMPARE(g.resets, 1);
        // The two clears together send 128 and 3968 commands.
        QCOMPARE(g.port_.sent().size(), std::size_t(128 + 3968));
    }

    // The window is painted while the transfer runs, so the strip is seen filling up.
    void stripFillsWhileTheTransferPaints()
    {
        Groups g;
        const QString path = folder().filePath("all.bin");
        // 7938 bytes suit the all-modes choice the mode group starts with.
        WriteFile(path, QByteArray(7938, '\x11'));
        g.prompts_.fileNames = {path};
        g.painting = &g.modeData.strip();
        // Starting at 22 shows that the import puts the strip out rather than adding to it.
        g.modeData.strip().showCells(22);
        g.Click(g.modeData, "Command4");

        QCOMPARE(g.litAtRepaint.front(), 0);  // put out and painted before the first command
        // The lit count only grows from one repaint to the next. Seeing 11 of the 22 shows a
        // repaint happened partway through.
        QVERIFY(std::is_sorted(g.litAtRepaint.begin(), g.litAtRepaint.end()));
        QVERIFY(std::find(g.litAtRepaint.begin(), g.litAtRepaint.end(), 11) != g.litAtRepaint.end());
        QCOMPARE(g.modeData.strip().litCells(), 22);
        // The busy cursor for the whole transfer, and only for it.
        QCOMPARE(g.busyRepaints, int(g.litAtRepaint.size()));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void oneOperationAtATime()
    {
        Groups g;
        g.prompts_.fileNames = {folder().filePath("codes")};
        // Calling the export while the guard is already running an operation must open no dialog.
        // The scripted name stays unused.
        g.guard_.Run([&g] { g.settings.exportSettings(); });
        QVERIFY(g.prompts_.fileDialogs.isEmpty());
    }

    void modeChoiceStartsWithAllModes()
    {
        Groups g;
        const QComboBox& choice = g.modeData.modeChoice();
        QCOMPARE(choice.currentText(), QStringLiteral("所有模式"));
        // "All modes" sits at index 0, followed by eight single modes, the last at index 8.
        QCOMPARE(choice.count(), 9);
        QCOMPARE(choice.itemText(8), QStringLiteral("模式8"));
    }

private:
    // This is valid only after init has created the holder, so it can be used inside test
    // functions but not in their _data functions.
    QTemporaryDir& folder() { return *folderHolder; }
    std::unique_ptr<QTemporaryDir> folderHolder;
};

QTEST_MAIN(TransferGroupsTest)
#include "tst_transfer_groups.moc"
