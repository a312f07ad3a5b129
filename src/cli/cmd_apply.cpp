// apply: a configuration in show's JSON written to the receiver, only where it differs.
#include "actions/key_codes.h"
#include "commands.h"
#include "config_diff.h"
#include "config_json.h"
#include "messages/exit_status.h"
#include "file_image.h"
#include "functions/describe.h"
#include "functions/run_command.h"
#include "interrupt.h"
#include "transfer/file_access.h"
#include "transfer/mode_data.h"
#include "transfer/settings_file.h"

namespace starbridge::cli {

namespace {

// Far more than show --json prints for all 64 keys in 8 modes.
constexpr qint64 LongestJson = 4 * 1024 * 1024;

void Put(MemoryImage& image, int address, Byte value) { image[static_cast<std::size_t>(address)] = value; }

// What the window's dialogs would leave in the receiver for this function.
void Store(MemoryImage& image, KeyIndex k, ModeIndex m, const WantedFunction& function)
{
    const int entry = memory::FunctionEntryAddress(k, m);
    std::visit(
        [&](const auto& f) {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, functions::FunctionEntry>) {
                Put(image, entry, f.kind);
                Put(image, entry + 1, f.code);
            } else if constexpr (std::is_same_v<F, functions::RunCommandText>) {
                Put(image, entry, memory::RunCommandKind);
                Put(image, entry + 1, static_cast<Byte>(f.text.size()));
                for (std::size_t i = 0; i < f.text.size(); ++i)
                    Put(image, memory::CommandCharAddress(k, m, static_cast<int>(i)), functions::CommandOrder(f.text[i]));
            } else if constexpr (std::is_same_v<F, functions::StartStop>) {
                // Only the kind byte: its description reads nothing else.
                Put(image, entry, memory::StartStopKind);
            } else if constexpr (std::is_same_v<F, NoFunction>) {
                // What clearing all modes leaves.
                Put(image, entry, 0xFF);
                Put(image, entry + 1, 0xFF);
            } else {
                Put(image, memory::ModeSwitchMarkAddress(k), memory::ModeSwitchMark);
                Put(image, memory::ModeSwitchMarkAddress(k) + 1, 0);
                Put(image, memory::ModeTargetAddress(k, m), f.target);
            }
        },
        function);
}

std::string Describe(const MemoryImage& image, KeyIndex k, ModeIndex m)
{
    FileImage port(image);
    return functions::DescribeFunction(port, k, m);
}

struct Plan {
    MemoryImage target;
    std::vector<std::string> conflicts;
};

// The receiver as it would be after the configuration: functions that already read as written
// stay as they are, so that what show printed gives back no change at all.
Plan MakePlan(const MemoryImage& current, const WantedConfiguration& wanted)
{
    Plan plan{current, {}};
    for (const auto& [k, code] : wanted.codes) {
        Put(plan.target, memory::CustomerCodeAddress(k), code.customer);
        Put(plan.target, memory::DataCodeAddress(k), code.data);
    }
    if (wanted.powerKey) {
        Put(plan.target, memory::PowerKeyCode, wanted.powerKey->customer);
        Put(plan.target, memory::PowerKeyCode + 1, wanted.powerKey->data);
    }
    std::vector<std::optional<std::string>> expected;  // empty: refused already
    for (const WantedText& text : wanted.functions) {
        if (Describe(current, text.key, text.mode) == text.text) {
            expected.push_back(text.text);
            continue;
        }
        if (text.unlessShown) {
            plan.conflicts.push_back(*text.unlessShown);
            expected.push_back(std::nullopt);
            continue;
        }
        Store(plan.target, text.key, text.mode, text.function);
        // The same function alone in an erased receiver: how it reads where nothing else interferes.
        MemoryImage alone = ErasedImage();
        Store(alone, text.key, text.mode, text.function);
        expected.push_back(Describe(alone, text.key, text.mode));
    }
    // A mode switch is the key's in every mode at once, so texts of one key can contradict each other.
    for (std::size_t i = 0; i < wanted.functions.size(); ++i) {
        const WantedText& text = wanted.functions[i];
        const std::string shown = Describe(plan.target, text.key, text.mode);
        if (expected[i] && shown != *expected[i])
            plan.conflicts.push_back("键" + std::to_string(text.key + 1) + " 模式" + std::to_string(text.mode + 1) +
                                     "：写的是“" + text.text + "”，但应用后接收器显示的会是“" + shown +
                                     "”（模式1中的模式切换使按键在每个模式中都是模式切换键）");
    }
    return plan;
}

QByteArray Bytes(const MemoryImage& image, transfer::FileKind kind, ModeIndex mode, int length)
{
    QByteArray bytes(length, 0);
    for (int offset = 0; offset < length; ++offset)
        bytes[offset] = static_cast<char>(image[static_cast<std::size_t>(transfer::AddressOfOffset(kind, mode, offset))]);
    return bytes;
}

struct Writes {
    transfer::Sending sending;
    std::vector<transfer::PlannedWrite> writes;
};

// The writes an import of the target would send, codes and functions as their transfers send them.
std::vector<Writes> WritesOf(const MemoryImage& target, const Scope& scope)
{
    std::vector<Writes> all;
    if (scope.codes)
        all.push_back({transfer::Sending::WithDiscovery,
                       transfer::SettingsImportWrites(Bytes(target, transfer::FileKind::Settings, 0, transfer::SettingsFileSize))});
    for (const ModeIndex m : scope.modes)
        all.push_back({transfer::Sending::Exchange,
                       transfer::ModeDataImportWrites(m, Bytes(target, transfer::FileKind::OneMode, m, transfer::ModeFileSize))});
    if (scope.powerKey) {
        const auto at = [&target](int a) { return target[static_cast<std::size_t>(a)]; };
        all.push_back({transfer::Sending::WithDiscovery,
                       {{memory::PowerKeyCode, at(memory::PowerKeyCode), at(memory::PowerKeyCode + 1)}}});
    }
    return all;
}

int Send(Tools& tools, const MemoryImage& current, const std::vector<Writes>& all)
{
    int total = 0;
    for (const Writes& writes : all)
        total += static_cast<int>(std::ranges::count_if(writes.writes, [&](const transfer::PlannedWrite& w) {
            return transfer::Changes(current, w);
        }));
    Console::ProgressBar bar(tools.console, "应用");
    transfer::StripProgress strip(transfer::Strip::B, [&bar](const transfer::ProgressUpdate& update) {
        bar.Show(update);
        StopIfInterrupted();
    });
    int sent = 0;
    for (const Writes& writes : all)
        for (const transfer::PlannedWrite& write : writes.writes) {
            if (!transfer::Changes(current, write))
                continue;
            transfer::Send(tools.receiver, writes.sending, write);
            strip.Show(transfer::RoundHalfEven(++sent * 100L, total), true);
        }
    return sent;
}

}  // namespace

int RunApply(const Invocation& invocation, Tools& tools)
{
    const std::string& path = invocation.operands.front();
    const transfer::FileContents file = transfer::ReadWholeFile(QString::fromStdString(path), LongestJson + 1);
    if (file.problem) {
        tools.console.Tell(file.problem->toStdString());
        return ExitFileFailed;
    }
    if (file.bytes.size() > LongestJson) {
        tools.console.Tell("“" + path + "”太长，不是 show --json 输出的配置。");
        return ExitFileFailed;
    }
    // A file that is not such JSON cannot be read at all, as a backup of the wrong length cannot;
    // wrong keys, modes or texts in it are written wrong, as on the command line.
    const ConfigurationRead read = ReadConfigurationJson(file.bytes);
    if (read.unreadable) {
        tools.console.Tell("“" + path + "”" + *read.unreadable);
        return ExitFileFailed;
    }
    if (!read.errors.empty()) {
        for (const std::string& error : read.errors)
            tools.console.Tell(error);
        tools.console.Tell("“" + path + "”中有 " + std::to_string(read.errors.size()) +
                           " 处错误，没有向接收器发送任何命令。“starbridge-cli functions”列出全部功能文字。");
        return ExitBadUsage;
    }

    const WantedConfiguration& wanted = read.wanted;
    Scope scope = wanted.functions.empty() ? Scope{} : AllFunctions();
    scope.codes = !wanted.codes.empty();
    scope.powerKey = wanted.powerKey.has_value();
    const MemoryImage current = ReadReceiver(tools, scope);
    const Plan plan = MakePlan(current, wanted);
    if (!plan.conflicts.empty()) {
        for (const std::string& conflict : plan.conflicts)
            tools.console.Tell(conflict);
        tools.console.Tell("没有写入任何内容。");
        return ExitBadUsage;
    }

    const std::vector<Change> changes = Compare(current, plan.target, scope, false);
    PrintChanges(tools.console, changes);
    if (invocation.has("dry-run")) {
        tools.console.Tell(changes.empty() ? "接收器已与文件相同。" : "--dry-run：以上 " + std::to_string(changes.size()) +
                                                                        " 处不同没有写入。");
        return ExitDone;
    }
    int sent = 0;
    try {
        sent = Send(tools, current, WritesOf(plan.target, scope));
    } catch (const link::Cancelled&) {
        tools.console.Tell("已中断：接收器只写入了一部分改动（再次运行 apply 会写入其余的）。");
        return ExitInterrupted;
    }
    tools.console.Tell(sent == 0 ? "接收器已与文件相同，没有写入任何内容。"
                                 : "已应用：" + std::to_string(changes.size()) + " 处不同，发送了 " + std::to_string(sent) +
                                       " 个写入命令。");
    return ExitDone;
}

}  // namespace starbridge::cli
