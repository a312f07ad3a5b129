#include "configuration.h"

#include <algorithm>

#include "interrupt.h"
#include "protocol/memory_map.h"
#include "transfer/import_plan.h"
#include "transfer/mode_data.h"
#include "text/translate.h"

namespace starbridge::cli {

namespace {

void Add(AddressSet& set, int first, int end)
{
    for (int a = first; a < end; ++a)
        set.set(static_cast<std::size_t>(a));
}

// Every address a file of `kind` covers.
void AddFileAreas(AddressSet& set, transfer::FileKind kind, ModeIndex m)
{
    for (const transfer::FileArea& area : transfer::AreasOf(kind, m))
        Add(set, area.address, area.address + area.length);
}

void AddModeBlocks(AddressSet& set, ModeIndex m) { AddFileAreas(set, transfer::FileKind::OneMode, m); }

// The length byte of a run command is used as stored, up to 255.
constexpr int LongestStoredLength = 255;

bool IsCodeAddress(int address) { return address < memory::FunctionTable || address >= memory::DataCodeTable; }

}  // namespace

Scope ScopeOf(const Backup& backup)
{
    // A data file's import can change what other modes show: a mode-switch mark in mode 1 reaches
    // every mode, and a run command whose stored length runs past its slot reads into the next.
    Scope scope = backup.kind == transfer::FileKind::Settings ? Scope{} : AllFunctions();
    scope.codes = backup.kind == transfer::FileKind::Settings;
    scope.addresses = Imported({}, backup).written();
    return scope;
}

transfer::Plan Imported(const memory::Image& now, const Backup& backup)
{
    return transfer::PlanImport(now, backup.kind, backup.mode, backup.bytes);
}

Scope AllFunctions()
{
    Scope scope;
    for (ModeIndex m = 0; m < ModeCount; ++m) {
        scope.modes.push_back(m);
        AddModeBlocks(scope.addresses, m);
    }
    return scope;
}

Scope Joined(const Scope& a, const Scope& b)
{
    Scope joined{a.codes || b.codes, {}, a.powerKey || b.powerKey, a.addresses | b.addresses};
    for (ModeIndex m = 0; m < ModeCount; ++m)
        if (std::ranges::count(a.modes, m) || std::ranges::count(b.modes, m))
            joined.modes.push_back(m);
    return joined;
}

memory::Image ReadReceiver(Tools& tools, const Scope& scope)
{
    AddressSet wanted = scope.addresses;
    if (scope.codes) {
        AddFileAreas(wanted, transfer::FileKind::Settings, 0);
    }
    // A description also reads the key's mode-1 entry (the mode-switch mark), its mode-1
    // run-command slot (the targets), and a run command as long as its stored length says, which
    // may run past the mode's texts up to the last byte a length can reach.
    for (const ModeIndex m : scope.modes) {
        AddModeBlocks(wanted, m);
        AddModeBlocks(wanted, 0);
        const transfer::FileArea texts = transfer::AreasOf(transfer::FileKind::OneMode, m).back();
        const int textsEnd = texts.address + texts.length;
        Add(wanted, textsEnd, std::min(textsEnd + LongestStoredLength, memory::UnusedAddress));
    }
    if (scope.powerKey)
        Add(wanted, memory::PowerKeyCode, memory::PowerKeyCode + 2);

    // Codes travel as the settings transfers send them, function data as the bulk runs.
    AddressSet codes;
    for (int a = 0; a < memory::Size; ++a)
        codes.set(static_cast<std::size_t>(a), IsCodeAddress(a));
    const std::vector<transfer::AreaBlock> codeBlocks = transfer::BlocksCovering(wanted & codes);
    const std::vector<transfer::AreaBlock> dataBlocks = transfer::BlocksCovering(wanted & ~codes);

    memory::Image image;
    Console::ProgressBar bar(tools.console, text::Tr("cli", "读取接收器"));
    const int total = static_cast<int>(codeBlocks.size() + dataBlocks.size());
    int done = 0;
    transfer::StripProgress strip(transfer::Strip::B, [&bar](const transfer::ProgressUpdate& update) {
        bar.Show(update);
        StopIfInterrupted();
    });
    const auto step = [&] { strip.Show(transfer::RoundHalfEven(++done * 100L, total), true); };
    transfer::ReadBlocks(tools.receiver, transfer::Sending::WithDiscovery, codeBlocks, image.bytes(), step);
    transfer::ReadBlocks(tools.receiver, transfer::Sending::Exchange, dataBlocks, image.bytes(), step);
    return image;
}

}  // namespace starbridge::cli
