// The main window from the keyboard and through a screen reader: the tab order against the
// controls' places, the focus mark, focus after a dialog, the default of the clearing questions,
// and the roles, names and values assistive technology reads.
#include <QtTest>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "colour_contrast.h"
#include "ui/focus_mark_style.h"
#include "ui/key_grid.h"
#include "ui/progress_strip.h"
#include "ui/remote_panel.h"
#include "ui/remote_choice.h"
#include "window_fixture.h"

using namespace starbridge;
using namespace starbridge::test;

namespace {

// The groups of the window in reading order: column by column, each from the top.
const QStringList GroupOrder{"Frame10", "RemoteArea", "Frame8", "Frame9", "Frame12", "Frame1(0)"};
const QStringList RemoteAreas{"Frame11", "Picture4", "Picture1", "Picture6", "Picture7"};

QString GroupOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (RemoteAreas.contains(w->objectName()))
            return QStringLiteral("RemoteArea");
        if (GroupOrder.contains(w->objectName()))
            return w->objectName();
    }
    return {};
}

// Groups whose controls Tab reads by meaning rather than by their places: a column of choices,
// then what acts on them.
const QMap<QString, QStringList> OrderByMeaning{
    {"Frame8", {"Check1(0)", "Check1(1)", "Check1(2)", "Check1(3)", "Check1(4)", "Check1(5)", "Check1(6)", "Check1(7)", "Check4"}},
    {"Frame12", {"Combo4(0)", "Combo4(1)", "Combo4(2)", "Combo4(3)", "Combo4(4)", "Combo4(5)", "Combo4(6)", "Combo4(7)", "Command5"}},
    {"Frame1(0)", {"Combo6(0)", "Command4", "Command2", "Command6"}},
};

QWidget* Focused(WindowFixture& f) { return f.window.focusWidget(); }


// Tab from `first` until it comes round again; the controls in the order visited.
QList<QWidget*> TabRound(QWidget* first)
{
    QList<QWidget*> visited{first};
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(first->window()->focusWidget(), Qt::Key_Tab);
        QWidget* now = first->window()->focusWidget();
        if (now == first)
            break;
        visited.append(now);
    }
    return visited;
}

QRect InWindow(const QWidget* widget) { return {widget->mapTo(widget->window(), QPoint()), widget->size()}; }

// `b` comes after `a` on the screen: in a lower row, or further right in the same one.
bool ReadsAfter(const QRect& a, const QRect& b)
{
    const bool sameRow = std::abs(b.top() - a.top()) < std::min(a.height(), b.height()) / 2;
    return sameRow ? b.left() > a.left() : b.top() > a.top();
}
bool ReadsAfter(const QWidget* before, const QWidget* after) { return ReadsAfter(InWindow(before), InWindow(after)); }

// `widget` now, against `before`, differs by a frame round the control or its text: more pixels
// standing out at 3:1 than its short sides together.
bool ShowsFocusMark(QWidget& widget, const QImage& before)
{
    const QImage now = widget.grab().toImage();
    if (now.size() != before.size())
        return false;
    int standingOut = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            standingOut += Contrast(now.pixelColor(x, y), before.pixelColor(x, y)) >= 3.0 ? 1 : 0;
    return standingOut > 2 * widget.height();
}

bool Show(WindowFixture& f)
{
    f.window.show();
    f.window.activateWindow();
    return QTest::qWaitForWindowActive(&f.window) || QTest::qWaitForWindowExposed(&f.window);
}

}  // namespace

class KeyboardAccessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::ShowKeyboardFocus(); }

    // Tab from the remote list round the window: each group once, in reading order, and within a
    // group by meaning where it has one, else row by row from the top, left to right in a row.
    // The key grid, as the pictures, is one stop.
    void tabOrderFollowsTheScreen_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("first remote") << int(ui::Remote1);
        QTest::newRow("custom remote") << int(ui::CustomRemote);
        QTest::newRow("fourth remote") << int(ui::RemoteModelCount - 1);
    }
    void tabOrderFollowsTheScreen()
    {
        QFETCH(int, model);
        WindowFixture f;
        f.ChooseModel(model);
        QVERIFY(Show(f));
        QWidget* first = &f.Child<QComboBox>("Combo10");
        first->setFocus(Qt::TabFocusReason);

        const QList<QWidget*> visited = TabRound(first);
        QCOMPARE(Focused(f), first);  // round the window and back

        QStringList groups;
        QMap<QString, QStringList> inGroup;
        for (qsizetype i = 0; i < visited.size(); ++i) {
            QWidget* here = visited[i];
            const QString group = GroupOf(here);
            QVERIFY2(!group.isEmpty(), qPrintable(here->objectName()));
            inGroup[group].append(here->objectName());
            if (groups.isEmpty() || groups.last() != group) {
                QVERIFY2(!groups.contains(group), qPrintable(group + " visited twice"));
                groups.append(group);
                continue;
            }
            if (!OrderByMeaning.contains(group))
                QVERIFY2(ReadsAfter(visited[i - 1], here),
                         qPrintable(visited[i - 1]->objectName() + " then " + here->objectName()));
        }
        QCOMPARE(groups, GroupOrder);
        for (auto group = OrderByMeaning.begin(); group != OrderByMeaning.end(); ++group)
            QCOMPARE(inGroup[group.key()], group.value());
        if (model == ui::CustomRemote) {
            const QStringList remote = inGroup[QStringLiteral("RemoteArea")];
            QCOMPARE(remote.count(QStringLiteral("keyGrid")), 1);
            QCOMPARE(remote.filter(QStringLiteral("Command1(")).size(), 0);
            QCOMPARE(remote.indexOf(QStringLiteral("Command8")), remote.indexOf(QStringLiteral("keyGrid")) + 1);
        }
    }

    // In each function dialog Tab goes from the top, left to right, OK and Cancel last.
    void dialogTabOrderFollowsTheScreen_data()
    {
        QTest::addColumn<QString>("button");
        for (const char* name : {"Command17", "Command16", "Command15", "Command7", "Command13", "Command14"})
            QTest::newRow(name) << name;
    }
    void dialogTabOrderFollowsTheScreen()
    {
        QFETCH(QString, button);
        WindowFixture f;
        QVERIFY(Show(f));
        f.window.SelectKey(5);
        // Taken while the dialog is open: it is gone once it has closed. A control inside a frame
        // is read with the frame, as one block at the frame's place.
        struct Visit {
            QString name;
            QRect place;
            QRect block;
        };
        QList<Visit> visited;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                QWidget* first = dialog->focusWidget() ? dialog->focusWidget() : dialog->nextInFocusChain();
                first->setFocus(Qt::TabFocusReason);
                for (QWidget* control : TabRound(first)) {
                    QWidget* block = control;
                    while (block->parentWidget() != dialog)
                        block = block->parentWidget();
                    visited.append({control->objectName(), InWindow(control), InWindow(block)});
                }
                dialog->reject();
            }
        });
        f.Button(button).click();
        QVERIFY(visited.size() >= 2);
        const auto after = [](const Visit& a, const Visit& b) {
            return a.block == b.block ? ReadsAfter(a.place, b.place) : ReadsAfter(a.block, b.block);
        };
        // The round may start anywhere; it reads from its top-left control.
        std::rotate(visited.begin(), std::min_element(visited.begin(), visited.end(), after), visited.end());
        for (qsizetype i = 1; i < visited.size(); ++i)
            QVERIFY2(after(visited[i - 1], visited[i]), qPrintable(visited[i - 1].name + " then " + visited[i].name));
        QCOMPARE(visited.last().name, QStringLiteral("Command2"));  // 取消
    }

    // Buttons, check boxes and lists that the keyboard reached show a mark that stands out from
    // what it is drawn over at 3:1 or more.
    void focusMarkStandsOut_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("button") << "Command17";
        QTest::newRow("check box") << "Check1(1)";
        QTest::newRow("list") << "Combo4(0)";
        QTest::newRow("remote list") << "Combo10";
    }
    void focusMarkStandsOut()
    {
        QFETCH(QString, control);
        WindowFixture f;
        QVERIFY(Show(f));
        QWidget& widget = f.Child(control);
        widget.clearFocus();  // the remote list has it from the start
        const QImage plain = widget.grab().toImage();
        // Reached by the keyboard: back one stop and forward again.
        widget.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&widget, Qt::Key_Backtab);
        QTest::keyClick(Focused(f), Qt::Key_Tab);
        QVERIFY(widget.hasFocus());
        QVERIFY(ShowsFocusMark(widget, plain));
    }

    // The window opens with the focus on the remote list, its mark shown before any key.
    void focusStartsMarkedOnTheRemoteList()
    {
        WindowFixture f;
        auto& list = f.Child<QComboBox>("Combo10");
        QVERIFY(Show(f));
        QCOMPARE(Focused(f), &list);
        const QImage marked = list.grab().toImage();
        f.Child("Command17").setFocus();
        QVERIFY(ShowsFocusMark(list, marked));
    }

    // Each function dialog opens on its first field with the mark shown; Enter there is OK.
    void dialogFocusStartsOnTheFirstField_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::newRow("keyboard") << "Command17" << "Combo1(0)";
        QTest::newRow("mouse") << "Command16" << "Option2(1)";
        QTest::newRow("multimedia") << "Command15" << "Combo3";
        QTest::newRow("media centre") << "Command7" << "Combo2";
        QTest::newRow("run command") << "Command13" << "Text1";
        QTest::newRow("start/stop") << "Command14" << "Command1";  // it has no other control
    }
    void dialogFocusStartsOnTheFirstField()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        WindowFixture f;
        QVERIFY(Show(f));
        f.window.SelectKey(5);
        QString focused;
        bool marked = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
                marked = dialog->testAttribute(Qt::WA_KeyboardFocusChange);
                if (field == QStringLiteral("Text1"))
                    QTest::keyClicks(dialog->focusWidget(), QStringLiteral("notepad"));
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            }
        });
        f.Button(button).click();
        QCOMPARE(focused, field);
        QVERIFY(marked);
        QVERIFY(!f.window.selection().keyselected);  // OK wrote and reset the window
    }

    // After a function dialog closes, the keyboard goes on from the button that opened it.
    void focusReturnsToTheOpener()
    {
        WindowFixture f;
        QVERIFY(Show(f));
        f.window.SelectKey(5);
        auto& button = f.Child<QPushButton>("Command16");
        button.setFocus(Qt::TabFocusReason);
        bool opened = false;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                dialog->reject();
            }
        });
        QTest::keyClick(&button, Qt::Key_Space);
        QVERIFY(opened);
        QVERIFY(f.window.isEnabled());
        QCOMPARE(Focused(f), &button);
    }

    // Enter in a clearing question answers 否; other yes/no questions keep 是 first.
    void enterAnswersTheDefaultButton_data()
    {
        QTest::addColumn<bool>("clearing");
        QTest::addColumn<int>("answer");
        QTest::newRow("clearing") << true << int(ui::Answer::No);
        QTest::newRow("other") << false << int(ui::Answer::Yes);
    }
    void enterAnswersTheDefaultButton()
    {
        QFETCH(bool, clearing);
        QFETCH(int, answer);
        const std::optional<ui::Answer> preferred =
            clearing ? std::optional<ui::Answer>(ui::Answer::No) : std::nullopt;
        ui::DialogPrompts prompts;
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                QTest::keyClick(box, Qt::Key_Return);
        });
        const ui::Question question{ui::MessageIcon::Question, QStringLiteral("是否清除所选功能设定？"),
                                    QStringLiteral("清空功能设定"), ui::Buttons::YesNo, {}, preferred};
        QCOMPARE(int(prompts.Ask(question)), answer);
        QCOMPARE(int(ui::DefaultAnswer(question)), answer);
    }

    // A strip is a progress bar whose value is the share of cells lit.
    void progressStripsAreProgressBars()
    {
        WindowFixture f;
        QSet<QString> names;
        for (const char* name : {"Text2", "Text3"}) {
            auto& strip = f.Child<ui::ProgressStrip>(name);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&strip);
            QVERIFY(accessible != nullptr);
            QCOMPARE(accessible->role(), QAccessible::ProgressBar);
            QVERIFY(!accessible->text(QAccessible::Name).isEmpty());
            names.insert(accessible->text(QAccessible::Name));
            QAccessibleValueInterface* value = accessible->valueInterface();
            QVERIFY(value != nullptr);
            QCOMPARE(value->minimumValue().toInt(), 0);
            QCOMPARE(value->maximumValue().toInt(), 100);
            QCOMPARE(value->currentValue().toInt(), 0);
            strip.showCells(11);
            QCOMPARE(value->currentValue().toInt(), 50);
            QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("50%"));
            strip.showCells(22);
            QCOMPARE(value->currentValue().toInt(), 100);
        }
        QCOMPARE(names.size(), 2);  // the two strips are told apart
    }

    // Each description is found under its mode's name, with the function as its description;
    // each mode-switch list under the text beside it.
    void descriptionsAndListsAreLabelled()
    {
        WindowFixture f;
        f.window.SelectKey(5);
        for (ModeIndex m = 0; m < ModeCount; ++m) {
            QLabel& description = f.Child<QLabel>(QStringLiteral("Label9(%1)").arg(m));
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&description);
            QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("模式%1").arg(m + 1));
            QCOMPARE(accessible->text(QAccessible::Description), description.text());

            // The toolkit names a list by its current item; the text beside it is its label.
            auto& list = f.Child<QComboBox>(QStringLiteral("Combo4(%1)").arg(m));
            QAccessibleInterface* target = QAccessible::queryAccessibleInterface(&list);
            const QString label = QStringLiteral("从模式%1切换到").arg(m + 1);
            QStringList labels;  // the text beside it, and the group's title
            for (const auto& [by, relation] : target->relations(QAccessible::Label))
                labels << by->text(QAccessible::Name);
            QCOMPARE(labels.count(label), 1);
            QCOMPARE(list.accessibleName(), label);
        }
        f.window.Initialization();
        QCOMPARE(QAccessible::queryAccessibleInterface(&f.Child("Label9(3)"))->text(QAccessible::Description),
                 QStringLiteral("无按键"));
    }

    // Tab into the picture, arrows to a key, Enter: the key is selected as by a click.
    void aPicturedKeyIsSelectedFromTheKeyboard()
    {
        WindowFixture f;
        QVERIFY(Show(f));
        f.Child<QComboBox>("Combo10").setFocus(Qt::TabFocusReason);
        QTest::keyClick(Focused(f), Qt::Key_Tab);
        QCOMPARE(Focused(f)->objectName(), QStringLiteral("Picture4"));
        QTest::keyClick(Focused(f), Qt::Key_Right);  // 电源 to 主页
        QTest::keyClick(Focused(f), Qt::Key_Return);
        QCOMPARE(f.window.selection().keyno, 2);
        QCOMPARE(f.Text("Label16"), QStringLiteral("键2：未定义"));
        QVERIFY(Focused(f)->objectName() == QStringLiteral("Picture4"));  // the ring stays for the next key
    }

    // The chosen key of a panel that hides it still reports where it is drawn, so a magnifier
    // following the focus stays on it.
    void aChosenPicturedKeyReportsItsPlace()
    {
        WindowFixture f;
        QVERIFY(Show(f));
        auto& panel = f.Child<ui::RemotePanel>("Picture4");
        panel.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&panel, Qt::Key_Right);
        QTest::keyClick(&panel, Qt::Key_Return);  // key 2, hidden to show it pressed
        QWidget* cell = panel.cellWidget(panel.currentCell());
        QVERIFY(cell->isHidden());
        QAccessibleInterface* key = QAccessible::queryAccessibleInterface(cell);
        QVERIFY(key->state().focused);
        QCOMPARE(key->rect(), QRect(cell->mapToGlobal(QPoint()), cell->size()));
        QVERIFY(!key->rect().isEmpty());
    }

    // The main window is a frame to the desktop; the learning prompts and results go to status
    // lines whose name is their text. (Qt tells a screen reader each new name only where a
    // platform bridge is active, which the offscreen platform has not.)
    void windowAndStatusLinesHaveTheirRoles()
    {
        WindowFixture f;
        QCOMPARE(QAccessible::queryAccessibleInterface(&f.window)->role(), QAccessible::Window);
        f.ChooseModel(ui::CustomRemote);
        f.GridKey(5).click();
        f.Button("Command8").click();  // learned at once by the emulated receiver
        f.Button("Command3").click();
        QVERIFY(f.Text("Label16").startsWith(QStringLiteral("按键5成功")));
        for (const char* name : {"Label16", "Labelp"}) {
            auto& line = f.Child<QLabel>(name);
            QAccessibleInterface* status = QAccessible::queryAccessibleInterface(&line);
            QCOMPARE(status->role(), QAccessible::StatusBar);
            QCOMPARE(status->text(QAccessible::Name), line.text());
        }
    }

    // The custom remote's grid from the keyboard: the arrows move on its 4 columns, Home and End
    // along the row (with Ctrl to the grid's ends), the page keys a quarter of the grid; at an
    // edge the ring stays.
    void gridKeysMoveOnTheGrid_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("reached");  // 0: the ring stays
        const int none = Qt::NoModifier;
        QTest::newRow("down a column") << 5 << int(Qt::Key_Down) << none << 9;
        QTest::newRow("up a column") << 9 << int(Qt::Key_Up) << none << 5;
        QTest::newRow("right in a row") << 5 << int(Qt::Key_Right) << none << 6;
        QTest::newRow("left in a row") << 6 << int(Qt::Key_Left) << none << 5;
        QTest::newRow("right edge") << 8 << int(Qt::Key_Right) << none << 0;
        QTest::newRow("left edge") << 9 << int(Qt::Key_Left) << none << 0;
        QTest::newRow("top edge") << 3 << int(Qt::Key_Up) << none << 0;
        QTest::newRow("bottom edge") << 62 << int(Qt::Key_Down) << none << 0;
        QTest::newRow("home of the row") << 7 << int(Qt::Key_Home) << none << 5;
        QTest::newRow("end of the row") << 6 << int(Qt::Key_End) << none << 8;
        QTest::newRow("first key") << 30 << int(Qt::Key_Home) << int(Qt::ControlModifier) << 1;
        QTest::newRow("last key") << 3 << int(Qt::Key_End) << int(Qt::ControlModifier) << 64;
        QTest::newRow("page down") << 6 << int(Qt::Key_PageDown) << none << 22;
        QTest::newRow("page down to the last row") << 53 << int(Qt::Key_PageDown) << none << 61;
        QTest::newRow("page up to the first row") << 10 << int(Qt::Key_PageUp) << none << 2;
        QTest::newRow("other keys") << 5 << int(Qt::Key_A) << none << 0;
    }
    void gridKeysMoveOnTheGrid()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, reached);
        QCOMPARE(ui::KeyGrid::KeyReached(from, key, Qt::KeyboardModifiers(modifiers)), reached);
    }

    // Tab reaches the grid once, Space selects the key under the ring; the ring, the focus and the
    // screen reader's focus stay on that key while its button is disabled, and it reads as selected.
    void aGridKeyIsSelectedFromTheKeyboard()
    {
        WindowFixture f;
        f.ChooseModel(ui::CustomRemote);
        QVERIFY(Show(f));
        f.Child<QComboBox>("Combo10").setFocus(Qt::TabFocusReason);
        QTest::keyClick(Focused(f), Qt::Key_Tab);
        auto& grid = f.Child<ui::KeyGrid>("keyGrid");
        QCOMPARE(Focused(f), &grid);
        QTest::keyClick(&grid, Qt::Key_Right);
        QTest::keyClick(&grid, Qt::Key_Right);
        QTest::keyClick(&grid, Qt::Key_Down);  // key 7
        QCOMPARE(grid.currentKey(), 7);
        QTest::keyClick(&grid, Qt::Key_Space);
        QCOMPARE(f.window.selection().keyno, 7);
        QCOMPARE(f.Text("Label16"), QStringLiteral("键7：未定义"));
        QVERIFY(!f.GridKey(7).isEnabled());
        QCOMPARE(Focused(f), &grid);
        QCOMPARE(grid.currentKey(), 7);

        QAccessibleInterface* key = QAccessible::queryAccessibleInterface(&f.GridKey(7));
        QCOMPARE(key->role(), QAccessible::Button);
        QCOMPARE(key->text(QAccessible::Name), QStringLiteral("键7"));
        QVERIFY(key->state().focused);
        QVERIFY(key->state().selected);
        QVERIFY(key->state().disabled);
        QCOMPARE(key->rect(), QRect(f.GridKey(7).mapToGlobal(QPoint()), f.GridKey(7).size()));
        QVERIFY(!QAccessible::queryAccessibleInterface(&f.GridKey(8))->state().selected);

        // The ring round the disabled key stands out from the group it is drawn on.
        QVERIFY(grid.focusRing().contains(f.GridKey(7).geometry()));
        const QImage drawn = grid.grab().toImage();
        const QPoint corner = grid.focusRing().topLeft();
        QVERIFY(Contrast(drawn.pixelColor(corner), f.Child("Frame11").palette().color(QPalette::Window)) >= 3.0);

        // Enter on the selected key does nothing, as a click on its disabled button would not.
        const std::size_t sent = f.port.sent().size();
        QTest::keyClick(&grid, Qt::Key_Return);
        QCOMPARE(f.port.sent().size(), sent);
        // Enter on another key moves the selection.
        QTest::keyClick(&grid, Qt::Key_End);
        QTest::keyClick(&grid, Qt::Key_Return);
        QCOMPARE(f.window.selection().keyno, 8);
        QVERIFY(f.GridKey(7).isEnabled());
        QVERIFY(!QAccessible::queryAccessibleInterface(&f.GridKey(7))->state().selected);
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "tst_keyboard_access.moc"
