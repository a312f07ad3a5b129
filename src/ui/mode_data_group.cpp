/*
 * Builds the group that imports, exports or clears the data of one mode, or of every mode, on the
 * receiver, from a mode list, three buttons and progress strip B. Each click handler hands its
 * step to the window's operation guard, which runs it only when no other operation is running and
 * the program is not ending. The step first gets a file path or a confirmation, then runs the
 * transfer inside Transferring with the chosen mode, the shared last percentage and an observer on
 * the strip. A finished result is shown as a message and an unfinished one through ShowUnfinished.
 */
#include "mode_data_group.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "language/language.h"
#include "progress_strip.h"
#include "tab_order.h"
#include "transfer/texts.h"
#include "transfer_dialogs.h"
#include "twips.h"
#include "window_style.h"

namespace starbridge::ui {

namespace {

// In twips, within the group.
constexpr QSize GroupTwips(3975, 1886);
constexpr TwipsRect LabelTwips{240, 360, 1455, 255};
constexpr TwipsRect ChoiceTwips{240, 720, 1815, 300};
constexpr QPoint StripTwips(240, 1440);
// The three buttons share one column at 2400 twips, each 375 high, with tops 495 apart (300, 795,
// 1290).
constexpr TwipsRect ImportTwips{2400, 300, 1455, 375};
constexpr TwipsRect ExportTwips{2400, 795, 1455, 375};
constexpr TwipsRect ClearTwips{2400, 1290, 1455, 375};

// Item 0 is every mode; item i is mode i - 1.
constexpr int AllModesItem = 0;

}  // namespace

ModeDataGroup::ModeDataGroup(WindowContext& context, transfer::LastPercentage& last, QWidget* parent)
    : QGroupBox(language::QTr("window", "导入导出"), parent), context_(context), last_(last), modes_(new QComboBox(this)),
      strip_(new ProgressStrip(transfer::Strip::B, this))
{
    setObjectName(QStringLiteral("Frame1(0)"));
    // Tab reads the mode list, then the buttons that act on that mode.
    ReadColumnByColumn(*this);
    // The group's size, like every placement below, is given in twips and turned into pixels by Px
    // or PxRect.
    resize(Px(GroupTwips.width()), Px(GroupTwips.height()));
    Paint(*this, WindowColour);

    auto* label = new QLabel(language::QTr("window", "请选择模式："), this);
    label->setObjectName(QStringLiteral("Label15"));
    PlaceLabel(*label, PxRect(LabelTwips));

    modes_->setObjectName(QStringLiteral("Combo6(0)"));
    modes_->setAccessibleName(language::QTr("window", "请选择模式"));
    modes_->addItem(language::QTr("window", "所有模式"));
    // Items 1 to ModeCount follow item 0, so with eight modes the list holds nine entries and item
    // 8 reads 模式8.
    for (int m = 1; m <= ModeCount; ++m)
        modes_->addItem(language::QTr("window", "模式%1").arg(m));
    // Starting on 所有模式 means ChosenMode gives no single mode until the user picks one.
    modes_->setCurrentIndex(AllModesItem);
    modes_->setGeometry(PxRect(ChoiceTwips));

    auto* importButton = PlaceControl<QPushButton>(this, QStringLiteral("Command4"), ImportTwips, transfer::text::ImportModeDataCaption());
    auto* exportButton = PlaceControl<QPushButton>(this, QStringLiteral("Command2"), ExportTwips, transfer::text::ExportModeDataCaption());
    auto* clearButton = PlaceControl<QPushButton>(this, QStringLiteral("Command6"), ClearTwips, transfer::text::ClearModeDataCaption());
    // The handlers are connected with this group as context, so no click reaches them once the
    // group is destroyed.
    connect(importButton, &QPushButton::clicked, this, [this] { importData(); });
    connect(exportButton, &QPushButton::clicked, this, [this] { exportData(); });
    connect(clearButton, &QPushButton::clicked, this, [this] { clearData(); });

    strip_->move(Px(StripTwips.x()), Px(StripTwips.y()));
}

// Item 0, and -1 when the list has no current item, give std::nullopt for every mode; item 3 gives
// ModeIndex 2.
transfer::ModeChoice ModeDataGroup::ChosenMode() const
{
    const int item = modes_->currentIndex();
    if (item <= AllModesItem)
        return std::nullopt;
    return ModeIndex{item - 1};
}

// The default OnClose::Refuse applies, so the main window cannot close while any of the three
// transfers runs.
void ModeDataGroup::importData() { context_.guard().Run([this] { Import(); }); }
void ModeDataGroup::exportData() { context_.guard().Run([this] { Export(); }); }
void ModeDataGroup::clearData() { context_.guard().Run([this] { Clear(); }); }

void ModeDataGroup::Import()
{
    context_.enableAllKeyButtons();
    const QString path = AskOpenSource(context_.prompts());
    // An empty path ends the step before the receiver is touched.
    if (path.isEmpty())
        return;
    const transfer::TransferResult result =
        Transferring([&] {
            // ChosenMode is read inside the lambda, when Transferring runs it, not when the button
            // was clicked.
            return transfer::ImportModeData(context_.port(), ChosenMode(), path, last_, StripObserver(context_, *strip_, true));
        });
    if (result.done())
        context_.prompts().Message(MessageIcon::None, result.text);
    else
        ShowUnfinished(context_.prompts(), result);
}

void ModeDataGroup::Export()
{
    // Unlike Import and Clear, this step does not call enableAllKeyButtons first.
    const QString path = AskSaveTarget(context_.prompts());
    if (path.isEmpty())
        return;
    const transfer::TransferResult result =
        Transferring([&] {
            return transfer::ExportModeData(context_.port(), ChosenMode(), path, last_, StripObserver(context_, *strip_, true));
        });
    if (result.done())
        context_.prompts().Message(MessageIcon::None, result.text);
    else
        ShowUnfinished(context_.prompts(), result);
}

void ModeDataGroup::Clear()
{
    context_.enableAllKeyButtons();
    // The default answer is No, so a box that opens on No, and a recorded run that takes the
    // default, clear nothing.
    const Answer answer = context_.prompts().Ask({MessageIcon::Question, transfer::text::ClearModeDataQuestion(),
                                                transfer::text::ClearModeDataTitle(), Buttons::YesNo, {}, Answer::No});
    if (answer != Answer::Yes)
        return;
    const transfer::TransferResult result =
        Transferring([&] {
            return transfer::ClearModeData(context_.port(), ChosenMode(), last_, StripObserver(context_, *strip_, true));
        });
    // Done or not, only result.text is shown here; there is no ShowUnfinished branch.
    context_.prompts().Message(MessageIcon::None, result.text);
}

}  // namespace starbridge::ui
