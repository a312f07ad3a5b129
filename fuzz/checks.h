// What must hold for any bytes that reach the program from outside: one check per boundary.
// The libFuzzer entry of each fuzz target calls one of these, and the normal test suite runs
// every file of fuzz/corpus/ and fuzz/regressions/ through the same function.
//
// A check that finds something wrong throws CheckFailed; under libFuzzer that aborts, which
// the fuzzer reports as a crash together with the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace starbridge::fuzz {

using Input = std::span<const std::uint8_t>;

struct CheckFailed : std::logic_error {
    using std::logic_error::logic_error;
};

// `what` is the text of the fault, or a function that words it. The checks run in loops over
// every byte and key of an input, so a text that takes work to make is made only on a failure.
template <class What>
void Require(bool holds, const What& what)
{
    if (holds)
        return;
    if constexpr (std::is_invocable_v<What>)
        throw CheckFailed(what());
    else
        throw CheckFailed(what);
}

// A backup file of any length and bytes, read as `show FILE` reads it.
void CheckBackupFile(Input input);
// The same files: the image `show FILE` reads, exported.
void CheckBackupImage(Input input);
// The same files through the three imports.
void CheckBackupImport(Input input);
// A function text as `assign` reads it, assigned and read back.
void CheckFunctionText(Input input);
// starbridge-cli's arguments, split on NUL bytes, as main() parses and reads them.
void CheckCliArguments(Input input);
// Replies of any report ID and length to the window's and the command line's reads.
void CheckDeviceReplies(Input input);
// Packets of any length on a virtual receiver's sockets.
void CheckSimPackets(Input input);
// The settings and mode-data transfers against a receiver that answers anything.
void CheckTransferLoops(Input input);

struct Target {
    const char* name;  // the folder under fuzz/corpus/ and fuzz/regressions/
    void (*check)(Input);
};

inline constexpr Target Targets[] = {
    {"backup_file", CheckBackupFile},     {"backup_image", CheckBackupImage},
    {"backup_import", CheckBackupImport}, {"function_text", CheckFunctionText},
    {"cli_arguments", CheckCliArguments}, {"device_replies", CheckDeviceReplies},
    {"sim_packets", CheckSimPackets},     {"transfer_loops", CheckTransferLoops},
};

}  // namespace starbridge::fuzz
