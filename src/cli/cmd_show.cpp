// show: keys as the window shows them, from the receiver or offline from a file.
#include "actions/key_display.h"
#include "arguments.h"
#include "backup_file.h"
#include "commands.h"
#include "messages/exit_status.h"
#include "file_image.h"
#include "functions/describe.h"
#include "interrupt.h"
#include "key_listing.h"
#include "text/translate.h"

namespace starbridge::cli {

namespace {

// The command name passed to ReadBackup and BadUsage, so their messages name show.
constexpr const char* Command = "show";

// `file` is set only when the first operand is not a number. `keys` holds zero-based indexes.
struct ShowRequest {
    std::optional<std::string> file;
    std::vector<KeyIndex> keys;  // all 64 when none was asked
};

std::vector<ModeIndex> AllModes()
{
    std::vector<ModeIndex> modes;
    for (ModeIndex m = 0; m < ModeCount; ++m)
        modes.push_back(m);
    return modes;
}

// Keys are read one after another, with a Ctrl-C check after each, so an interrupt stops between
// keys. The power key is read only after every requested key has been read.
KeyListing FromReceiver(CommandPort& receiver, const std::vector<KeyIndex>& keys)
{
    KeyListing listing;
    listing.modes = AllModes();
    for (const KeyIndex k : keys) {
        // The same reads as the window's key selection, key after key.
        const actions::KeyDisplay shown = actions::ReadKeyDisplay(receiver, k);
        // k + 1 turns the zero-based index into the number users see, so index 0 is listed as key
        // 1.
        listing.keys.push_back({k + 1, shown.learnedCode, {shown.modes.begin(), shown.modes.end()}});
        StopIfInterrupted();
    }
    listing.powerKey = actions::ReadPowerKeyCode(receiver);
    return listing;
}

// A settings file leaves `modes` empty, so its keys carry a code and no functions. A one-mode file
// lists only `mode`, an all-modes file lists every mode, and neither of these reads a code.
KeyListing FromFile(FileImage& image, transfer::FileKind kind, ModeIndex mode, const std::vector<KeyIndex>& keys)
{
    KeyListing listing;
    // A settings file holds codes only, a data file functions only.
    if (kind == transfer::FileKind::OneMode)
        listing.modes = {mode};
    else if (kind == transfer::FileKind::AllModes)
        listing.modes = AllModes();
    for (const KeyIndex k : keys) {
        ListedKey key{k + 1, std::nullopt, {}};
        if (kind == transfer::FileKind::Settings)
            key.code = actions::ReadKeyCode(image, k);
        for (const ModeIndex m : listing.modes)
            key.functions.push_back(functions::DescribeFunction(image, k, m));
        listing.keys.push_back(std::move(key));
    }
    return listing;
}

void Print(Console& console, const KeyListing& listing, bool json)
{
    if (json)
        PrintJson(console, listing);
    else
        PrintTable(console, listing);
}

int ShowFile(const std::string& path, const std::vector<KeyIndex>& keys, const Invocation& invocation,
             Tools& tools)
{
    // --mode reaches ReadBackup as raw text. When no backup comes back, its status is returned
    // unchanged and nothing is printed here.
    const BackupRead read = ReadBackup(tools.console, Command, path, invocation.value("mode"));
    if (!read.backup)
        return read.status;
    const Backup& backup = *read.backup;
    FileImage image(backup.bytes, backup.kind, backup.mode);
    KeyListing listing = FromFile(image, backup.kind, backup.mode, keys);
    listing.file = path;
    listing.fileKind = KindName(backup.kind);
    Print(tools.console, listing, invocation.has("json"));
    return ExitDone;
}

}  // namespace

int RunShow(const Invocation& invocation, Tools& tools)
{
    ShowRequest request;
    const std::vector<std::string>& operands = invocation.operands;
    // A number is a key; the first operand may be a file instead ("./12" for a file named 12).
    std::size_t first = 0;
    // Only the first operand is tested, so "./12" takes the file path even though a bare 12 would
    // be a key.
    if (!operands.empty() && !IsNumber(operands.front())) {
        request.file = operands.front();
        first = 1;
    }
    for (std::size_t i = first; i < operands.size(); ++i) {
        const Read<KeyIndex> key = ReadKey(operands[i]);
        // A numeric operand that ReadKey rejects reports ReadKey's own problem. A non-numeric
        // operand after the first gets the message that a file may only come first.
        if (!key.value)
            return BadUsage(tools.console, Command,
                            IsNumber(operands[i]) ? key.problem
                                                  : text::Fill(text::Tr("cli", "“%1”不是按键编号（1 至 64）；文件只能写在第一个"),
                                                               {operands[i]}));
        request.keys.push_back(*key.value);
    }
    // When no keys are asked for, all KeyCount keys are shown, in order.
    if (request.keys.empty())
        for (KeyIndex k = 0; k < KeyCount; ++k)
            request.keys.push_back(k);

    if (request.file)
        return ShowFile(*request.file, request.keys, invocation, tools);
    // --mode only describes a one-mode file, so using it without a file is a usage error.
    if (invocation.has("mode"))
        return BadUsage(tools.console, Command, text::Tr("cli", "--mode 只用于显示单模式数据文件"));
    try {
        // Print runs only after FromReceiver returns, so an interruption mid-read prints no
        // partial listing, only the interrupted message and status.
        Print(tools.console, FromReceiver(tools.receiver, request.keys), invocation.has("json"));
    } catch (const link::Cancelled&) {
        tools.console.Tell(text::Tr("cli", "已中断。"));
        return InterruptedStatus();
    }
    return ExitDone;
}

}  // namespace starbridge::cli
