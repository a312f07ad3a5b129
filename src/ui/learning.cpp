/*
 * Carries out learning, clearing and power-key learning against the receiver through the actions
 * layer. The window context supplies the port, the selection, the status line and event pumping.
 * Each learning path writes a prompt, pumps events so that it shows, then blocks in
 * AwaitRemoteKey; the status texts come from actions::text as UTF-8.
 */
#include "learning.h"

#include "actions/key_codes.h"
#include "actions/learning_texts.h"
#include "no_key_message.h"

namespace starbridge::ui {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

Learning::Learning(WindowContext& context, std::function<void(const QString&)> setPowerKeyStatus)
    : context_(context), setPowerKeyStatus_(std::move(setPowerKeyStatus))
{
}

void Learning::LearnSelectedKey()
{
    if (!context_.hasSelection()) {
        AskToSelectKey(context_.prompts());
        return;
    }
    const KeyIndex k = context_.selectedKey();
    // Each prompt is painted before the wait it announces.
    context_.setKeyStatus(QString::fromStdString(actions::text::PressRemoteKey()));
    context_.PumpEvents();
    const LearnedCode captured = actions::AwaitRemoteKey(context_.port(), k);
    context_.setKeyStatus(QString::fromStdString(actions::text::SearchingForCode()));
    context_.PumpEvents();
    // The code is checked against the stored slots before it is stored, and Initialization runs on
    // both outcomes.
    const bool used = actions::CodeInUse(context_.port(), captured);
    context_.Initialization();
    if (used) {
        context_.prompts().Message(MessageIcon::None, QString::fromStdString(actions::text::CodeAlreadyUsed()));
        return;
    }
    // Slots count from 0 and shown key numbers from 1: slot 0 is reported as key 1.
    context_.setKeyStatus(Text(actions::LearnSuccessText(k + 1, captured)));
    actions::StoreKeyCode(context_.port(), k, captured);
}

void Learning::ClearSelectedKey()
{
    if (context_.hasSelection())
        actions::ClearKeyCode(context_.port(), context_.selectedKey());
    else
        AskToSelectKey(context_.prompts());
    // Runs whether or not a key was selected.
    context_.Initialization();
}

void Learning::LearnPowerKey()
{
    setPowerKeyStatus_(QString::fromStdString(actions::text::PressRemoteForPowerKey()));
    context_.PumpEvents();
    // The learn command names the last selected slot; the receiver needs one, the code goes
    // to the power-on key's own place.
    const LearnedCode captured = actions::AwaitRemoteKey(context_.port(), context_.selectedKey());
    actions::StorePowerKeyCode(context_.port(), captured);
    setPowerKeyStatus_(QString::fromStdString(actions::text::PowerKeyLearned()));
}

}  // namespace starbridge::ui
