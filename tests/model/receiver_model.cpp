/*
 * Keeps its own copy of the receiver's memory and works out, operation by operation, the bytes
 * each one must leave there. Apply writes straight into `memory_` using only the memory map's
 * address helpers. ExportedFile reads the same copy back out in the layout an export must have.
 * Assign also records, per key and mode, the bytes a description rests on. Description checks
 * those bytes against `memory_` later, so a later overwrite makes the model stop vouching for it.
 * Apply has to be called once per operation in the order they ran, because learning and start/stop
 * depend on earlier state.
 */
#include "receiver_model.h"

#include <algorithm>

namespace starbridge::model {

namespace {

using namespace memory;

// A press whose flag equals this value compares all eight bits of the customer code in Learn; any
// other flag ignores the top bit.
constexpr Byte FullCodeFlag = 0x55;
// WriteMemory's width byte: these store the first data byte only.
constexpr Byte OneByteWidths[] = {1, 255};

// Mode blocks lie end to end, so mode m's function block starts m whole blocks past FunctionTable;
// ModeTexts lays out the command text area the same way.
int ModeFunctions(ModeIndex m) { return FunctionTable + FunctionBlockSize * m; }
int ModeTexts(ModeIndex m) { return CommandTextArea + CommandBlockSize * m; }

}  // namespace

// Select and both exports only read, so they leave the model as it is; every other kind sets bytes
// in `memory_` directly.
void ReceiverModel::Apply(const Operation& op, const Report& lastCommandBefore, const LearnedCode& press)
{
    switch (op.kind) {
    case OpKind::Select:
    case OpKind::ExportCodes:
    case OpKind::ExportData:
        return;
    case OpKind::Learn:
        Learn(op.key, press);
        return;
    case OpKind::Clear:
        Set(CustomerCodeAddress(op.key), NoCode);
        Set(DataCodeAddress(op.key), NoCode);
        return;
    case OpKind::Assign:
        Assign(op, lastCommandBefore);
        return;
    case OpKind::ModeSwitch:
        // The byte after the mark is zeroed, then one target is written per mode; Description
        // shows a target of 0xFF as unset.
        Set(ModeSwitchMarkAddress(op.key), ModeSwitchMark);
        Set(ModeSwitchMarkAddress(op.key) + 1, 0);
        for (ModeIndex m = 0; m < ModeCount; ++m)
            Set(ModeTargetAddress(op.key, m), static_cast<Byte>(op.targets[static_cast<std::size_t>(m)]));
        return;
    case OpKind::PowerKey:
        Set(PowerKeyCode, press.customer);
        Set(PowerKeyCode + 1, press.data);
        return;
    case OpKind::ImportCodes:
        // A codes file of any other length changes nothing. The file holds all customer codes and
        // then all data codes, so key k's data code is at offset KeyCount + k.
        if (op.file.size() != 2 * KeyCount)
            return;
        for (KeyIndex k = 0; k < KeyCount; ++k) {
            Set(CustomerCodeAddress(k), static_cast<Byte>(op.file[k]));
            Set(DataCodeAddress(k), static_cast<Byte>(op.file[KeyCount + k]));
        }
        return;
    case OpKind::ClearCodes:
        for (KeyIndex k = 0; k < KeyCount; ++k) {
            Set(CustomerCodeAddress(k), NoCode);
            Set(DataCodeAddress(k), NoCode);
        }
        return;
    case OpKind::ImportData:
        ImportData(op);
        return;
    case OpKind::ClearData:
        // With a mode, that mode's two blocks are zeroed. Without one, everything from
        // FunctionTable up to UnusedAddress is filled with 0xFF instead.
        if (op.mode) {
            for (int i = 0; i < FunctionBlockSize; ++i)
                Set(ModeFunctions(*op.mode) + i, 0x00);
            for (int i = 0; i < CommandBlockSize; ++i)
                Set(ModeTexts(*op.mode) + i, 0x00);
        } else {
            for (int a = FunctionTable; a < UnusedAddress; ++a)
                Set(a, 0xFF);
        }
        return;
    }
}

void ReceiverModel::Learn(KeyIndex k, const LearnedCode& press)
{
    // A code some slot holds already, this one included, is not stored again. Without the full
    // code flag the top bit of the customer code does not count.
    const Byte customerMask = press.flag == FullCodeFlag ? 0xFF : 0x7F;
    // Example: the flag is not 0x55, a slot holds customer 0x85, and the press has customer 0x05
    // with the same data byte. Both mask to 0x05, so nothing is stored.
    for (KeyIndex slot = 0; slot < KeyCount; ++slot)
        if (At(DataCodeAddress(slot)) == press.data &&
            (At(CustomerCodeAddress(slot)) & customerMask) == (press.customer & customerMask))
            return;
    Set(CustomerCodeAddress(k), press.customer);
    Set(DataCodeAddress(k), press.data);
}

void ReceiverModel::Assign(const Operation& op, const Report& before)
{
    const Assignment& a = op.assignment;
    for (ModeIndex m = 0; m < ModeCount; ++m) {
        // A mode that is not selected, or an assignment that stores nothing, leaves both memory
        // and `assigned_` for that key and mode untouched.
        if (!op.modes[static_cast<std::size_t>(m)] || a.stores == Stores::Nothing)
            continue;
        const int entry = FunctionEntryAddress(op.key, m);
        Assigned record{a.shown, {}};
        switch (a.stores) {
        case Stores::Entry:
            record.bytes = {{entry, a.kind}, {entry + 1, a.code}};
            break;
        case Stores::RunCommand:
            // A run command stores its kind, then its character count, then one byte per character
            // at consecutive command-character addresses; three characters put 3 at entry + 1.
            record.bytes = {{entry, RunCommandKind}, {entry + 1, static_cast<Byte>(a.characters.size())}};
            for (std::size_t i = 0; i < a.characters.size(); ++i)
                record.bytes[CommandCharAddress(op.key, m, static_cast<int>(i))] = a.characters[i];
            break;
        case Stores::StartStop:
            // Only the kind byte is set: the code byte and the width go out as the command
            // before left them, and a one-byte width keeps the stored code byte.
            record.bytes = {{entry, StartStopKind}};
            // Example: the preceding description read had width 2, which is not a one-byte width,
            // so the code byte takes before[5]. This write is not added to `record.bytes`, so
            // Description checks only the kind byte.
            if (std::find(std::begin(OneByteWidths), std::end(OneByteWidths), before[6]) == std::end(OneByteWidths))
                Set(entry + 1, before[5]);
            break;
        case Stores::Nothing:
            break;
        }
        for (const auto& [address, value] : record.bytes)
            Set(address, value);
        // A later assignment to the same key and mode replaces this record.
        assigned_[{op.key, m}] = record;
    }
}

void ReceiverModel::ImportData(const Operation& op)
{
    const auto at = [&op](int offset) { return static_cast<Byte>(op.file[offset]); };
    if (op.mode) {
        // A single-mode file must be exactly one function block plus one command block; any other
        // length changes nothing.
        if (op.file.size() != FunctionBlockSize + CommandBlockSize)
            return;
        for (int i = 0; i < FunctionBlockSize; ++i)
            Set(ModeFunctions(*op.mode) + i, at(i));
        for (int i = 0; i < CommandBlockSize; ++i)
            Set(ModeTexts(*op.mode) + i, at(FunctionBlockSize + i));
        return;
    }
    // 7930 to 7940 bytes; the two bytes at 8000 and 8001 are never written back.
    if (op.file.size() < 7930 || op.file.size() > 7940)
        return;
    // File bytes past the function region are not written back, even within the accepted length
    // range.
    const int written = std::min<int>(static_cast<int>(op.file.size()), UnusedAddress - FunctionTable);
    for (int i = 0; i < written; ++i)
        Set(FunctionTable + i, at(i));
}

QByteArray ReceiverModel::ExportedFile(const Operation& op) const
{
    QByteArray file;
    // Appends `count` bytes from `memory_`, starting at `from`, in address order.
    const auto take = [this, &file](int from, int count) {
        for (int a = from; a < from + count; ++a)
            file.append(static_cast<char>(At(a)));
    };
    if (op.kind == OpKind::ExportCodes) {
        // The same layout ImportCodes reads: every customer code, then every data code.
        take(CustomerCodeTable, KeyCount);
        take(DataCodeTable, KeyCount);
    } else if (op.mode) {
        take(ModeFunctions(*op.mode), FunctionBlockSize);
        take(ModeTexts(*op.mode), CommandBlockSize);
    } else {
        take(FunctionTable, DataCodeTable + 1 - FunctionTable);  // up to the data code of slot 0
    }
    return file;
}

std::optional<std::string> ReceiverModel::Description(KeyIndex k, ModeIndex m) const
{
    // A mode-switch key is one in every mode, whatever its other entries hold.
    if (At(ModeSwitchMarkAddress(k)) == ModeSwitchMark) {
        // Mode and target numbers are shown counting from 1, so target 2 in mode 0 names mode 3.
        const Byte target = At(ModeTargetAddress(k, m));
        return "从模式" + std::to_string(m + 1) + "到" +
               (target == 0xFF ? std::string("未设定") : "模式" + std::to_string(target + 1));
    }
    // Without a record the model has no expectation, and the caller skips the check.
    const auto found = assigned_.find({k, m});
    if (found == assigned_.end())
        return std::nullopt;
    for (const auto& [address, value] : found->second.bytes)
        if (At(address) != value)
            return std::nullopt;  // overwritten since
    return found->second.shown;
}

}  // namespace starbridge::model
