// Random operations on the receiver, as a user makes them in the window or with starbridge-cli:
// select, learn, clear, assign, mode switch, the power key and the six transfers. Each is run
// here through the same actions the window calls; each also knows the command line that asks
// starbridge-cli for the same thing.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QStringList>

#include <optional>
#include <random>
#include <string>

#include "actions/assignment.h"
#include "actions/mode_switch.h"
#include "sim/receiver_emulator.h"
#include "support/emulated_port.h"
#include "transfer/mode_data.h"
#include "transfer/progress.h"

namespace starbridge::model {

enum class OpKind {
    Select,
    Learn,
    Clear,       // one key's code; the window only
    Assign,      // an entry, a run command or start/stop, by its text
    ModeSwitch,
    PowerKey,
    ExportCodes,
    ImportCodes,
    ClearCodes,
    ExportData,
    ImportData,
    ClearData,
};

// What an assignment stores, written out from the memory map and the HID usage tables rather
// than taken from the code under test.
enum class Stores { Entry, RunCommand, StartStop, Nothing };

struct Assignment {
    std::string text;  // as given to `assign`
    Stores stores = Stores::Nothing;
    Byte kind = 0;     // Entry
    Byte code = 0;
    std::vector<Byte> characters;  // RunCommand: one stored byte per character
    std::string shown;             // the description the key then shows in each mode assigned
};

struct Operation {
    OpKind kind = OpKind::Select;
    KeyIndex key = 0;
    ModeSelection modes{};
    Assignment assignment;
    actions::ModeTargets targets{};
    std::optional<LearnedCode> press;  // the remote key; empty: a code no slot holds
    transfer::ModeChoice mode;              // ExportData, ImportData, ClearData
    QByteArray file;                        // ImportCodes, ImportData: the file's bytes

    // One line for a failure message.
    std::string Describe() const;
};

// Draws operations from a fixed seed; the same seed gives the same sequence.
class OperationSource {
public:
    // `withWindowOnly`: also draws operations starbridge-cli has no command for (one key's
    // clear), remote keys other than the one the simulator's auto-learn presses, and run
    // commands with a character that has no key, which starbridge-cli refuses.
    OperationSource(unsigned seed, bool withWindowOnly) : random_(seed), windowOnly_(withWindowOnly) {}

    // `memory` is the receiver as it is now, so that learning can press a key some slot holds.
    Operation Next(const memory::Bytes& memory);

private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    Assignment AnyAssignment();
    QByteArray Bytes(int length);

    std::mt19937 random_;
    bool windowOnly_;
};

// Runs `op` through the window's actions against `port`, with files in `folder`.
void RunThroughActions(const Operation& op, test::EmulatedPort& port, const QDir& folder,
                       transfer::LastPercentage& last);

// The same request to starbridge-cli; a file it imports is written into `folder` first.
QStringList CliArguments(const Operation& op, const QDir& folder);

// The file an operation exports to or imports from.
QString FileOf(const Operation& op, const QDir& folder);

}  // namespace starbridge::model
