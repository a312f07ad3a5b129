/*
 * Builds the settings group with its three buttons and progress strip A, and runs export, import
 * and clear of the learned codes through the window context. Each click goes through the context's
 * guard; Export and Import then ask for a path, run the transfer under the busy cursor and report
 * on the strip through an observer that ends the key selection once the file is ready. Clear asks
 * first, and its observer leaves the selection alone. The result's text goes to the key status
 * line, or into a message when Export or Import did not finish.
 */
#include "settings_files_group.h"

#include <QPushButton>

#include "language/language.h"
#include "progress_strip.h"
#include "transfer/settings_file.h"
#include "transfer/texts.h"
#include "transfer_dialogs.h"
#include "twips.h"
#include "window_style.h"

namespace starbridge::ui {

namespace {

// In twips, within the group.
constexpr QSize GroupTwips(2775, 1760);
// Px rounds to the nearest pixel: 240 twips give (240 + 7) / 15 = 16 px, and 1095 give 73 px.
constexpr TwipsRect ExportTwips{240, 360, 1095, 375};
constexpr TwipsRect ImportTwips{1440, 360, 1095, 375};
constexpr TwipsRect ClearTwips{840, 840, 1095, 375};
constexpr QPoint StripTwips(378, 1380);

}  // namespace

SettingsFilesGroup::SettingsFilesGroup(WindowContext& context, transfer::LastPercentage& last, QWidget* parent)
    : QGroupBox(language::QTr("window", "整体设定"), parent), context_(context), last_(last),
      strip_(new ProgressStrip(transfer::Strip::A, this))
{
    setObjectName(QStringLiteral("FRAME2"));
    // Inside the key grid's group a screen reader would take that group's caption for this one.
    setAccessibleName(title());
    // 2775 by 1760 twips come to 185 by 117 px.
    resize(Px(GroupTwips.width()), Px(GroupTwips.height()));
    Paint(*this, WindowColour);

    auto* exportButton = PlaceControl<QPushButton>(this, QStringLiteral("Command12"), ExportTwips, transfer::text::ExportSettingsCaption());
    auto* importButton = PlaceControl<QPushButton>(this, QStringLiteral("Command11"), ImportTwips, transfer::text::ImportSettingsCaption());
    auto* clearButton = PlaceControl<QPushButton>(this, QStringLiteral("Command20"), ClearTwips, transfer::text::ClearSettingsCaption());
    connect(exportButton, &QPushButton::clicked, this, [this] { exportSettings(); });
    connect(importButton, &QPushButton::clicked, this, [this] { importSettings(); });
    connect(clearButton, &QPushButton::clicked, this, [this] { clearSettings(); });

    strip_->move(Px(StripTwips.x()), Px(StripTwips.y()));
}

void SettingsFilesGroup::exportSettings() { context_.guard().Run([this] { Export(); }); }
void SettingsFilesGroup::importSettings() { context_.guard().Run([this] { Import(); }); }
void SettingsFilesGroup::clearSettings() { context_.guard().Run([this] { Clear(); }); }

void SettingsFilesGroup::Export()
{
    context_.enableAllKeyButtons();
    const QString path = AskSaveTarget(context_.prompts());
    // Empty means cancelled or overwrite refused: nothing is sent and the strip is untouched.
    if (path.isEmpty())
        return;
    const transfer::TransferResult result =
        Transferring([&] {
            return transfer::ExportSettings(context_.port(), path, StripObserver(context_, *strip_, true));
        });
    // When not done, ShowUnfinished uses an error icon only for a file that failed.
    if (result.done())
        context_.setKeyStatus(result.text);
    else
        ShowUnfinished(context_.prompts(), result);
}

void SettingsFilesGroup::Import()
{
    context_.enableAllKeyButtons();
    const QString path = AskOpenSource(context_.prompts());
    if (path.isEmpty())
        return;
    const transfer::TransferResult result =
        Transferring([&] {
            // Only the import takes the shared last percentage.
            return transfer::ImportSettings(context_.port(), path, last_, StripObserver(context_, *strip_, true));
        });
    if (result.done())
        context_.setKeyStatus(result.text);
    else
        ShowUnfinished(context_.prompts(), result);
}

void SettingsFilesGroup::Clear()
{
    // No is the default answer, so pressing Enter clears nothing.
    const Answer answer = context_.prompts().Ask({MessageIcon::Question, transfer::text::ClearSettingsQuestion(),
                                                transfer::text::ClearSettingsTitle(), Buttons::YesNo, {}, Answer::No});
    if (answer != Answer::Yes)
        return;
    // The key selection stays as it is: no reset of the window here.
    const transfer::TransferResult result =
        Transferring([&] {
            return transfer::ClearSettings(context_.port(), StripObserver(context_, *strip_, false));
        });
    // The status is set whatever the outcome, unlike after Export and Import.
    context_.setKeyStatus(result.text);
}

}  // namespace starbridge::ui
