// The window and its dialogs on the desktops users have, in both languages: a dark colour scheme
// or a larger font from the desktop changes neither the colours the fixed layout was drawn in nor
// its font, and every text fits the place the fixed layout gives it.
#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <memory>
#include <vector>

#include "colour_contrast.h"
#include "functions/keyboard_keys.h"
#include "functions/media_center.h"
#include "functions/mouse_actions.h"
#include "functions/multimedia_keys.h"
#include "language/language.h"
#include "support/emulated_port.h"
#include "support/scripted_prompts.h"
#include "ui/blocked_wait.h"
#include "ui/chinese_desktop.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/form4.h"
#include "ui/form5.h"
#include "ui/form6.h"
#include "ui/form7.h"
#include "ui/remote_choice.h"

using namespace starbridge;
using namespace starbridge::test;

namespace {

constexpr double LeastContrast = 4.5;  // for text
// Disabled text is greyed, as desktops draw it, and still readable.
constexpr double LeastDisabledContrast = 3.0;
// Pixels a label leaves free after its text where another control stands right beside it.
constexpr int LabelGap = 3;

// Whether another control of the label's group begins where the label ends, on its row.
bool TouchesAtItsRight(const QWidget& label)
{
    const QRect at = label.geometry();
    for (const QWidget* other : label.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect there = other->geometry();
        if (other != &label && there.left() > at.left() && there.left() <= at.right() + LabelGap &&
            there.top() <= at.bottom() && there.bottom() >= at.top())
            return true;
    }
    return false;
}

// A dark scheme as a desktop hands it to the application: light text on dark boxes.
QPalette DarkScheme(QColor window, QColor base, QColor text, QColor button)
{
    QPalette scheme(button, window);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor shown = group == QPalette::Disabled ? text.darker(160) : text;
        scheme.setColor(group, QPalette::Window, window);
        scheme.setColor(group, QPalette::Base, base);
        scheme.setColor(group, QPalette::Button, button);
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            scheme.setColor(group, role, shown);
    }
    return scheme;
}

// The main window and the six dialogs, made after the desktop's settings are in place.
struct AllWindows {
    EmulatedPort port;
    ScriptedPrompts prompts;
    ui::BlockedWait wait;
    ui::ProgramEnding ending{prompts, [](int) {}};
    ui::Form1 main{port, prompts, wait, ending};
    std::vector<std::unique_ptr<QDialog>> dialogs;

    AllWindows()
    {
        const ui::Assignment assignment{port, prompts, 0, {true}};
        dialogs.emplace_back(new ui::Form2(assignment, nullptr));
        dialogs.emplace_back(new ui::Form3(assignment, nullptr));
        dialogs.emplace_back(new ui::Form4(assignment, nullptr));
        dialogs.emplace_back(new ui::Form5(assignment, nullptr));
        dialogs.emplace_back(new ui::Form6(assignment, nullptr));
        dialogs.emplace_back(new ui::Form7(assignment, nullptr));
    }

    std::vector<QWidget*> windows()
    {
        std::vector<QWidget*> all{&main};
        for (const auto& dialog : dialogs)
            all.push_back(dialog.get());
        return all;
    }

    // Every control that shows text, in every window.
    std::vector<QWidget*> controls()
    {
        std::vector<QWidget*> all;
        for (QWidget* window : windows()) {
            window->ensurePolished();
            for (QWidget* child : window->findChildren<QWidget*>())
                if (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child) ||
                    qobject_cast<QComboBox*>(child) || qobject_cast<QGroupBox*>(child) ||
                    qobject_cast<QLineEdit*>(child))
                    all.push_back(child);
        }
        return all;
    }
};

// The room a drop-down list gives the text of its chosen item.
int TextRoom(const QComboBox& list)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    return list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list).width();
}

// Every text a person sees or hears from a widget: what it shows, its list's items, the title of
// a window, and the names and descriptions assistive technology reads.
QStringList TextsOf(const QWidget& widget)
{
    QStringList texts{widget.accessibleName(), widget.accessibleDescription(), widget.toolTip()};
    if (widget.isWindow())
        texts << widget.windowTitle();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        texts << button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        texts << group->title();
    if (const auto* list = qobject_cast<const QComboBox*>(&widget))
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    return texts;
}

// A word of the function tables that their own translation has no English for yet: it stays
// Chinese in an English list, as every text without a translation does.
bool UntranslatedFunctionWord(const QString& shown)
{
    const std::string word = shown.toStdString();
    if (text::TrIn(text::Language::English, "functions", word.c_str()) != word)
        return false;
    const auto inTable = [&word](const auto& table, auto field) {
        return std::any_of(table.begin(), table.end(), [&](const auto& row) { return row.*field == word; });
    };
    return inTable(functions::KeyboardList, &functions::KeyName::name) ||
           inTable(functions::MultimediaList, &functions::NamedEntry::name) ||
           inTable(functions::MediaCenterList, &functions::NamedEntry::name) ||
           inTable(functions::MouseOptions, &functions::MouseOption::caption);
}

QString NameOf(const QWidget& widget)
{
    return QStringLiteral("%1 %2 in %3")
        .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName(),
             widget.window()->objectName());
}

// What lies under a control that draws no background of its own: the nearest painted parent.
QColor PaintedBackground(const QWidget& widget, QPalette::ColorGroup group)
{
    for (const QWidget* at = &widget; at; at = at->parentWidget())
        if (at->autoFillBackground())
            return at->palette().color(group, at->backgroundRole());
    return widget.palette().color(group, QPalette::Window);
}

struct TextOn {
    QPalette::ColorRole text;
    QPalette::ColorRole background;  // NoRole: the painted background beneath
};

std::vector<TextOn> TextPairs(const QWidget& widget)
{
    if (qobject_cast<const QComboBox*>(&widget))
        return {{QPalette::ButtonText, QPalette::Button}, {QPalette::Text, QPalette::Base}};
    if (qobject_cast<const QLineEdit*>(&widget))
        return {{QPalette::Text, QPalette::Base}};
    if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget))
        return {{QPalette::WindowText, QPalette::NoRole}, {QPalette::Text, QPalette::Base}};
    if (qobject_cast<const QAbstractButton*>(&widget))
        return {{QPalette::ButtonText, QPalette::Button}};
    return {{QPalette::WindowText, QPalette::NoRole}, {QPalette::Text, QPalette::NoRole}};
}

// The text as drawn in its window: the pixel that stands out most from the colour most of the
// control's area has.
double RenderedContrast(QWidget& widget, const QRect& area = {})
{
    QWidget* window = widget.window();
    const QRect inWidget = area.isNull() ? widget.rect() : area;
    const QImage image = window->grab(inWidget.translated(widget.mapTo(window, QPoint(0, 0)))).toImage();
    if (qEnvironmentVariableIsSet("LOOK_DUMP"))
        image.save(QStringLiteral("/tmp/wl/%1.png").arg(widget.objectName()));
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, Contrast(QColor(it.key()), QColor(background)));
    return best;
}

}  // namespace

class WindowLookTest : public QObject {
    Q_OBJECT

    QPalette palette_;
    QFont font_;

private slots:
    // Every test runs once in each language, the window made after the language is chosen.
    void initTestCase_data()
    {
        QTest::addColumn<text::Language>("language");
        QTest::addColumn<QString>("mode2");  // the name of the second mode's box
        QTest::newRow("Chinese") << text::Language::Chinese << QStringLiteral("模式2");
        QTest::newRow("English") << text::Language::English << QStringLiteral("Mode 2");
    }
    void init()
    {
        QFETCH_GLOBAL(text::Language, language);
        language::UseLanguage(language);
    }
    void initTestCase()
    {
        palette_ = QApplication::palette();
        font_ = QApplication::font();
    }
    void cleanup()
    {
        QApplication::setPalette(palette_);
        QApplication::setFont(font_);
        qApp->setStyleSheet(QString());
        language::UseLanguage(text::Language::Chinese);
    }

    void textStandsOutUnderEveryScheme_data()
    {
        QTest::addColumn<QPalette>("scheme");
        QTest::addColumn<QString>("styleSheet");
        const QPalette darkGtk =
            DarkScheme(QColor(53, 53, 53), QColor(45, 45, 45), QColor(238, 238, 236), QColor(60, 60, 60));
        QTest::newRow("the desktop's default") << QApplication::palette() << QString();
        QTest::newRow("dark GTK theme") << darkGtk << QString();
        QTest::newRow("dark qt6ct scheme") << DarkScheme(QColor(66, 66, 66), QColor(30, 30, 30), QColor(255, 255, 255),
                                                         QColor(48, 48, 48))
                                           << QString();
        QTest::newRow("white text on white") << DarkScheme(QColor(255, 255, 255), QColor(255, 255, 255),
                                                           QColor(255, 255, 255), QColor(255, 255, 255))
                                             << QString();
        QTest::newRow("dark GTK theme and an application style sheet")
            << darkGtk << QStringLiteral("QWidget { font-size: 12pt; }");
    }
    // The colours each control is given, enabled and disabled, read against what is beneath them.
    void textStandsOutUnderEveryScheme()
    {
        QFETCH(QPalette, scheme);
        QFETCH(QString, styleSheet);
        QApplication::setPalette(scheme);
        qApp->setStyleSheet(styleSheet);
        AllWindows windows;
        const std::vector<QWidget*> controls = windows.controls();
        QVERIFY(controls.size() > 100);
        for (QWidget* control : controls)
            for (const TextOn& pair : TextPairs(*control))
                for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled}) {
                    const QColor text = control->palette().color(group, pair.text);
                    const QColor under = pair.background == QPalette::NoRole
                                             ? PaintedBackground(*control, group)
                                             : control->palette().color(group, pair.background);
                    const double ratio = Contrast(text, under);
                    const double least = group == QPalette::Disabled ? LeastDisabledContrast : LeastContrast;
                    QVERIFY2(ratio >= least, qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                                            .arg(NameOf(*control), text.name(), under.name())
                                                            .arg(ratio, 0, 'f', 2)));
                }
    }

    // A disabled label (all of them while a dialog holds the main window) is drawn in grey, not
    // in the black of an enabled one.
    void disabledLabelsLookGreyed()
    {
        AllWindows windows;
        windows.main.setEnabled(false);
        windows.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows.main));
        for (const char* name : {"Label10", "Label15"}) {
            auto* label = windows.main.findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY2(label, name);
            const QColor enabled = label->palette().color(QPalette::Active, QPalette::WindowText);
            const QColor disabled = label->palette().color(QPalette::Disabled, QPalette::WindowText);
            QVERIFY2(Contrast(disabled, enabled) >= 2, name);
            const double drawn = RenderedContrast(*label);
            QVERIFY2(drawn >= LeastDisabledContrast && drawn < LeastContrast,
                     qPrintable(QStringLiteral("%1: %2:1").arg(QString::fromLatin1(name)).arg(drawn)));
        }
    }

    void textIsDrawnReadably_data() { textStandsOutUnderEveryScheme_data(); }
    // What the style draws: the titles, names, descriptions, boxes, buttons and lists as pictures.
    void textIsDrawnReadably()
    {
        QFETCH(QPalette, scheme);
        QFETCH(QString, styleSheet);
        QApplication::setPalette(scheme);
        qApp->setStyleSheet(styleSheet);
        AllWindows windows;
        windows.main.ShowRemoteModel(ui::CustomRemote);  // the key grid with its status lines
        for (QWidget* window : windows.windows()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        for (const char* name : {"Label9(0)", "Label10", "Label16", "Labelp", "Check1(1)", "Check4", "Command17",
                                 "Command5", "Combo4(0)", "Combo10", "Combo6(0)", "Label15"}) {
            auto* control = windows.main.findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(control, name);
            const double ratio = RenderedContrast(*control);
            QVERIFY2(ratio >= LeastContrast, qPrintable(QStringLiteral("%1: %2:1").arg(name).arg(ratio)));
        }
        for (QGroupBox* group : windows.main.findChildren<QGroupBox*>()) {
            const double ratio = RenderedContrast(*group, QRect(0, 0, group->width(), group->fontMetrics().height()));
            QVERIFY2(ratio >= LeastContrast, qPrintable(QStringLiteral("%1: %2:1").arg(group->title()).arg(ratio)));
        }
        for (const auto& dialog : windows.dialogs)
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                const double ratio = RenderedContrast(*button);
                QVERIFY2(ratio >= LeastContrast, qPrintable(NameOf(*button)));
            }
    }

    // No label of the window or of a dialog reads its text as markup.
    void labelsShowPlainText()
    {
        AllWindows windows;
        for (QWidget* control : windows.controls())
            if (auto* label = qobject_cast<QLabel*>(control))
                QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(NameOf(*label)));
    }

    void keepsTheWindowFont_data()
    {
        QTest::addColumn<QFont>("desktopFont");
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<bool>("afterTheWindow");
        QTest::newRow("desktop font 11 pt") << QFont(QStringLiteral("DejaVu Sans"), 11) << QString() << false;
        QTest::newRow("desktop font 14 pt") << QFont(QStringLiteral("DejaVu Sans"), 14) << QString() << false;
        QTest::newRow("style sheet 12 pt") << font_ << QStringLiteral("QWidget { font-size: 12pt; }") << false;
        QTest::newRow("style sheet family and size")
            << font_ << QStringLiteral("* { font: bold 12pt \"DejaVu Serif\"; }") << false;
        // Some desktops apply their settings once the program runs.
        QTest::newRow("both, once the window is made")
            << QFont(QStringLiteral("DejaVu Sans"), 14) << QStringLiteral("QWidget { font-size: 12pt; }") << true;
    }
    void keepsTheWindowFont()
    {
        QFETCH(QFont, desktopFont);
        QFETCH(QString, styleSheet);
        QFETCH(bool, afterTheWindow);
        const auto applyDesktop = [&] {
            QApplication::setFont(desktopFont);
            qApp->setStyleSheet(styleSheet);
        };
        if (!afterTheWindow)
            applyDesktop();
        AllWindows windows;
        if (afterTheWindow)
            applyDesktop();

        const QFont expected = ui::WindowFont();
        for (QWidget* control : windows.controls()) {
            const QFont font = control->font();
            QVERIFY2(font.families() == expected.families() && font.pointSize() == expected.pointSize() &&
                         font.weight() == expected.weight(),
                     qPrintable(NameOf(*control) + QStringLiteral(": ") + font.toString()));
            // A check box or option shows its box and its whole text.
            if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control))
                QVERIFY2(control->sizeHint().width() <= control->width(), qPrintable(NameOf(*control)));
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                         qPrintable(NameOf(*control)));
            // A label's text ends short of its edge where it would touch what stands beside it.
            if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap()) {
                const int gap = TouchesAtItsRight(*label) ? LabelGap : 0;
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) + gap <= label->width(),
                         qPrintable(NameOf(*control) + QStringLiteral(": ") + label->text()));
            }
            // A caption leaves room for the frame's corner; a list shows every item whole.
            if (auto* group = qobject_cast<QGroupBox*>(control))
                QVERIFY2(group->fontMetrics().horizontalAdvance(group->title()) + group->fontMetrics().height() <=
                             group->width(),
                         qPrintable(NameOf(*control)));
            if (auto* list = qobject_cast<QComboBox*>(control))
                for (int i = 0; i < list->count(); ++i)
                    QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i)) <= TextRoom(*list),
                             qPrintable(NameOf(*control) + QStringLiteral(": ") + list->itemText(i)));
        }
        QFETCH_GLOBAL(QString, mode2);
        QCOMPARE(windows.main.findChild<QCheckBox*>(QStringLiteral("Check1(1)"))->text(), mode2);
    }

    // In English nothing of the window or its dialogs is left in Chinese, also not what screen
    // readers say; the remote's key names and the function words come in English too.
    void speaksTheLanguageInUse()
    {
        QFETCH_GLOBAL(text::Language, language);
        if (language == text::Language::Chinese)
            QSKIP("the window's own language");
        AllWindows windows;
        static const QRegularExpression chinese(QStringLiteral("\\p{Han}"));
        int seen = 0;
        for (QWidget* window : windows.windows()) {
            QList<QWidget*> widgets = window->findChildren<QWidget*>();
            widgets.prepend(window);
            for (const QWidget* widget : widgets)
                for (const QString& shown : TextsOf(*widget)) {
                    seen += shown.isEmpty() ? 0 : 1;
                    QVERIFY2(!shown.contains(chinese) || UntranslatedFunctionWord(shown),
                             qPrintable(NameOf(*widget) + QStringLiteral(": ") + shown));
                }
        }
        QVERIFY(seen > 100);

        // What the window says when a function or learning finds no key selected.
        for (const char* button : {"Command17", "Command8"})
            windows.main.findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
        QCOMPARE(windows.prompts.asked.size(), std::size_t(2));
        for (const AskedQuestion& asked : windows.prompts.asked) {
            const QString title = asked.question.title.isEmpty() ? ui::ApplicationTitle() : asked.question.title;
            for (const QString& shown : {asked.question.text, title})
                QVERIFY2(!shown.isEmpty() && !shown.contains(chinese), qPrintable(shown));
        }
    }
};

QTEST_MAIN(WindowLookTest)
#include "tst_window_look.moc"
