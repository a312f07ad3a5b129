#include "settings_files_group.h"

#include <QPushButton>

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
constexpr QRect ExportTwips(240, 360, 1095, 375);
constexpr QRect ImportTwips(1440, 360, 1095, 375);
constexpr QRect ClearTwips(840, 840, 1095, 375);
constexpr QPoint StripTwips(378, 1380);

}  // namespace

SettingsFilesGroup::SettingsFilesGroup(WindowContext& context, transfer::LastPercentage& last, QWidget* parent)
    : QGroupBox(QStringLiteral("整体设定"), parent), context_(context), last_(last),
      strip_(new ProgressStrip(transfer::Strip::A, this))
{
    setObjectName(QStringLiteral("FRAME2"));
    resize(Px(GroupTwips.width()), Px(GroupTwips.height()));
    Paint(*this, WindowColour);

    const auto addButton = [this](const QString& caption, const char* name, const QRect& twips) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(PxRect(twips.x(), twips.y(), twips.width(), twips.height()));
        return button;
    };
    QPushButton* exportButton = addButton(QStringLiteral("导出设定"), "Command12", ExportTwips);
    QPushButton* importButton = addButton(QStringLiteral("导入设定"), "Command11", ImportTwips);
    QPushButton* clearButton = addButton(QStringLiteral("清空设定"), "Command20", ClearTwips);
    connect(exportButton, &QPushButton::clicked, this, [this] { exportSettings(); });
    connect(importButton, &QPushButton::clicked, this, [this] { importSettings(); });
    connect(clearButton, &QPushButton::clicked, this, [this] { clearSettings(); });

    strip_->move(Px(StripTwips.x()), Px(StripTwips.y()));
}

void SettingsFilesGroup::exportSettings() { context_.guard.Run([this] { Export(); }); }
void SettingsFilesGroup::importSettings() { context_.guard.Run([this] { Import(); }); }
void SettingsFilesGroup::clearSettings() { context_.guard.Run([this] { Clear(); }); }

void SettingsFilesGroup::Export()
{
    context_.enableAllKeyButtons();
    const QString path = AskSaveTarget(context_.prompts);
    if (path.isEmpty())
        return;
    const transfer::TransferResult result =
        transfer::ExportSettings(context_.port, path, StripObserver(context_, *strip_, true));
    if (result.done())
        context_.setKeyStatus(result.text);
    else
        ShowUnfinished(context_.prompts, result);
}

void SettingsFilesGroup::Import()
{
    context_.enableAllKeyButtons();
    const QString path = AskOpenSource(context_.prompts);
    if (path.isEmpty())
        return;
    const transfer::TransferResult result =
        transfer::ImportSettings(context_.port, path, last_, StripObserver(context_, *strip_, true));
    if (result.done())
        context_.setKeyStatus(result.text);
    else
        ShowUnfinished(context_.prompts, result);
}

void SettingsFilesGroup::Clear()
{
    const Answer answer = context_.prompts.Ask({MessageIcon::Question, transfer::text::ClearSettingsQuestion,
                                                transfer::text::ClearSettingsTitle, Buttons::YesNo, {}, Answer::No});
    if (answer != Answer::Yes)
        return;
    // The key selection stays as it is: no reset of the window here.
    const transfer::TransferResult result =
        transfer::ClearSettings(context_.port, StripObserver(context_, *strip_, false));
    context_.setKeyStatus(result.text);
}

}  // namespace starbridge::ui
