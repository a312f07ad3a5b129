#include "form1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "accessible_role.h"
#include "actions/key_display.h"
#include "blocked_wait.h"
#include "chinese_desktop.h"
#include "function_buttons.h"
#include "key_grid_group.h"
#include "language/language.h"
#include "mode_data_group.h"
#include "mode_descriptions.h"
#include "mode_selection.h"
#include "mode_switch_group.h"
#include "protocol/requests.h"
#include "remote_choice.h"
#include "remote_panel.h"
#include "screen_fit.h"
#include "settings_files_group.h"
#include "tab_order.h"
#include "twips.h"
#include "window_style.h"

namespace starbridge::ui {

namespace {

// The window's client area, and the groups in it, in twips.
constexpr QSize WindowTwips(15315, 9735);
constexpr TwipsRect DescriptionsTwips{120, 240, 3975, 2775};
constexpr TwipsRect RemoteChoiceTwips{120, 3240, 3960, 855};
constexpr TwipsRect KeyGridTwips{4200, 120, 3000, 9483};
constexpr TwipsRect ModeSelectionTwips{7320, 240, 3855, 2295};
constexpr TwipsRect FunctionButtonsTwips{7320, 2640, 3855, 3375};
constexpr TwipsRect ModeSwitchTwips{7320, 6240, 3855, 3375};
constexpr TwipsRect ModeDataTwips{11280, 240, 3975, 1886};
// The smallest window still shows the key's functions in every mode and the remote list whole.
constexpr QSize LeastUsefulTwips(4200, 4215);

// Dresses the window in its own font and colours, before anything is made in it, and gives it
// the fixed layout inside a scroll area: a window smaller than the layout scrolls it, a larger
// one shows it at its top left.
QWidget* MakeLayoutArea(QWidget& window)
{
    KeepWindowFont(window);
    Paint(window, WindowColour);
    auto* scrolling = new QScrollArea(&window);
    scrolling->setFrameShape(QFrame::NoFrame);
    scrolling->setFocusPolicy(Qt::NoFocus);  // Tab goes to the controls; it scrolls to each
    auto* layout = new QWidget;
    layout->setObjectName(QStringLiteral("fixedLayout"));
    layout->setFixedSize(Form1::LayoutSize());
    Paint(*layout, WindowColour);
    scrolling->setWidget(layout);
    auto* fill = new QVBoxLayout(&window);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(scrolling);
    return layout;
}

}  // namespace

QSize Form1::LayoutSize() { return {Px(WindowTwips.width()), Px(WindowTwips.height())}; }

Form1::Form1(CommandPort& port, Prompts& prompts, BlockedWait& wait, ProgramEnding& ending, QWidget* parent)
    : QWidget(parent), port_(port), prompts_(prompts), wait_(wait), guard_(ending),
      layout_(MakeLayoutArea(*this)), descriptions_(new ModeDescriptions(layout_)),
      remoteChoice_(new RemoteChoice(layout_)), keyGrid_(new KeyGridGroup(*this, layout_)),
      modeSelection_(new ModeSelectionGroup(layout_)), modeSwitch_(new ModeSwitchGroup(*this, layout_)),
      functionButtons_(new FunctionButtons(*this, this, layout_)),
      settingsFiles_(new SettingsFilesGroup(*this, lastPercentage_, layout_)),
      modeData_(new ModeDataGroup(*this, lastPercentage_, layout_))
{
    setWindowTitle(MainWindowCaption());
    GiveAccessibleRole(*this, QAccessible::Window);  // a frame to the desktop, not a pane
    // A fixed layout: the frame may be resized, nothing inside moves; no maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(LayoutSize());
    // Between a useful part of the layout and the whole of it with its scroll bars: a larger
    // window would show nothing more, so a desktop that draws a maximise button anyway
    // maximises to a window that shows everything it can (with the pixel a fractional scale
    // may take off).
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    setMinimumSize(Px(LeastUsefulTwips.width()) + scrollBar, Px(LeastUsefulTwips.height()) + scrollBar);
    setMaximumSize(LayoutSize() + QSize(scrollBar + FractionalScaleSlack, scrollBar + FractionalScaleSlack));

    Place(*descriptions_, DescriptionsTwips);
    Place(*remoteChoice_, RemoteChoiceTwips);
    Place(*keyGrid_, KeyGridTwips);
    Place(*modeSelection_, ModeSelectionTwips);
    Place(*modeSwitch_, ModeSwitchTwips);
    Place(*functionButtons_, FunctionButtonsTwips);
    Place(*modeData_, ModeDataTwips);
    keyGrid_->placeSettingsGroup(*settingsFiles_);

    remoteAreas_.assign(RemoteModelCount, nullptr);
    remoteAreas_[CustomRemote] = keyGrid_;
    for (const PanelDescription& description : PanelDescriptions()) {
        auto* panel = new RemotePanel(description, layout_);  // it takes its place from its description
        remoteAreas_[static_cast<std::size_t>(description.remoteListItem)] = panel;
        panels_.push_back(panel);
        if (description.remoteListItem == Remote1)  // the remote the window opens with
            panel->StartReadingDrawing();
        connect(panel, &RemotePanel::cellClicked, this, [this, panel](int cell) {
            guard_.Run([this, panel, cell] {
                panel->HighlightCell(cell);
                SelectKey(panel->KeyOfCell(cell));
            });
        });
    }

    connect(remoteChoice_, &RemoteChoice::modelChosen, this, &Form1::ShowRemoteModel);
    connect(keyGrid_, &KeyGridGroup::keyClicked, this,
            [this](int n) { guard_.Run([this, n] { SelectKey(n); }); });

    // Tab reads the window column by column, each group from the top; the remote column holds
    // the key grid and the four pictures in one place, one shown at a time.
    QList<QWidget*> readingOrder{descriptions_, remoteChoice_, keyGrid_};
    readingOrder.append(QList<QWidget*>(panels_.begin(), panels_.end()));
    readingOrder.append({modeSelection_, functionButtons_, modeSwitch_, modeData_});
    OrderTabs(readingOrder);
    FocusFromTheStart(remoteChoice_->list());

    // The initial state: the first remote, no key selected, 模式1 ticked, default targets.
    remoteChoice_->list().setCurrentIndex(Remote1);
    ShowRemoteModel(Remote1);
    HoldLightScheme(*this);
}

Form1::~Form1() = default;

void Form1::closeEvent(QCloseEvent* event)
{
    if (!guard_.closable()) {
        event->ignore();  // the busy cursor tells why
        return;
    }
    if (guard_.busy())
        wait_.Abandon();
    event->accept();
}

ModeSelection Form1::selectedModes() const { return modeSelection_->selectedModes(); }

void Form1::PumpEvents()
{
    repaint();
    wait_.Pump();
}

void Form1::setKeyStatus(const QString& text) { keyGrid_->setStatus(text); }

void Form1::enableAllKeyButtons() { keyGrid_->enableAllKeys(); }

void Form1::Place(QWidget& group, const TwipsRect& twips)
{
    group.setGeometry(PxRect(twips));
}

void Form1::ShowRemoteModel(int model)
{
    for (std::size_t i = 0; i < remoteAreas_.size(); ++i)
        if (remoteAreas_[i])
            remoteAreas_[i]->setVisible(static_cast<int>(i) == model);
}

void Form1::SelectKey(int keyNumber)
{
    selection_.keyno = keyNumber;
    selection_.keyindex = keyNumber - 1;
    selection_.keyselected = true;
    keyGrid_->markSelectedKey(keyNumber);
    const actions::KeyDisplay shown = actions::ReadKeyDisplay(port_, selection_.keyindex);
    keyGrid_->setStatus(QString::fromStdString(shown.code));
    for (ModeIndex m = 0; m < ModeCount; ++m)
        descriptions_->setDescription(m, QString::fromStdString(shown.modes[static_cast<std::size_t>(m)]));
}

void Form1::Initialization()
{
    selection_.keyno = 0;
    keyGrid_->enableAllKeys();
    selection_.keyselected = false;  // keyindex keeps naming the last key
    request::ResetCommandBuffer(port_.commandReport());
    keyGrid_->setStatus(language::QTr("window", "未选择按键！"));
    PumpEvents();
    descriptions_->showNoKey();
    for (RemotePanel* panel : panels_)
        panel->ResetHighlight();
}

}  // namespace starbridge::ui
