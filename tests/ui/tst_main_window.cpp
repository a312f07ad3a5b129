// The main window against the emulated receiver: what it shows, and the exact commands its
// buttons send.
#include <QtTest>

#include <QAccessible>
#include <QAccessibleActionInterface>

#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>

#include "functions/traffic.h"
#include "protocol/memory_map.h"
#include "window_fixture.h"

using namespace starbridge;
using namespace starbridge::test;

namespace {

// Formats each expected report with Line, in order, so a whole command sequence can be compared
// with Traffic(f.port) in one QCOMPARE.
QStringList Sends(std::initializer_list<Report> commands)
{
    QStringList lines;
    for (const Report& r : commands)
        lines << Line(r);
    return lines;
}

// Writes a key's learned pair straight into the emulated receiver's memory, bypassing the window.
// Index k is zero-based against the grid's numbering: the tests store at 4 and then read the
// result through 键5.
void StoreCode(memory::Bytes& memory, KeyIndex k, Byte customer, Byte data)
{
    memory[static_cast<std::size_t>(memory::CustomerCodeAddress(k))] = customer;
    memory[static_cast<std::size_t>(memory::DataCodeAddress(k))] = data;
}

// `label` drawn as a label of the same font, colours and size that shows its text as it is.
QImage PlainRendering(const QLabel& label)
{
    // The reference image copies everything but the text format: font, palette, background fill,
    // alignment and size. A match with the real label's grab therefore shows that its text was not
    // read as markup.
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    plain.setText(label.text());
    plain.setFont(label.font());
    plain.setPalette(label.palette());
    plain.setAutoFillBackground(label.autoFillBackground());
    plain.setAlignment(label.alignment());
    plain.resize(label.size());
    return plain.grab().toImage();
}

// Presses a widget the way a screen reader does rather than with a mouse event. It also checks
// that the name the accessibility layer reports is the widget's accessibleName.
void Press(QWidget& cell)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&cell);
    QVERIFY(accessible && accessible->actionInterface());
    QCOMPARE(accessible->text(QAccessible::Name), cell.accessibleName());
    // pressAction goes through the same action interface that assistive technology uses, so the
    // result should match a click on the cell.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

// Each slot builds its own WindowFixture, so no state passes between tests. Rows come from the
// matching _data slot.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Checks the state before any user action: the first remote chosen, the key grid hidden, no
    // key selected, only 模式1 ticked, and nothing sent to the receiver.
    void startsWithTheFirstRemoteAndNoKey()
    {
        WindowFixture f;
        QCOMPARE(f.window.windowTitle(), QStringLiteral("澄羽电脑遥控器 - 让娱乐变得更简单！"));
        QCOMPARE(f.Child<QComboBox>("Combo10").currentIndex(), 0);
        QVERIFY(f.Child("Frame11").isHidden());
        for (ModeIndex m = 0; m < ModeCount; ++m) {
            QCOMPARE(f.Description(m), QStringLiteral("无按键"));
            QCOMPARE(f.Child<QCheckBox>(QStringLiteral("Check1(%1)").arg(m)).isChecked(), m == 0);
            // Each mode's switch target defaults to the next mode and wraps: m=0 expects 模式2, and
            // the last mode, with (m+1)%ModeCount=0, expects 模式1.
            QCOMPARE(f.Child<QComboBox>(QStringLiteral("Combo4(%1)").arg(m)).currentText(),
                     QStringLiteral("模式%1").arg((m + 1) % ModeCount + 1));
        }
        QVERIFY(!f.Child<QCheckBox>("Check4").isChecked());
        QCOMPARE(f.Text("Label16"), QStringLiteral("无按键!"));
        QCOMPARE(f.Text("Labelp"), QStringLiteral("学习开机键！"));
        QVERIFY(f.port.sent().empty());
    }

    // Only the pair 255/255 counts as unlearned. A customer code of 255 with any other data code
    // is still shown as a learned code.
    void selectionShowsCodeAndEveryMode_data()
    {
        QTest::addColumn<int>("customer");
        QTest::addColumn<int>("data");
        QTest::addColumn<QString>("code");
        QTest::newRow("nothing learned") << 255 << 255 << "键5：未定义";
        QTest::newRow("learned") << 0 << 22 << "键5：客户码0，数据码22";
        QTest::newRow("customer 255 alone") << 255 << 7 << "键5：客户码255，数据码7";
    }
    void selectionShowsCodeAndEveryMode()
    {
        QFETCH(int, customer);
        QFETCH(int, data);
        QFETCH(QString, code);
        WindowFixture f;
        memory::Bytes& memory = f.port.receiver().memory();
        // Index 4 is the key the grid labels 5, which is why the test clicks GridKey(5) below.
        StoreCode(memory, 4, Byte(customer), Byte(data));
        // One function of each kind, mode by mode.
        const std::pair<Byte, Byte> entries[] = {{0x15, 0x04}, {0x01, 0x70}, {0x38, 0xB5}, {0x93, 0x05},
                                                 {0x99, 0x00}, {0x40, 3},    {0x24, 0x02}, {0xFF, 0xFF}};
        // Each mode's function entry is two bytes starting at FunctionEntryAddress. Mode m gets
        // entries[m], and the loop's expectations below pair it with shown[m].
        for (ModeIndex m = 0; m < ModeCount; ++m) {
            const auto at = static_cast<std::size_t>(memory::FunctionEntryAddress(4, m));
            memory[at] = entries[m].first;
            memory[at + 1] = entries[m].second;
        }
        // Mode 5's entry is {0x40, 3}. Its second byte is the length of the command text stored
        // here: three bytes, shown as "nop". The markup test below sets that byte to the stored
        // text's size in the same way.
        const std::size_t text = static_cast<std::size_t>(memory::CommandSlotAddress(4, 5));
        memory[text] = 17;  // n
        memory[text + 1] = 18;  // o
        memory[text + 2] = 19;  // p

        // Only the custom remote shows the numbered key grid (Frame11), so GridKey clicks need
        // this model first.
        f.ChooseModel(ui::CustomRemote);
        f.GridKey(5).click();
        QCOMPARE(f.Text("Label16"), code);
        const QStringList shown{"键盘:Ctl+Alt+a", "鼠标: 左键", "多媒体：下一首", "MCE媒体中心：快退",
                                "启动/停止 控制器", "命令:nop", "多媒体：休眠", "未定义"};
        for (ModeIndex m = 0; m < ModeCount; ++m)
            QCOMPARE(f.Description(m), shown[m]);
        // The selected key's grid button is disabled as the selection mark rather than
        // highlighted.
        QVERIFY(!f.GridKey(5).isEnabled());
        QVERIFY(f.window.selection().keyselected);

        // Another key moves the mark; the first key's button is free again.
        f.GridKey(12).click();
        QVERIFY(f.GridKey(5).isEnabled());
        QVERIFY(!f.GridKey(12).isEnabled());
    }

    // Switching to another remote and back must not lose the selected key, its disabled button, or
    // the status text.
    void modelSelectionKeepsTheSelection()
    {
        WindowFixture f;
        f.ChooseModel(ui::CustomRemote);
        f.GridKey(7).click();
        const QString shown = f.Text("Label16");
        f.ChooseModel(ui::Remote2);
        QVERIFY(f.Child("Frame11").isHidden());
        f.ChooseModel(ui::CustomRemote);
        QVERIFY(!f.Child("Frame11").isHidden());
        QVERIFY(!f.GridKey(7).isEnabled());
        QCOMPARE(f.Text("Label16"), shown);
        QCOMPARE(f.window.selection().keyno, 7);
    }

    void learningStoresANewCode()
    {
        WindowFixture f;
        f.ChooseModel(ui::CustomRemote);
        f.GridKey(5).click();
        f.port.clearSent();
        // The emulated receiver will answer the next key-await exchange with customer 0, data 22
        // and flag 0x55. The refusal rows below call 0x55 the full format.
        f.port.setNextPress({0, 22, 0x55});
        f.Button("Command8").click();

        QCOMPARE(f.Text("Label16"), QStringLiteral("按键5成功：客户码0，数据码22"));
        for (ModeIndex m = 0; m < ModeCount; ++m)
            QCOMPARE(f.Description(m), QStringLiteral("无按键"));
        // A successful learn ends the selection: the mark is cleared, button 5 is enabled again,
        // and every description falls back to 无按键.
        QVERIFY(!f.window.selection().keyselected);
        QVERIFY(f.GridKey(5).isEnabled());
        const auto& memory = f.port.receiver().memory();
        QCOMPARE(memory[4], Byte(0));
        QCOMPARE(memory[8005], Byte(22));

        const QStringList traffic = Traffic(f.port);
        // The exchange waits for a key press. Its address bytes 0,4 are key index 4's
        // customer-code address.
        QCOMPARE(traffic.first(), Line({5, 0xFC, 0, 4, 0, 4, 0, 0}, Via::ExchangeAwaitingKey));
        // The expected traffic is 1 await exchange, 128 0xFE reports and 2 0xFF writes, 131 lines
        // in all. Only the first two reads and the two writes are pinned.
        QCOMPARE(traffic.size(), 1 + 128 + 2);
        QCOMPARE(traffic.mid(1, 2), Sends({{5, 0xFE, 0, 0, 0, 0, 1, 0}, {5, 0xFE, 31, 65, 31, 65, 1, 0}}));
        // Address bytes are high then low. 0,4 is byte 4, and 31,69 is 31×256+69 = 8005, matching
        // the memory checks above. The second write carries the data code 22.
        QCOMPARE(traffic.mid(129), Sends({{5, 0xFF, 0, 4, 0, 0, 1, 0}, {5, 0xFF, 31, 69, 22, 0, 1, 0}}));
        QVERIFY(f.prompts.asked.empty());
    }

    // A capture is refused when it matches a stored pair, the selected key's own pair included. In
    // the short format (flag 0x00), 0x85 matches a stored 0x05; with flag 0x55 it does not.
    void learningRefusesACodeInUse_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("slotCustomer");
        QTest::addColumn<int>("slotData");
        QTest::addColumn<int>("pressCustomer");
        QTest::addColumn<int>("pressData");
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same code elsewhere") << 40 << 5 << 22 << 5 << 22 << 0x55 << true;
        QTest::newRow("the key's own code") << 4 << 5 << 22 << 5 << 22 << 0x55 << true;
        QTest::newRow("top bit, short format") << 40 << 0x05 << 22 << 0x85 << 22 << 0x00 << true;
        QTest::newRow("top bit, full format") << 40 << 0x05 << 22 << 0x85 << 22 << 0x55 << false;
        QTest::newRow("other data code") << 40 << 5 << 23 << 5 << 22 << 0x55 << false;
        // A slot without a code holds 255/255: such a capture matches every free slot.
        QTest::newRow("255/255 while a slot is free") << 40 << 1 << 1 << 255 << 255 << 0x55 << true;
    }
    // Each row stores one pair at `slot`, learns key 5 with the given capture, and checks writes,
    // prompt and status together.
    void learningRefusesACodeInUse()
    {
        QFETCH(int, slot);
        QFETCH(int, slotCustomer);
        QFETCH(int, slotData);
        QFETCH(int, pressCustomer);
        QFETCH(int, pressData);
        QFETCH(int, flag);
        QFETCH(bool, refused);
        WindowFixture f;
        StoreCode(f.port.receiver().memory(), slot, Byte(slotCustomer), Byte(slotData));
        f.ChooseModel(ui::CustomRemote);
        f.GridKey(5).click();
        f.port.clearSent();
        f.port.setNextPress({Byte(pressCustomer), Byte(pressData), Byte(flag)});
        f.Button("Command8").click();

        // Writes are counted by their second byte, 0xFF. An accepted learn writes twice (customer
        // and data code) and a refused one never writes.
        const int writes = static_cast<int>(std::count_if(f.port.sent().begin(), f.port.sent().end(),
                                                          [](const SentCommand& c) { return c.bytes[1] == 0xFF; }));
        QCOMPARE(writes, refused ? 0 : 2);
        QCOMPARE(f.prompts.texts(), refused ? QStringList{"此按键码已被使用！"} : QStringList{});
        QCOMPARE(f.Text("Label16"), refused ? QStringLiteral("未选择按键！")
                                            : QStringLiteral("按键5成功：客户码%1，数据码%2").arg(pressCustomer).arg(pressData));
        // The selection is cleared whether the code was refused or stored.
        QVERIFY(!f.window.selection().keyselected);
    }

    void clearingForgetsTheCode()
    {
        WindowFixture f;
        // Index 8 is grid key 9, the key clicked next.
        StoreCode(f.port.receiver().memory(), 8, 3, 4);
        f.ChooseModel(ui::CustomRemote);
        f.GridKey(9).click();
        f.port.clearSent();
        f.Button("Command9").click();
        // Clearing writes 0xFF to both codes: 0,8 is the customer byte of index 8, and 31,73 =
        // 8009 is its data byte. That leaves 255/255, shown as 未定义 after reselecting.
        QCOMPARE(Traffic(f.port), Sends({{5, 0xFF, 0, 8, 0xFF, 0, 1, 0}, {5, 0xFF, 31, 73, 0xFF, 0, 1, 0}}));
        QCOMPARE(f.Text("Label16"), QStringLiteral("未选择按键！"));
        f.GridKey(9).click();
        QCOMPARE(f.Text("Label16"), QStringLiteral("键9：未定义"));
    }

    void powerKeyNeedsNoSelection()
    {
        WindowFixture f;
        f.ChooseModel(ui::CustomRemote);
        f.port.setNextPress({12, 34, 0x55});
        f.Button("Command3").click();
        // The power key uses address 0 in the await and then a single write at 31,129 = 8065 that
        // carries both captured bytes, 12 and 34.
        QCOMPARE(Traffic(f.port), QStringList({Line({5, 0xFC, 0, 0, 0, 0, 0, 0}, Via::ExchangeAwaitingKey),
                                               Line({5, 0xFF, 31, 129, 12, 34, 0, 0})}));
        QCOMPARE(f.Text("Labelp"), QStringLiteral("开机键设定成功！"));
        // The second value byte lands one address further on, at 8066.
        QCOMPARE(f.port.receiver().memory()[8066], Byte(34));
    }

    // Learning stops at the question; clearing and the mode switch reset the window after it.
    void withoutAKeyTheButtonsAsk_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("status");
        QTest::newRow("learn") << "Command8" << "无按键!";
        QTest::newRow("clear") << "Command9" << "未选择按键！";
        QTest::newRow("mode switch") << "Command5" << "未选择按键！";
    }
    // The prompt is answered with Retry. Even so no command is sent, and each button leaves its
    // own status text: learning keeps 无按键!, while clear and mode switch set 未选择按键！.
    void withoutAKeyTheButtonsAsk()
    {
        QFETCH(QString, button);
        QFETCH(QString, status);
        WindowFixture f;
        f.ChooseModel(ui::CustomRemote);
        f.prompts.answers = {ui::Answer::Retry};
        f.Button(button).click();
        QCOMPARE(f.prompts.asked.size(), std::size_t(1));
        const ui::Question& asked = f.prompts.asked.front().question;
        QCOMPARE(asked.text, QStringLiteral("您没有选择按键！"));
        QCOMPARE(asked.title, QStringLiteral("请选择按键！"));
        QCOMPARE(asked.icon, ui::MessageIcon::Question);
        QCOMPARE(asked.buttons, ui::Buttons::CancelRetryContinue);
        QVERIFY(f.port.sent().empty());
        QCOMPARE(f.Text("Label16"), status);
    }

    void modeSwitchWithTheDefaultTargets()
    {
        WindowFixture f;
        f.ChooseModel(ui::CustomRemote);
        f.GridKey(3).click();
        f.port.clearSent();
        f.Button("Command5").click();
        // The first write goes to 0x44. The rest carry the default zero-based targets two per
        // write, with the address rising by 2: modes 0–7 switch to 1,2,…,7,0.
        QCOMPARE(Traffic(f.port), Sends({{5, 0xFF, 0x00, 0x44, 0x50, 0, 0, 0},
                                         {5, 0xFF, 0x04, 0x5A, 1, 2, 0, 0},
                                         {5, 0xFF, 0x04, 0x5C, 3, 4, 0, 0},
                                         {5, 0xFF, 0x04, 0x5E, 5, 6, 0, 0},
                                         {5, 0xFF, 0x04, 0x60, 7, 0, 0, 0}}));
        QCOMPARE(f.Text("Label16"), QStringLiteral("未选择按键！"));
        // Reselecting the key reads the switch back as a description, for example mode 0 as
        // 从模式1到模式2.
        f.GridKey(3).click();
        for (ModeIndex m = 0; m < ModeCount; ++m)
            QCOMPARE(f.Description(m), QStringLiteral("从模式%1到模式%2").arg(m + 1).arg((m + 1) % ModeCount + 1));
    }

    // A cell is pressed as a screen reader presses it: through its accessible name.
    void panelCellsSelectTheirKeys_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("key");
        QTest::newRow("panel 1, first cell") << int(ui::Remote1) << "Picture4" << "Picture3(100)" << 1;
        QTest::newRow("panel 2, last cell") << int(ui::Remote2) << "Picture1" << "Picture2(150)" << 51;
        QTest::newRow("panel 3, cell 0") << int(ui::Remote3) << "Picture6" << "Picture5(0)" << 1;
        // Cells do not map to keys by a fixed offset. On panel 4, cell 22 selects key 64 while
        // cell 23 selects key 24.
        QTest::newRow("panel 4, cell 22") << int(ui::Rc26Remote) << "Picture7" << "Picture8(22)" << 64;
        QTest::newRow("panel 4, cell 23") << int(ui::Rc26Remote) << "Picture7" << "Picture8(23)" << 24;
    }
    void panelCellsSelectTheirKeys()
    {
        QFETCH(int, model);
        QFETCH(QString, panel);
        QFETCH(QString, cell);
        QFETCH(int, key);
        WindowFixture f;
        f.window.show();  // only a cell on screen can be pressed
        f.ChooseModel(model);
        // Exactly one area of the remote column is shown.
        for (const char* area : {"Picture4", "Picture1", "Picture6", "Frame11", "Picture7"})
            QCOMPARE(f.Child(area).isHidden(), area != panel);
        Press(f.Child(cell));
        QCOMPARE(f.window.selection().keyno, key);
        // The grid is hidden, yet its button marks the key.
        QVERIFY(!f.GridKey(key).isEnabled());
        QCOMPARE(f.Text("Label16"), QStringLiteral("键%1：未定义").arg(key));
    }

    // A click marks its cell by its own panel's rule (the rules themselves: tst_remote_panel);
    // Initialization brings every panel back to rest, also one another remote has replaced, which
    // makes its cells again when it is shown.
    void initializationResetsEveryPanel()
    {
        // The window is shown so the accessible press reaches on-screen cells.
        WindowFixture f;
        f.window.show();
        f.ChooseModel(ui::Remote3);
        Press(f.Child("Picture5(7)"));
        // Panel 3 marks the chosen cell with a border; panel 4 hides it.
        QVERIFY(f.Child("Picture5(7)").property("bordered").toBool());
        f.ChooseModel(ui::Rc26Remote);
        Press(f.Child("Picture8(0)"));
        QVERIFY(f.Child("Picture8(0)").isHidden());
        // Initialization shows panel 4's chosen cell again, but cells 24 and 25 stay hidden at
        // rest.
        f.window.Initialization();
        QVERIFY(!f.Child("Picture8(0)").isHidden());
        for (const char* cell : {"Picture8(24)", "Picture8(25)"})
            QVERIFY(f.Child(cell).isHidden());
        f.ChooseModel(ui::Remote3);
        // Panel 3 was not on screen during Initialization, yet its border is gone when it is shown
        // again.
        QVERIFY(!f.Child("Picture5(7)").property("bordered").toBool());
    }

    // A run command is shown as the receiver holds it, never read as markup.
    void receiverTextIsShownAsItIs_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("<a>") << QByteArray("\xB6\x04\xB7") << "命令:<a>";
        QTest::newRow("<b>x") << QByteArray("\xB6\x05\xB7\x1B") << "命令:<b>x";
        QTest::newRow("&lt;") << QByteArray("\xA4\x0F\x17\x33") << "命令:&lt;";
    }
    void receiverTextIsShownAsItIs()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        WindowFixture f;
        memory::Bytes& memory = f.port.receiver().memory();
        const auto entry = static_cast<std::size_t>(memory::FunctionEntryAddress(4, 2));
        memory[entry] = 0x40;
        // 0x40 marks a run command, and the next byte is the stored text's length in bytes.
        memory[entry + 1] = Byte(stored.size());
        const auto slot = static_cast<std::size_t>(memory::CommandSlotAddress(4, 2));
        for (qsizetype i = 0; i < stored.size(); ++i)
            memory[slot + std::size_t(i)] = Byte(stored[i]);
        f.ChooseModel(ui::CustomRemote);
        f.GridKey(5).click();

        auto& description = f.Child<QLabel>(QStringLiteral("Label9(2)"));
        QCOMPARE(description.text(), shown);
        // A pixel match with the plain-text reference shows the text was drawn literally, not as
        // rich text.
        QCOMPARE(description.grab().toImage(), PlainRendering(description));
        // Every label of the window shows its text so, the status lines included.
        for (const QLabel* label : f.window.findChildren<QLabel*>())
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName() + label->text()));
    }

    // Each label stands at the top of its row, level with the row's list.
    void modeSwitchLabelsStandBesideTheirLists()
    {
        WindowFixture f;
        auto& group = f.Child<QGroupBox>(QStringLiteral("Frame12"));
        for (ModeIndex m = 0; m < ModeCount; ++m) {
            const QString text = QStringLiteral("从模式%1切换到").arg(m + 1);
            const QLabel* label = nullptr;
            for (const QLabel* each : group.findChildren<QLabel*>())
                if (each->text() == text)
                    label = each;
            QVERIFY2(label, qPrintable(text));
            const QRect list = f.Child<QComboBox>(QStringLiteral("Combo4(%1)").arg(m)).geometry();
            // Row m sits 360 units below the previous row. For example, m=1 puts label and list at
            // Px(720).
            QCOMPARE(label->geometry().topLeft(), QPoint(ui::Px(240), ui::Px(360 + 360 * m)));
            QCOMPARE(list.top(), ui::Px(360 + 360 * m));
            QVERIFY(label->width() >= ui::Px(1400));
            QVERIFY(label->alignment() & Qt::AlignVCenter);
            // Centres within one pixel keep each label visually level with its list.
            QVERIFY(qAbs(label->geometry().center().y() - list.center().y()) <= 1);
            QVERIFY(label->fontMetrics().height() <= label->height());
        }
    }

    // A screen reader names each group by its caption, also the settings group inside the key grid's.
    void groupsAreNamedByTheirCaptions_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("caption");
        QTest::newRow("settings files") << "FRAME2" << "整体设定";
        QTest::newRow("key grid") << "Frame11" << "遥控器";
        QTest::newRow("descriptions") << "Frame7" << "已设定功能";
        QTest::newRow("mode switch") << "Frame12" << "模式切换";
        QTest::newRow("mode data") << "Frame1(0)" << "导入导出";
    }
    // Each group box's accessible name must equal its visible title, including the nested
    // mode-data group.
    void groupsAreNamedByTheirCaptions()
    {
        QFETCH(QString, group);
        QFETCH(QString, caption);
        WindowFixture f;
        f.window.show();
        f.ChooseModel(ui::CustomRemote);
        auto& box = f.Child<QGroupBox>(group);
        QCOMPARE(box.title(), caption);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), caption);
    }

    // At its default size the window shows the whole fixed layout with nothing to scroll; a
    // smaller window scrolls to every control.
    void layoutScrollsOnlyInASmallerWindow()
    {
        WindowFixture f;
        QCOMPARE(f.window.size(), ui::Form1::LayoutSize());
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        auto& scrolling = *f.window.findChild<QScrollArea*>();
        QVERIFY(!scrolling.horizontalScrollBar()->isVisible());
        QVERIFY(!scrolling.verticalScrollBar()->isVisible());
        // At the default size the viewport exactly fits the layout, so neither scroll bar is
        // needed.
        QCOMPARE(scrolling.viewport()->size(), ui::Form1::LayoutSize());

        // At 700×500, smaller than the layout, both scroll bars must appear. QTRY_VERIFY keeps
        // processing events until they do.
        f.window.resize(700, 500);
        QTRY_VERIFY(scrolling.verticalScrollBar()->isVisible());
        QVERIFY(scrolling.horizontalScrollBar()->isVisible());
        QCOMPARE(scrolling.widget()->size(), ui::Form1::LayoutSize());  // nothing inside moves
        QWidget& last = f.Child(QStringLiteral("Command6"));  // 清空控制器, far right
        scrolling.ensureWidgetVisible(&last);
        const QRect shown(last.mapTo(scrolling.viewport(), QPoint(0, 0)), last.size());
        QVERIFY(scrolling.viewport()->rect().contains(shown));
        QWidget& bottom = f.Child(QStringLiteral("Combo4(7)"));
        scrolling.ensureWidgetVisible(&bottom);
        QVERIFY(scrolling.viewport()->rect().contains(QRect(bottom.mapTo(scrolling.viewport(), QPoint(0, 0)), bottom.size())));

        // Going through the controls with Tab brings each into view; the scroll area itself is no stop.
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.Child(QStringLiteral("Combo10")).setFocus();
        // Forty Tab presses from Combo10 must each land on a real control inside the viewport,
        // never on the scroll area itself.
        for (int step = 0; step < 40; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused && focused != &scrolling);
            const QRect place(focused->mapTo(scrolling.viewport(), QPoint(0, 0)), focused->size());
            QVERIFY2(scrolling.viewport()->rect().intersects(place), qPrintable(focused->objectName()));
        }
    }

    void allModesTicksAndClearsEveryMode()
    {
        WindowFixture f;
        auto& all = f.Child<QCheckBox>("Check4");
        // Ticking 全模式 ticks every mode.
        all.click();
        for (ModeIndex m = 0; m < ModeCount; ++m)
            QVERIFY(f.Child<QCheckBox>(QStringLiteral("Check1(%1)").arg(m)).isChecked());
        // Unticking a single mode leaves 全模式 ticked.
        f.Child<QCheckBox>("Check1(2)").click();
        QVERIFY(all.isChecked());
        // A second click on 全模式 unticks it and every mode, including 模式1, which starts ticked.
        all.click();  // clears "全模式" and every mode, 模式1 included
        for (ModeIndex m = 0; m < ModeCount; ++m)
            QVERIFY(!f.Child<QCheckBox>(QStringLiteral("Check1(%1)").arg(m)).isChecked());
    }
};

// QTEST_MAIN creates the application and runs every private slot in order, each _data slot feeding
// its test.
QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
