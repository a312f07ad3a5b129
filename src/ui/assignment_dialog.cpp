#include "assignment_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <utility>

#include "link/program_end.h"
#include "text/translate.h"
#include "chinese_desktop.h"
#include "tab_order.h"
#include "window_style.h"

namespace starbridge::ui {

namespace {

constexpr int ButtonWidth = 1095;
constexpr int ButtonHeight = 375;
constexpr int ButtonGap = 240;
constexpr int VisibleListItems = 16;

}  // namespace

AssignmentDialog::AssignmentDialog(const Assignment& assignment, const QString& objectName, const QString& caption,
                                   DialogGeometry geometry, QWidget* parent)
    : QDialog(parent), assignment_(assignment)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    // A title bar with the close box only: no maximise, no context help.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    if (parent)
        setWindowIcon(parent->windowIcon());
    setFixedSize(Px(geometry.width), Px(geometry.height));
    KeepWindowFont(*this);
    Paint(*this, PanelColour);

    // The two buttons side by side, centred under the controls.
    const int middle = geometry.width / 2;
    auto* ok = PlaceControl<QPushButton>(
        this, QStringLiteral("Command1"),
        {middle - ButtonGap / 2 - ButtonWidth, geometry.buttonTop, ButtonWidth, ButtonHeight}, OkCaption());
    auto* cancel = PlaceControl<QPushButton>(this, QStringLiteral("Command2"),
                                             {middle + ButtonGap / 2, geometry.buttonTop, ButtonWidth, ButtonHeight},
                                             CancelCaption());
    connect(ok, &QPushButton::clicked, this, [this] {
        try {
            if (WriteChoice())
                accept();
        } catch (const link::ProgramEnded&) {
            ending_ = std::current_exception();
            reject();
        }
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Centred on the screen, not over the main window; a position set here is kept when shown.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
}

int AssignmentDialog::Run()
{
    const int result = exec();
    if (ending_)
        std::rethrow_exception(std::exchange(ending_, nullptr));
    return result;
}

bool AssignmentDialog::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        HoldLightScheme(*this);
    return QDialog::event(event);
}

void AssignmentDialog::showEvent(QShowEvent* event)
{
    if (!tabsOrdered_) {
        OrderTabs({this});
        // The dialog's first field, not its OK button; Enter in it still answers OK.
        if (const QList<QWidget*> order = ReadingOrder(*this); !order.isEmpty())
            FocusFromTheStart(*order.first());
        tabsOrdered_ = true;
    }
    QDialog::showEvent(event);
}

void ShowAsScrollingList(QComboBox& list)
{
    // Some styles open a list over itself at full length, taller than the screen for the
    // keyboard's 97 keys; this one opens a list that scrolls.
    list.setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    list.setMaxVisibleItems(VisibleListItems);
}

QString FunctionWord(std::string_view name)
{
    return QString::fromStdString(text::Tr("functions", std::string(name).c_str()));
}

void AddFunctionItem(QComboBox& list, std::string_view name)
{
    list.addItem(FunctionWord(name), QString::fromUtf8(name.data(), qsizetype(name.size())));
}

std::string ChosenFunction(const QComboBox& list) { return list.currentData().toString().toStdString(); }

QComboBox* PlaceFunctionList(QWidget* dialog, const QString& frameName, const QString& frameCaption,
                             TwipsRect framePlace, const QString& listName, TwipsRect listPlace,
                             std::span<const functions::NamedEntry> items)
{
    auto* frame = PlaceControl<QGroupBox>(dialog, frameName, framePlace, frameCaption);
    auto* list = PlaceControl<QComboBox>(frame, listName, listPlace);
    list->setAccessibleName(frameCaption);
    for (const functions::NamedEntry& item : items)
        AddFunctionItem(*list, item.name);
    ShowAsScrollingList(*list);
    list->setCurrentIndex(0);
    return list;
}

}  // namespace starbridge::ui
