// What each operation must leave in the receiver's memory, worked out from the memory map alone,
// and the description each key must then show where the model knows it.
#pragma once

#include <QByteArray>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "operations.h"

namespace starbridge::model {

class ReceiverModel {
public:
    ReceiverModel() { memory_.fill(memory::NoCode); }

    // `before` is the command the port held before the operation: start/stop sends its code
    // and width bytes on. `press` is the remote key a learn or power-key operation got.
    void Apply(const Operation& op, const Report& lastCommandBefore, const LearnedCode& press);

    // The file an export must have written.
    QByteArray ExportedFile(const Operation& op) const;

    // The description of key k in mode m, when the model knows what it must be.
    std::optional<std::string> Description(KeyIndex k, ModeIndex m) const;

    const memory::Bytes& memory() const { return memory_; }

private:
    // What an assignment stored and the bytes its description rests on.
    struct Assigned {
        std::string shown;
        std::map<int, Byte> bytes;  // address -> value
    };

    Byte At(int address) const { return memory_[static_cast<std::size_t>(address)]; }
    void Set(int address, Byte value) { memory_[static_cast<std::size_t>(address)] = value; }
    void Learn(KeyIndex k, const LearnedCode& press);
    void Assign(const Operation& op, const Report& before);
    void ImportData(const Operation& op);

    memory::Bytes memory_;
    std::map<std::pair<KeyIndex, ModeIndex>, Assigned> assigned_;
};

}  // namespace starbridge::model
