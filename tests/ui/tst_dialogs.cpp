// The "功能设定" buttons and their six dialogs, driven as a user would, against the emulated
// receiver: what each dialog offers, what its OK sends, and what Cancel and the close box leave.
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <functional>

#include "functions/describe.h"
#include "functions/expected_vocabulary.h"
#include "functions/traffic.h"
#include "protocol/requests.h"
#include "support/scripted_prompts.h"
#include "ui/application_icon.h"
#include "ui/chinese_desktop.h"
#include "ui/function_buttons.h"
#include "ui/dialog_driver.h"
#include "ui/window_fixture.h"

using namespace starbridge;
using namespace starbridge::test;
using ui::ModeSelection;

// Lets the test data columns of ok_data and mainWindowAfterOk carry a dialog action as a value;
// the next line does the same for the mode selection, so QFETCH can hand both back.
Q_DECLARE_METATYPE(Choose)
Q_DECLARE_METATYPE(ModeSelection)

namespace {

// Expected entry address of key index k in mode index m: each mode's table starts 128 apart and
// gives each key two bytes. For key index 2 in mode 1, 64 + 128·1 + 2·2 = 196.
int EntryAddress(int k, int m) { return 64 + 128 * m + 2 * k; }
// Expected address of key index k's text slot in mode m: 832 per mode, 13 per key, one address per
// character. Key 2 in mode 2 (k = 1, m = 1) gives 1088 + 832 + 13 = 1933, the first write of the
// run-command row in ok_data.
int SlotAddress(int k, int m) { return 1088 + 832 * m + 13 * k; }

// Builds a selection from zero-based mode indices. The braces value-initialise it, so every mode
// not listed stays unticked, and Modes({}) ticks none.
ModeSelection Modes(std::initializer_list<int> selected)
{
    // Value-initialised, so all modes start unticked.
    ModeSelection modes{};
    for (const int m : selected)
        modes[std::size_t(m)] = true;
    return modes;
}

// The main window as the group sees it: a plain widget, and stand-ins for what the group asks.
struct Window : ui::WindowContext {
    EmulatedPort port_;
    ScriptedPrompts prompts_;
    // Members are built in declaration order: ending needs prompts_ and guard_ needs ending, so
    // moving these lines above what they use would hand them unbuilt objects.
    ui::ProgramEnding ending{prompts_, [](int) {}};
    ui::OperationGuard guard_{ending};
    ui::KeySelectionState selection;
    // Mode 1 only unless a test replaces it before Select.
    ModeSelection modes = Modes({0});
    // Counts calls to Initialization, the reset that the tests expect once after OK and never
    // after Cancel, the close box or a refused prompt.
    int initializations = 0;
    QWidget main;
    // Declared last because FunctionButtons takes the context and the main widget, which must
    // already be built.
    ui::FunctionButtons buttons{*this, &main, &main};

    CommandPort& port() override { return port_; }
    ui::Prompts& prompts() override { return prompts_; }
    ui::OperationGuard& guard() override { return guard_; }
    bool hasSelection() const override { return selection.keyselected; }
    KeyIndex selectedKey() const override { return selection.keyindex; }
    ModeSelection selectedModes() const override { return modes; }
    // Stands in for the window's reset: records it, drops the selection and resets the emulated
    // port's command buffer, as after a real OK.
    void Initialization() override
    {
        ++initializations;
        selection.keyno = 0;
        selection.keyselected = false;
        request::ResetCommandBuffer(port_.commandReport());
    }
    // The rest of the context does nothing here, so only the port, the prompts and the selection
    // are observable.
    void PumpEvents() override {}
    void setKeyStatus(const QString&) override {}
    void enableAllKeyButtons() override {}

    Window()
    {
        main.setWindowIcon(ui::ApplicationIcon());
        main.setGeometry(0, 0, 300, 200);  // away from the screen's centre
        main.show();
    }

    // Takes the one-based key number and stores the zero-based index beside it: Select(12) gives
    // keyno 12 and keyindex 11, marked selected.
    void Select(int keyno)
    {
        selection = {keyno, keyno - 1, true};
        // The key display's reads, so the command buffer holds what a real selection leaves.
        for (ModeIndex m = 0; m < ModeCount; ++m)
            functions::DescribeFunction(port_, keyno - 1, m);
        // The display's reads are forgotten, so sent() and Traffic show only what the dialog
        // itself writes.
        port_.clearSent();
    }

    // Looks the button up by object name inside the group; gives null when the name is absent,
    // which group() reports by name.
    QPushButton* button(const QString& name) { return buttons.findChild<QPushButton*>(name); }
};

// Opens the group's named button through the shared driver, so a dialog left open is rejected when
// the action returns.
bool Drive(Window& window, const QString& button, const Choose& inside)
{
    return test::Drive(*window.button(button), inside);
}


// The list's item texts in their order, for whole-list comparisons.
QStringList Items(const QComboBox& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

// Names of the table entries marked offered, in table order: the items a list dialog is expected
// to show.
template <class Item, std::size_t N>
QStringList OfferedNames(const Item (&items)[N])
{
    QStringList names;
    for (const Item& item : items)
        if (item.offered)
            names << QString::fromUtf8(item.name);
    return names;
}

// A change of choice in each dialog, away from what it opens with.
void ChangeChoice(QDialog& dialog)
{
    // Chooses what to change by object name, which dialogFrame checks is Form2 to Form7 for the
    // six buttons. An unknown name changes nothing.
    const QString name = dialog.objectName();
    if (name == "Form2") {
        Find<QComboBox>(dialog, "Combo1(0)")->setCurrentText("F5");
        Find<QCheckBox>(dialog, "Check2(3)")->setChecked(true);
    } else if (name == "Form3") {
        Find<QRadioButton>(dialog, "Option2(10)")->setChecked(true);
    } else if (name == "Form4") {
        Find<QComboBox>(dialog, "Combo3")->setCurrentText("静音");
    } else if (name == "Form5") {
        Find<QComboBox>(dialog, "Combo2")->setCurrentText("指南");
    } else if (name == "Form6") {
        Find<QLineEdit>(dialog, "Text1")->setText("notepad");
    }
    // Form7 has nothing to choose.
}

// One row per function button, named by its caption, for tests that only need the button.
void AddButtonRows()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("标准键盘") << "Command17";
    QTest::newRow("标准鼠标动作") << "Command16";
    QTest::newRow("多媒体键与系统控制键") << "Command15";
    QTest::newRow("MCE媒体中心") << "Command7";
    QTest::newRow("运行命令") << "Command13";
    QTest::newRow("启动/停止 设备") << "Command14";
}

}  // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void group()
    {
        Window window;
        // The group's caption and its background colour, the same colour dialogFrame expects for
        // each dialog.
        QCOMPARE(window.buttons.title(), QString("功能设定"));
        QCOMPARE(window.buttons.palette().color(QPalette::Window), QColor(135, 176, 255));
        const QList<std::pair<QString, QString>> expected{
            {"Command17", "标准键盘"}, {"Command16", "标准鼠标动作"}, {"Command15", "多媒体键与系统控制键"},
            {"Command7", "MCE媒体中心"}, {"Command13", "运行命令"}, {"Command14", "启动/停止 设备"}};
        // Buttons stand 480 twips apart from 360 down, each 2775 by 375. The third, Command15,
        // starts at 360 + 2·480 = 1320.
        int top = 360;
        for (const auto& [name, caption] : expected) {
            QPushButton* button = window.button(name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->text(), caption);
            QCOMPARE(button->geometry(), ui::PxRect(480, top, 2775, 375));
            top += 480;
        }
    }

    void noKeySelected_data() { AddButtonRows(); }

    // The plain box, not learning's three-button one; no dialog, nothing sent.
    void noKeySelected()
    {
        QFETCH(QString, button);
        Window window;
        // No key is selected, so clicking opens no dialog and Drive returns false; the empty
        // action never runs.
        QVERIFY(!Drive(window, button, [](QDialog&) {}));
        // Exactly one question: the plain box with only OK, no icon and no title.
        QCOMPARE(window.prompts_.asked.size(), std::size_t(1));
        const ui::Question& asked = window.prompts_.asked.front().question;
        QCOMPARE(asked.text, QString("您没有选择按键！"));
        QCOMPARE(asked.icon, ui::MessageIcon::None);
        QCOMPARE(asked.buttons, ui::Buttons::Ok);
        QVERIFY(asked.title.isEmpty());
        QVERIFY(window.port_.sent().empty());
        // Refusing for lack of a key neither resets the window nor disables it.
        QCOMPARE(window.initializations, 0);
        QVERIFY(window.main.isEnabled());
    }

    void dialogFrame_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("twips");
        QTest::newRow("标准键盘") << "Command17" << "Form2" << "标准键盘" << QSize(3855, 3090);
        QTest::newRow("标准鼠标动作") << "Command16" << "Form3" << "鼠标" << QSize(3690, 4680);
        QTest::newRow("多媒体键与系统控制键") << "Command15" << "Form4" << "多媒体键盘" << QSize(3435, 1980);
        QTest::newRow("MCE媒体中心") << "Command7" << "Form5" << "MCE媒体中心" << QSize(3345, 1920);
        QTest::newRow("运行命令") << "Command13" << "Form6" << "命令" << QSize(3645, 1905);
        QTest::newRow("启动/停止 设备") << "Command14" << "Form7" << "启动/停止" << QSize(3270, 1455);
    }

    // What every dialog shares, and the main window disabled while it is open.
    void dialogFrame()
    {
        QFETCH(QString, button);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QSize, twips);
        Window window;
        window.Select(12);
        // Every check runs inside the dialog's own event loop while it is modal; afterwards Drive
        // rejects it.
        const bool opened = Drive(window, button, [&](QDialog& dialog) {
            QCOMPARE(dialog.objectName(), form);
            QCOMPARE(dialog.windowTitle(), caption);
            QVERIFY(!window.main.isEnabled());
            QVERIFY(dialog.isEnabled());
            QVERIFY(dialog.isModal());
            // The size is given in twips and converted by Px; equal least and largest sizes mean
            // it cannot be resized.
            QCOMPARE(dialog.size(), QSize(ui::Px(twips.width()), ui::Px(twips.height())));
            QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
            QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
            QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
            QCOMPARE(dialog.palette().color(QPalette::Window), QColor(135, 176, 255));
            // Same cache key: the dialog shows the very icon of its parent window.
            QCOMPARE(dialog.windowIcon().cacheKey(), window.main.windowIcon().cacheKey());
            QCOMPARE(dialog.font(), ui::WindowFont());
            // Centred on the screen's free area within 4 pixels, since the frame's size is only
            // exact once shown.
            const QPoint centre = dialog.screen()->availableGeometry().center();
            // On the screen, not over the main window; the frame's width is only known once shown.
            QVERIFY(qAbs(dialog.frameGeometry().center().x() - centre.x()) <= 4);
            QVERIFY(qAbs(dialog.frameGeometry().center().y() - centre.y()) <= 4);
            QCOMPARE(Find<QPushButton>(dialog, "Command1")->text(), QString("确定"));
            QCOMPARE(Find<QPushButton>(dialog, "Command2")->text(), QString("取消"));
        });
        // The dialog opened, and once closed the main window is enabled again.
        QVERIFY(opened);
        QVERIFY(window.main.isEnabled());
    }

    void keyboardDialog()
    {
        Window window;
        window.Select(1);
        QVERIFY(Drive(window, "Command17", [](QDialog& dialog) {
            QComboBox* keys = Find<QComboBox>(dialog, "Combo1(0)");
            QVERIFY(!keys->isEditable());
            QCOMPARE(keys->parentWidget(), Find<QGroupBox>(dialog, "Frame3"));
            QCOMPARE(Find<QGroupBox>(dialog, "Frame3")->title(), QString("标准键盘"));
            QStringList expected;
            for (const functions::expected::Key& key : functions::expected::KeyboardList())
                expected << key.name;
            QCOMPARE(Items(*keys), expected);
            // The list opens on its first item, the keyboard list's first name.
            QCOMPARE(keys->currentIndex(), 0);
            const QStringList captions{"Ctrl", "Shift", "Alt", "Windows"};
            for (int i = 0; i < 4; ++i) {
                QCheckBox* box = Find<QCheckBox>(dialog, QString("Check2(%1)").arg(i));
                QCOMPARE(box->text(), captions[i]);
                QVERIFY(!box->isChecked());
                // Ctrl sits in the frame with the list, the others beside it.
                QCOMPARE(box->parentWidget() == keys->parentWidget(), i == 0);
            }
        }));
    }

    void mouseDialog()
    {
        Window window;
        window.Select(1);
        QVERIFY(Drive(window, "Command16", [](QDialog& dialog) {
            QCOMPARE(Find<QGroupBox>(dialog, "Frame6")->title(), QString("标准鼠标"));
            QCOMPARE(Find<QLabel>(dialog, "Label1")->text(), QString("鼠标按键"));
            QCOMPARE(Find<QLabel>(dialog, "Label2")->text(), QString("鼠标移动"));
            QCOMPARE(Find<QLabel>(dialog, "Label3")->text(), QString("鼠标滚轮"));
            // Each option is named by its item index; only index 1 starts ticked.
            for (const functions::expected::MouseItem& item : functions::expected::Mouse) {
                QRadioButton* option = Find<QRadioButton>(dialog, QString("Option2(%1)").arg(item.index));
                QCOMPARE(option->text(), QString::fromUtf8(item.caption));
                QCOMPARE(option->isChecked(), item.index == 1);  // 左键
            }
            // One group: choosing another option clears 左键.
            Find<QRadioButton>(dialog, "Option2(12)")->setChecked(true);
            QVERIFY(!Find<QRadioButton>(dialog, "Option2(1)")->isChecked());
        }));
    }

    void listDialogs_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("frameCaption");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("多媒体") << "Command15" << "Frame5" << "多媒体和系统控制键盘" << "Combo3"
                               << OfferedNames(functions::expected::Multimedia);
        QTest::newRow("MCE") << "Command7" << "Frame4" << "MCE媒体中心" << "Combo2"
                             << OfferedNames(functions::expected::MediaCenter);
    }

    void listDialogs()
    {
        QFETCH(QString, button);
        QFETCH(QString, frame);
        QFETCH(QString, frameCaption);
        QFETCH(QString, list);
        QFETCH(QStringList, items);
        Window window;
        window.Select(1);
        QVERIFY(Drive(window, button, [&](QDialog& dialog) {
            QCOMPARE(Find<QGroupBox>(dialog, frame)->title(), frameCaption);
            QComboBox* combo = Find<QComboBox>(dialog, list);
            // The list sits directly inside the named frame.
            QCOMPARE(combo->parentWidget()->objectName(), frame);
            QVERIFY(!combo->isEditable());
            QCOMPARE(Items(*combo), items);
            QCOMPARE(combo->currentIndex(), 0);
        }));
    }

    void textDialogs()
    {
        Window window;
        window.Select(1);
        QVERIFY(Drive(window, "Command13", [](QDialog& dialog) {
            QCOMPARE(Find<QLabel>(dialog, "Label1")->text(), QString("请输入字符（长度不超过13个字符）"));
            QLineEdit* text = Find<QLineEdit>(dialog, "Text1");
            QVERIFY(text->text().isEmpty());
            // The text field starts empty and holds the focus.
            QCOMPARE(dialog.focusWidget(), text);
        }));
        QVERIFY(Drive(window, "Command14", [](QDialog& dialog) {
            QCOMPARE(Find<QLabel>(dialog, "Label1")->text(), QString("设为开/关控制功能吗？"));
        }));
    }

    // OK sends the choice for the selected key into the selected modes, then resets the window.
    void ok_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("keyno");
        QTest::addColumn<ModeSelection>("modes");
        QTest::addColumn<Choose>("choose");
        QTest::addColumn<QStringList>("expected");

        // Rows whose expected traffic is one whole line, compared byte for byte: keyboard,
        // multimedia and start/stop.
        QTest::newRow("keyboard: Ctrl+Alt+A, key 1, mode 1")
            << "Command17" << 1 << Modes({0}) << Choose([](QDialog& d) {
                   Find<QComboBox>(d, "Combo1(0)")->setCurrentText("A");
                   Find<QCheckBox>(d, "Check2(0)")->setChecked(true);
                   Find<QCheckBox>(d, "Check2(2)")->setChecked(true);
               })
            << QStringList{Line({5, 0xFF, 0x00, 0x40, 0x15, 0x04, 0, 0})};
        // No mode ticked: OK sends nothing, yet ok() still expects the one reset.
        QTest::newRow("keyboard: no mode") << "Command17" << 1 << Modes({}) << Choose()
                                           << QStringList{};
        // Key 3 is index 2; ticking modes 1 and 2 gives one entry write each, at 68 and 196.
        QTest::newRow("mouse: 向右移, key 3, modes 1 and 2")
            << "Command16" << 3 << Modes({0, 1}) << Choose([](QDialog& d) {
                   Find<QRadioButton>(d, "Option2(0)")->setChecked(true);
               })
            << QStringList{Line(WriteAt(EntryAddress(2, 0), 0x00, 0x40, 0)),
                           Line(WriteAt(EntryAddress(2, 1), 0x00, 0x40, 0))};
        QTest::newRow("multimedia: www收藏, key 64, mode 8")
            << "Command15" << 64 << Modes({7}) << Choose([](QDialog& d) {
                   Find<QComboBox>(d, "Combo3")->setCurrentText("www收藏");
               })
            << QStringList{Line({5, 0xFF, 0x04, 0x3E, 0x3A, 0x2A, 0, 0})};
        // One entry write per mode for key 10 (index 9): 82 in mode 1, then 128 further for each
        // mode.
        QStringList eight;
        for (int m = 0; m < ModeCount; ++m)
            eight << Line(WriteAt(EntryAddress(9, m), 0x10, 0x4F, 0));
        QTest::newRow("media center: 向右, all modes")
            << "Command7" << 10 << Modes({0, 1, 2, 3, 4, 5, 6, 7})
            << Choose([](QDialog& d) { Find<QComboBox>(d, "Combo2")->setCurrentText("向右"); })
            << eight;
        // Four characters: the entry at EntryAddress(1, 1) = 194 takes the count 4, then one write
        // per character at slots 1933 to 1936.
        QTest::newRow("run command: upper case, shifted, Chinese; key 2, mode 2")
            << "Command13" << 2 << Modes({1}) << Choose([](QDialog& d) {
                   Find<QLineEdit>(d, "Text1")->setText("Go!记");
               })
            << QStringList{Line(WriteAt(EntryAddress(1, 1), 0x40, 4, 0)), Line(WriteAt(1933, 10, 0, 0xFF)),
                           Line(WriteAt(1934, 18, 0, 0xFF)), Line(WriteAt(1935, 158, 0, 0xFF)),
                           Line(WriteAt(1936, 3, 0, 0xFF))};
        // The display's last read was the entry of mode 8 at 968..969, count 2.
        QTest::newRow("start/stop: key 5, mode 1") << "Command14" << 5 << Modes({0}) << Choose()
                                                   << QStringList{Line({5, 0xFF, 0x00, 0x48, 0x99, 0xC9, 2, 0})};
    }

    // One OK per row: an empty Choose keeps the choice the dialog opens with.
    void ok()
    {
        QFETCH(QString, button);
        QFETCH(int, keyno);
        QFETCH(ModeSelection, modes);
        QFETCH(Choose, choose);
        QFETCH(QStringList, expected);
        Window window;
        window.modes = modes;
        window.Select(keyno);
        QVERIFY(Drive(window, button, [&](QDialog& dialog) {
            if (choose)
                choose(dialog);
            // OK must close the dialog itself; if it did not, Drive would reject it and the
            // visibility check would fail.
            ClickOk(dialog);
            QVERIFY(!dialog.isVisible());
        }));
        QCOMPARE(Traffic(window.port_), expected);
        QCOMPARE(window.initializations, 1);
        QVERIFY(window.main.isEnabled());
        // A successful OK asks the user nothing.
        QVERIFY(window.prompts_.asked.empty());
    }

    void cancel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("closeBox");
        // Two rows per button: the 取消 button and the window's close box.
        const QList<std::pair<const char*, QString>> buttons{
            {"标准键盘", "Command17"},  {"标准鼠标动作", "Command16"}, {"多媒体键与系统控制键", "Command15"},
            {"MCE媒体中心", "Command7"}, {"运行命令", "Command13"},     {"启动/停止 设备", "Command14"}};
        for (const auto& [caption, name] : buttons) {
            // The row name joins the caption with the way of closing.
            QTest::addRow("%s, 取消", caption) << name << false;
            QTest::addRow("%s, close box", caption) << name << true;
        }
    }

    // After changing the choice: nothing sent, no reset, the key still selected.
    void cancel()
    {
        QFETCH(QString, button);
        QFETCH(bool, closeBox);
        Window window;
        // All eight modes and key 7, so any write Cancel let through would show in sent().
        window.modes = Modes({0, 1, 2, 3, 4, 5, 6, 7});
        window.Select(7);
        QVERIFY(Drive(window, button, [&](QDialog& dialog) {
            ChangeChoice(dialog);
            // close() goes the way of the close box; otherwise the Command2 button is clicked.
            if (closeBox)
                dialog.close();
            else
                Find<QPushButton>(dialog, "Command2")->click();
            QVERIFY(!dialog.isVisible());
        }));
        QVERIFY(window.port_.sent().empty());
        QCOMPARE(window.initializations, 0);
        // The selection survives: no reset ran.
        QCOMPARE(window.selection.keyno, 7);
        QVERIFY(window.selection.keyselected);
        QVERIFY(window.main.isEnabled());
    }

    // A wrong length is refused while the dialog stays open, and a right one then goes through.
    void runCommandLength_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::newRow("empty") << "";
        QTest::newRow("14 characters") << "abcdefghijklmn";
        // Fourteen characters are refused here just as fourteen Latin letters are, since the limit
        // counts characters, not bytes.
        QTest::newRow("14 Chinese characters") << "一二三四五六七八九十一二三四";
    }

    void runCommandLength()
    {
        QFETCH(QString, refused);
        Window window;
        window.Select(1);
        QVERIFY(Drive(window, "Command13", [&](QDialog& dialog) {
            QLineEdit* text = Find<QLineEdit>(dialog, "Text1");
            text->setText(refused);
            // Focus is moved off the text first, so the check below shows that the refusal puts it
            // back on the field.
            Find<QPushButton>(dialog, "Command2")->setFocus();
            ClickOk(dialog);
            // Exactly one message, the length error, with no icon.
            QCOMPARE(window.prompts_.texts(), QStringList{"字符串长度超限！"});
            QCOMPARE(window.prompts_.asked.front().question.icon, ui::MessageIcon::None);
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.focusWidget(), text);
            QVERIFY(window.port_.sent().empty());

            // The same text shortened to 13 characters is accepted, though it needs 39 bytes.
            text->setText("一二三四五六七八九十一二三");  // 13 characters, 39 bytes
            ClickOk(dialog);
            QVERIFY(!dialog.isVisible());
        }));
        // One entry write plus one write per character.
        QCOMPARE(window.port_.sent().size(), std::size_t(1 + 13));
        // Entry for key 1, mode 1 at address 64, carrying the count 13.
        QCOMPARE(Traffic(window.port_).first(), Line(WriteAt(EntryAddress(0, 0), 0x40, 13, 0)));
        // Last character at 1088 + 12 = 1100, the end of the 13-slot block.
        QCOMPARE(Traffic(window.port_).last(), Line(WriteAt(SlotAddress(0, 0) + 12, 3, 0, 0xFF)));
        QCOMPARE(window.initializations, 1);
    }

    // In the main window: OK ends the selection, and selecting the key again shows what was
    // written in the ticked modes only.
    void mainWindowAfterOk_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Choose>("choose");
        QTest::addColumn<QString>("shown");
        QTest::newRow("keyboard") << "Command17" << Choose([](QDialog& d) {
            Find<QComboBox>(d, "Combo1(0)")->setCurrentText("A");
            Find<QCheckBox>(d, "Check2(0)")->setChecked(true);
        }) << "键盘:Ctl+a";
        QTest::newRow("run command") << "Command13" << Choose([](QDialog& d) {
            Find<QLineEdit>(d, "Text1")->setText("Notepad");
        }) << "命令:notepad";
        QTest::newRow("start/stop") << "Command14" << Choose() << "启动/停止 控制器";
    }

    void mainWindowAfterOk()
    {
        QFETCH(QString, button);
        QFETCH(Choose, choose);
        QFETCH(QString, shown);
        WindowFixture w;
        w.window.show();
        w.ChooseModel(3);  // the key grid
        w.Button("Check1(2)").click();  // 模式3 beside the initial 模式1
        // Selecting a key disables its grid button; the check after OK shows the reset enables it
        // again.
        w.GridKey(5).click();
        QVERIFY(Drive(w.Button(button), [&](QDialog& dialog) {
            QVERIFY(!w.window.isEnabled());
            if (choose)
                choose(dialog);
            ClickOk(dialog);
        }));
        QVERIFY(w.window.isEnabled());
        // OK's reset clears the status line and every mode's description.
        QCOMPARE(w.Text("Label16"), QString("未选择按键！"));
        for (ModeIndex m = 0; m < ModeCount; ++m)
            QCOMPARE(w.Description(m), QString("无按键"));
        QVERIFY(w.GridKey(5).isEnabled());

        // Selecting again reads back from the receiver: modes 1 and 3 (indices 0 and 2) show the
        // new function, the rest 未定义.
        w.GridKey(5).click();
        for (ModeIndex m = 0; m < ModeCount; ++m)
            QCOMPARE(w.Description(m), m == 0 || m == 2 ? shown : QString("未定义"));
    }

    // A receiver that falls silent on OK: the dialog closes, the main window is enabled again,
    // "控制器未连接！" is shown once, and nothing further is sent.
    void mainWindowWhenTheReceiverFallsSilent()
    {
        WindowFixture w;
        w.window.show();
        w.ChooseModel(3);
        w.GridKey(5).click();
        // From here on the emulated receiver answers nothing, so OK's first write fails.
        w.port.fallSilentAfter(0);
        // Kept only to compare against the window's children afterwards, never dereferenced after
        // Drive.
        QDialog* open = nullptr;
        QVERIFY(Drive(w.Button("Command14"), [&](QDialog& dialog) {
            open = &dialog;
            ClickOk(dialog);
        }));
        // The dialog is no longer among the window's children.
        QVERIFY(!w.window.findChildren<QDialog*>().contains(open));
        QVERIFY(w.window.isEnabled());
        // A silent receiver ends the program, after the one 控制器未连接！ message.
        QVERIFY(w.ending.ended());
        QCOMPARE(w.prompts.texts(), QStringList{QStringLiteral("控制器未连接！")});
        // The guard is released, so a later operation is not refused as busy.
        QVERIFY(!w.window.guard().busy());
    }

    // In the main window: Cancel leaves the key selected and its display as it was.
    void mainWindowAfterCancel()
    {
        WindowFixture w;
        w.window.show();
        w.ChooseModel(3);
        w.GridKey(5).click();
        // The status text as selection left it, to compare after Cancel.
        const QString status = w.Text("Label16");
        QVERIFY(Drive(w.Button("Command15"), [&](QDialog& dialog) {
            ChangeChoice(dialog);
            Find<QPushButton>(dialog, "Command2")->click();
        }));
        QVERIFY(w.window.isEnabled());
        QCOMPARE(w.Text("Label16"), status);
        // The key stays selected, so its grid button stays disabled.
        QVERIFY(!w.GridKey(5).isEnabled());
        QCOMPARE(w.Description(0), QString("未定义"));
        QCOMPARE(w.window.selection().keyno, 5);
    }
};

// Builds the application the widgets need and runs every private slot, each _data slot before its
// test.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
