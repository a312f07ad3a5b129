/*
 * Makes random user operations for a model-based test and replays each one either through the
 * actions and transfer functions on an emulated port or as starbridge-cli arguments.
 * OperationSource draws every random choice through Below, and Next reads the current memory image
 * so that some learns reuse a code another slot already holds. AnyAssignment picks from a pool
 * that is built once from the expected vocabulary plus keyboard entries, start/stop, a refused
 * assignment and run commands. windowOnly_ keeps out what the command line cannot do. Both replays
 * first write any file bytes of the operation to codes.bin or data.bin in the given folder.
 */
#include "operations.h"

#include <QFile>

#include <map>

#include "actions/key_codes.h"
#include "actions/key_display.h"
#include "functions/expected_vocabulary.h"
#include "functions/function_text.h"
#include "transfer/settings_file.h"

namespace starbridge::model {

namespace {

// Keyboard keys by their HID usage ID, with the name the description shows after the modifiers.
struct UsageKey {
    // Text appended after the modifier prefix in the entry's shown name.
    const char* shown;
    // Stored as the entry's code byte.
    Byte usage;
};
// A sample of keys: in EntryPool each one is paired with all 16 modifier prefixes, giving 12 × 16
// = 192 keyboard entries.
constexpr UsageKey KeyboardUsages[] = {
    {"a", 4},      {"e", 8},      {"q", 20},         {"z", 29},      {"1!", 30},  {"0)", 39},
    {"Enter", 40}, {"ESC", 41},   {"BackSpace", 42}, {"Space", 44},  {"F1", 58},  {"F12", 69},
};

// Characters of a run command and the byte each is stored as: its key's usage ID; capitals are
// stored as their lower-case key, and a character without a key as 3.
struct StoredCharacter {
    // Text typed into the command, stored byte, and the glyph the display is expected to show.
    const char* utf8;
    Byte stored;
    const char* shown;
};
// AnyAssignment drops the last element when windowOnly_ is false, so only the final position may
// hold the character without a key.
constexpr StoredCharacter CommandCharacters[] = {
    {"a", 4, "a"}, {"k", 14, "k"}, {"z", 29, "z"}, {"Q", 20, "q"},  {"1", 30, "1"},
    {"9", 38, "9"}, {"0", 39, "0"}, {" ", 44, " "}, {".", 55, "."},  {"/", 56, "/"},
    {"-", 45, "-"}, {"中", 3, "□"},  // the one without a key stays last
};

constexpr const char* CommandPrefix = "命令:";
constexpr const char* StartStopText = "启动/停止 控制器";

// First counts each shown text across the three vocabularies, then adds only texts that occur
// once, so each text maps back to one kind and code. Keyboard entries follow with kind 0x10 |
// bits; for example, bits 3 gives kind 0x13 with ModifierPrefixes[3] before the key name.
std::vector<Assignment> EntryPool()
{
    using namespace functions;
    // Texts that several rows show stand for whichever the dialogs make first: left out.
    std::map<std::string, int> seen;
    for (const expected::Item& item : expected::Multimedia)
        ++seen[item.shown];
    for (const expected::Item& item : expected::MediaCenter)
        ++seen[item.shown];
    for (const expected::MouseItem& item : expected::Mouse)
        ++seen[item.shown];

    std::vector<Assignment> pool;
    // The shown text serves both as the text to parse and as the display the model expects.
    const auto add = [&pool](const std::string& shown, Byte kind, Byte code) {
        pool.push_back({shown, Stores::Entry, kind, code, {}, shown});
    };
    for (const expected::Item& item : expected::Multimedia)
        if (seen[item.shown] == 1)
            add(item.shown, item.kind, item.code);
    for (const expected::Item& item : expected::MediaCenter)
        if (seen[item.shown] == 1)
            add(item.shown, item.kind, item.code);
    for (const expected::MouseItem& item : expected::Mouse)
        if (seen[item.shown] == 1)
            add(item.shown, item.kind, item.code);
    // Indexes ModifierPrefixes 0 to 15, one prefix for each combination of the four modifier bits.
    for (int bits = 0; bits < 16; ++bits)
        for (const UsageKey& key : KeyboardUsages)
            add("键盘:" + expected::ModifierPrefixes[bits].toStdString() + key.shown, static_cast<Byte>(0x10 | bits),
                key.usage);
    return pool;
}

// The pool is built on the first call and reused by every later AnyAssignment.
const std::vector<Assignment>& Entries()
{
    static const std::vector<Assignment> pool = EntryPool();
    return pool;
}

// Joins the selected modes as 1-based numbers: selecting modes 0 and 2 gives "1,3", and no
// selection gives an empty string.
std::string ModeList(const ModeSelection& modes)
{
    std::string list;
    for (ModeIndex m = 0; m < ModeCount; ++m)
        if (modes[static_cast<std::size_t>(m)]) {
            // Appended piece by piece: g++ 12 at -O3 sees an overlapping copy in "," + std::string.
            if (!list.empty())
                list += ',';
            list += std::to_string(m + 1);
        }
    return list;
}

// A failed open or a short write stops the whole run through qFatal, so no replay reads a partial
// file.
void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

}  // namespace

// The names table is indexed by OpKind and must follow its order. For example, Assign on key index
// 2 with modes 0 and 1 gives: assign key 3 "text" modes 1,2.
std::string Operation::Describe() const
{
    static const char* const names[] = {"select",      "learn",        "clear",       "assign",
                                        "mode-switch", "power-key",    "export-codes", "import-codes",
                                        "clear-codes", "export-data",  "import-data", "clear-data"};
    std::string text = names[static_cast<int>(kind)];
    text += " key " + std::to_string(key + 1);
    if (kind == OpKind::Assign)
        text += " \"" + assignment.text + "\" modes " + ModeList(modes);
    if (kind == OpKind::ExportData || kind == OpKind::ImportData || kind == OpKind::ClearData)
        text += mode ? " mode " + std::to_string(*mode + 1) : std::string(" all modes");
    if (!file.isEmpty())
        text += " file of " + std::to_string(file.size()) + " bytes";
    return text;
}

// Each byte is uniform over 0 to 255.
QByteArray OperationSource::Bytes(int length)
{
    QByteArray bytes(length, '\0');
    for (char& b : bytes)
        b = static_cast<char>(Below(256));
    return bytes;
}

// The weights are out of 20: 12 for an entry, 1 for start/stop, 1 for the refused assignment, 1
// for a command of the wrong length (14 or 0 characters) and 5 for a command of 1 to 13
// characters.
Assignment OperationSource::AnyAssignment()
{
    const int pick = Below(20);
    if (pick < 12)
        return Entries()[static_cast<std::size_t>(Below(static_cast<int>(Entries().size())))];
    if (pick == 12)
        return {StartStopText, Stores::StartStop, 0, 0, {}, StartStopText};
    if (pick == 13)
        return {"未定义", Stores::Nothing, 0, 0, {}, {}};  // refused: names nothing
    // A run command of 1 to 13 characters, now and then one that is too long or empty.
    const int length = pick == 14 ? (Below(2) ? 14 : 0) : 1 + Below(13);
    // Stores::Nothing marks a command of 0 or 14 characters as one the model expects to be
    // refused.
    Assignment a{CommandPrefix, length >= 1 && length <= 13 ? Stores::RunCommand : Stores::Nothing, 0, 0, {}, {}};
    a.shown = CommandPrefix;
    for (int i = 0; i < length; ++i) {
        // The last character has no key: the window stores it as 3, starbridge-cli refuses it.
        const int offered = static_cast<int>(std::size(CommandCharacters)) - (windowOnly_ ? 0 : 1);
        const StoredCharacter& c = CommandCharacters[Below(offered)];
        a.text += c.utf8;
        a.shown += c.shown;
        // Records the byte the model expects to be stored; "Q", for example, stores 20, the usage
        // of its lower-case key.
        a.characters.push_back(c.stored);
    }
    return a;
}

// Of rolls 0 to 99: 0–14 select, 15–26 learn, 27–31 clear for the window only (for the command
// line these fall into assign), up to 61 assign, 62–69 mode switch, 70–73 power key, and the rest
// transfers.
Operation OperationSource::Next(const memory::Bytes& memory)
{
    Operation op;
    op.key = Below(KeyCount);
    // Selections and assignments are what users do most; transfers now and then.
    const int roll = Below(100);
    if (roll < 15) {
        op.kind = OpKind::Select;
    } else if (roll < 27) {
        op.kind = OpKind::Learn;
        // When how is 2 or 3, and for every command-line learn, press stays empty and the replay
        // sets no next press.
        const int how = Below(4);
        if (windowOnly_ && how == 0) {
            // A key some slot already holds: the learn must find it and write nothing.
            const KeyIndex other = Below(KeyCount);
            // Copies the customer and data code bytes of another slot from memory; the third byte
            // is 0x55 half the time and random otherwise.
            op.press = LearnedCode{memory[static_cast<std::size_t>(memory::CustomerCodeAddress(other))],
                                        memory[static_cast<std::size_t>(memory::DataCodeAddress(other))],
                                        static_cast<Byte>(Below(2) ? 0x55 : Below(256))};
        } else if (windowOnly_ && how == 1) {
            op.press = LearnedCode{static_cast<Byte>(Below(256)), static_cast<Byte>(Below(256)),
                                        static_cast<Byte>(Below(2) ? 0x55 : Below(256))};
        }
    } else if (roll < 32 && windowOnly_) {
        op.kind = OpKind::Clear;
    } else if (roll < 62) {
        op.kind = OpKind::Assign;
        op.assignment = AnyAssignment();
        // Each mode is selected with chance one in three; one mode is then forced on.
        for (bool& selected : op.modes)
            selected = Below(3) == 0;
        op.modes[static_cast<std::size_t>(Below(ModeCount))] = true;  // at least one
    } else if (roll < 70) {
        op.kind = OpKind::ModeSwitch;
        for (ModeIndex& target : op.targets)
            target = Below(ModeCount);
    } else if (roll < 74) {
        op.kind = OpKind::PowerKey;
        op.key = windowOnly_ ? op.key : 0;  // the command line names slot 0
    } else {
        static constexpr OpKind transfers[] = {OpKind::ExportCodes, OpKind::ImportCodes, OpKind::ClearCodes,
                                               OpKind::ExportData,  OpKind::ImportData,  OpKind::ClearData};
        op.kind = transfers[Below(6)];
        if (op.kind == OpKind::ExportData || op.kind == OpKind::ImportData || op.kind == OpKind::ClearData)
            op.mode = Below(3) == 0 ? transfer::ModeChoice{} : transfer::ModeChoice{Below(ModeCount)};
        // Mostly a file that fits, sometimes one of a wrong length that must be refused whole.
        const bool fits = Below(8) != 0;
        // Seven files in eight have the right length; a wrong codes file is 127 or 129 bytes.
        if (op.kind == OpKind::ImportCodes)
            op.file = Bytes(fits ? transfer::SettingsFileSize : Below(2) ? 127 : 129);
        if (op.kind == OpKind::ImportData) {
            // A single mode takes ModeFileSize; all modes take any length from shortest to longest
            // inclusive. A wrong file takes the size of the other layout.
            const int right = op.mode ? transfer::ModeFileSize
                                      : transfer::AllModesShortest +
                                            Below(transfer::AllModesLongest - transfer::AllModesShortest + 1);
            op.file = Bytes(fits ? right : op.mode ? transfer::AllModesFileSize : transfer::ModeFileSize);
        }
    }
    return op;
}

// Both codes operations share codes.bin and every data operation uses data.bin, so an export and a
// later import of the same kind meet the same path.
QString FileOf(const Operation& op, const QDir& folder)
{
    return folder.filePath(op.kind == OpKind::ExportCodes || op.kind == OpKind::ImportCodes ? "codes.bin"
                                                                                           : "data.bin");
}

void RunThroughActions(const Operation& op, test::EmulatedPort& port, const QDir& folder,
                       transfer::LastPercentage& last)
{
    const QString file = FileOf(op, folder);
    // Exports carry no bytes, so the file is left for the export to write.
    if (!op.file.isEmpty())
        WriteFileBytes(file, op.file);
    switch (op.kind) {
    case OpKind::Select:
        actions::ReadKeyDisplay(port, op.key);
        return;
    case OpKind::Learn: {
        if (op.press)
            port.setNextPress(*op.press);
        const LearnedCode captured = actions::AwaitRemoteKey(port, op.key);
        // The code is stored only if no slot already uses it, matching the learn that must write
        // nothing.
        if (!actions::CodeInUse(port, captured))
            actions::StoreKeyCode(port, op.key, captured);
        return;
    }
    case OpKind::Clear:
        actions::ClearKeyCode(port, op.key);
        return;
    case OpKind::Assign: {
        // The dialogs offer only what can be assigned, and refuse a run command that does not
        // fit before anything is sent; a key is selected before a dialog opens.
        const functions::ParsedFunctionText parsed = functions::ParseFunctionText(op.assignment.text);
        // Text that does not parse ends the operation with nothing sent.
        if (!parsed.ok())
            return;
        if (const auto* command = std::get_if<functions::RunCommandText>(&parsed.function)) {
            if (!actions::RunCommandLengthFits(command->text))
                return;
            actions::ReadKeyDisplay(port, op.key);
            // The result is ignored; the model compares the port's state afterwards.
            static_cast<void>(actions::AssignRunCommand(port, op.key, op.modes, command->text));
        } else if (const auto* entry = std::get_if<functions::FunctionEntry>(&parsed.function)) {
            actions::ReadKeyDisplay(port, op.key);
            actions::AssignEntry(port, op.key, op.modes, *entry);
        } else {
            actions::ReadKeyDisplay(port, op.key);
            actions::AssignStartStop(port, op.key, op.modes);
        }
        return;
    }
    case OpKind::ModeSwitch:
        actions::WriteModeSwitch(port, op.key, op.targets);
        return;
    case OpKind::PowerKey:
        if (op.press)
            port.setNextPress(*op.press);
        // The key is pressed as if for a learn on op.key, but the code is stored as the power key.
        actions::StorePowerKeyCode(port, actions::AwaitRemoteKey(port, op.key));
        return;
    case OpKind::ExportCodes:
        transfer::ExportSettings(port, file, {});
        return;
    case OpKind::ImportCodes:
        transfer::ImportSettings(port, file, last, {});
        return;
    case OpKind::ClearCodes:
        transfer::ClearSettings(port, {});
        return;
    case OpKind::ExportData:
        transfer::ExportModeData(port, op.mode, file, last, {});
        return;
    case OpKind::ImportData:
        transfer::ImportModeData(port, op.mode, file, last, {});
        return;
    case OpKind::ClearData:
        transfer::ClearModeData(port, op.mode, last, {});
        return;
    }
}

// Builds the starbridge-cli arguments for the same operation, with 1-based key and mode numbers,
// writing the file bytes first just as RunThroughActions does.
QStringList CliArguments(const Operation& op, const QDir& folder)
{
    const QString key = QString::number(op.key + 1);
    const QString file = FileOf(op, folder);
    if (!op.file.isEmpty())
        WriteFileBytes(file, op.file);
    QStringList modeOption;
    if (op.mode)
        modeOption = {"--mode", QString::number(*op.mode + 1)};
    switch (op.kind) {
    case OpKind::Select:
        return {"show", key};
    case OpKind::Learn:
        return {"learn", key};
    case OpKind::Clear:
        // Next makes Clear only for the window, so here it falls through to qFatal.
        break;
    case OpKind::Assign:
        // "--" ends the options, so a command text starting with '-' is still read as the text.
        return {"assign", key, "--modes", QString::fromStdString(ModeList(op.modes)), "--",
                QString::fromStdString(op.assignment.text)};
    case OpKind::ModeSwitch: {
        QStringList arguments{"mode-switch", key};
        for (const ModeIndex target : op.targets)
            arguments << QString::number(target + 1);
        return arguments;
    }
    case OpKind::PowerKey:
        // learn-power names no key; Next sets key 0 for the command line to match.
        return {"learn-power"};
    case OpKind::ExportCodes:
        return {"export-codes", file, "--yes"};
    case OpKind::ImportCodes:
        return {"import-codes", file};
    case OpKind::ClearCodes:
        return {"clear-codes", "--yes"};
    case OpKind::ExportData:
        return QStringList{"export-data", file, "--yes"} + modeOption;
    case OpKind::ImportData:
        return QStringList{"import-data", file} + modeOption;
    case OpKind::ClearData:
        return QStringList{"clear-data", "--yes"} + modeOption;
    }
    // Reached only for Clear or a kind outside the switch.
    qFatal("starbridge-cli has no command for: %s", op.Describe().c_str());
}

}  // namespace starbridge::model
