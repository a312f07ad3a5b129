#include "apply_plan.h"

#include <set>

#include "actions/assignment.h"
#include "actions/key_codes.h"
#include "actions/mode_switch.h"
#include "file_image.h"
#include "functions/describe.h"
#include "transfer/mode_data.h"
#include "text/translate.h"

namespace starbridge::cli {

namespace {

// In the language of the text it is compared with.
std::string Describe(const memory::Image& image, const WantedText& text)
{
    FileImage port(image.bytes());
    return functions::DescribeFunction(port, text.key, text.mode, text.language);
}

LearnedCode CodeOf(const memory::Image& image, KeyIndex k)
{
    FileImage port(image.bytes());
    return actions::ReadKeyCode(port, k);
}

bool SameCode(const LearnedCode& a, const LearnedCode& b) { return a.customer == b.customer && a.data == b.data; }

ModeSelection Only(ModeIndex m)
{
    ModeSelection modes{};
    modes[static_cast<std::size_t>(m)] = true;
    return modes;
}

// "未定义" is what clearing all modes leaves in an entry: that clear's write of it.
void Undefine(CommandPort& port, KeyIndex k, ModeIndex m)
{
    for (const transfer::PlannedWrite& write : transfer::ModeDataClearWrites(std::nullopt))
        if (write.address == memory::FunctionEntryAddress(k, m))
            transfer::Send(port, transfer::Sending::Exchange, write);
}

// What a key shows in the mode once `wanted` is written there, where nothing else interferes.
std::string ShownAlone(const WantedText& wanted)
{
    return std::visit(
        [&wanted](const auto& function) -> std::string {
            using F = std::decay_t<decltype(function)>;
            if constexpr (std::is_same_v<F, NoFunction> || std::is_same_v<F, ModeSwitchTo>)
                return wanted.text;
            else
                return functions::ShownOnceStored(function, wanted.language);
        },
        wanted.function);
}

// The eight targets of key k's mode switch: those the file gives, the others as the receiver
// holds them.
actions::ModeTargets TargetsOf(KeyIndex k, const memory::Image& now, const std::vector<const WantedText*>& texts)
{
    actions::ModeTargets targets{};
    for (ModeIndex m = 0; m < ModeCount; ++m)
        targets[static_cast<std::size_t>(m)] = now.At(memory::ModeTargetAddress(k, m));
    for (const WantedText* text : texts)
        if (const auto* to = std::get_if<ModeSwitchTo>(&text->function); to && text->key == k)
            targets[static_cast<std::size_t>(text->mode)] = to->target;
    return targets;
}

// In the file's order, each as the command that sets it writes it: assign for one mode, and for
// a key's mode switch, where its first mode comes, mode-switch with all of the key's targets.
void WriteFunctions(CommandPort& port, const memory::Image& now, const std::vector<const WantedText*>& texts)
{
    std::set<KeyIndex> switched;
    for (const WantedText* text : texts)
        std::visit(
            [&](const auto& function) {
                using F = std::decay_t<decltype(function)>;
                if constexpr (std::is_same_v<F, NoFunction>)
                    Undefine(port, text->key, text->mode);
                else if constexpr (std::is_same_v<F, ModeSwitchTo>) {
                    if (switched.insert(text->key).second)
                        actions::WriteModeSwitch(port, text->key, TargetsOf(text->key, now, texts));
                } else
                    static_cast<void>(actions::Assign(port, text->key, Only(text->mode), function));
            },
            text->function);
}

}  // namespace

ApplyPlan PlanApply(const memory::Image& now, const WantedConfiguration& wanted, const Report& buffer)
{
    ApplyPlan result;
    std::vector<const WantedText*> toWrite;
    for (const WantedText& text : wanted.functions) {
        if (Describe(now, text) == text.text)
            continue;
        if (text.refusal)
            result.refusals.push_back(*text.refusal);
        else
            toWrite.push_back(&text);
    }
    std::vector<KeyIndex> codesWritten;
    result.plan = transfer::Plan::Of(
        now,
        [&](CommandPort& port) {
            // Codes as learning stores them, functions as assign and mode-switch write them.
            for (const auto& [k, code] : wanted.codes)
                if (!SameCode(CodeOf(now, k), code)) {
                    actions::StoreKeyCode(port, k, code);
                    codesWritten.push_back(k);
                }
            WriteFunctions(port, now, toWrite);
            if (wanted.powerKey) {
                FileImage read(now.bytes());
                if (!SameCode(actions::ReadPowerKeyCode(read), *wanted.powerKey))
                    actions::StorePowerKeyCode(port, *wanted.powerKey);
            }
        },
        buffer);

    const memory::Image& after = result.plan.after();
    // A mode switch is the key's in every mode at once, so texts of one key can contradict each other.
    for (const WantedText& text : wanted.functions) {
        if (text.refusal && Describe(now, text) != text.text)
            continue;  // refused already
        const bool written = std::ranges::find(toWrite, &text) != toWrite.end();
        const std::string expected = written ? ShownAlone(text) : text.text;
        const std::string shown = Describe(after, text);
        if (shown != expected)
            result.refusals.push_back(text::Fill(text::Tr("cli", "键%1 模式%2：写的是“%3”，但应用后接收器显示的会是“%4”"
                                                                 "（模式1中的模式切换使按键在每个模式中都是模式切换键）"),
                                                 {std::to_string(text.key + 1), std::to_string(text.mode + 1), text.text,
                                                  shown}));
    }
    // Learning refuses a code that another key holds already.
    for (const KeyIndex k : codesWritten) {
        const LearnedCode code = CodeOf(after, k);
        if (!code.learned())
            continue;
        for (KeyIndex other = 0; other < KeyCount; ++other)
            if (other != k && SameCode(CodeOf(after, other), code)) {
                result.refusals.push_back(text::Fill(text::Tr("cli", "键%1 红外码：%2已经属于键%3：此按键码已被使用！"),
                                                     {std::to_string(k + 1), actions::CodeText(code),
                                                      std::to_string(other + 1)}));
                break;
            }
    }
    return result;
}

}  // namespace starbridge::cli
