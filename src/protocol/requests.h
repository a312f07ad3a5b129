// The catalogue of requests the program sends, each built in place in the command buffer.
//
// The receiver understands three commands (ReadMemory, WriteMemory, LearnCode); every request is
// one of them at an address of the memory map. Every request sets all eight bytes but one: the
// start/stop entry sets bytes 1 to 4 only, so it sends byte 0 and bytes 5 to 7 as the command
// before it left them, and the receiver stores byte 5 as the entry's code byte.
#pragma once

#include <cstddef>
#include <string>

#include "report.h"

namespace starbridge::request {

enum Opcode : Byte {
    ReadMemoryOpcode = 0xFE,
    WriteMemoryOpcode = 0xFF,
    LearnCodeOpcode = 0xFC,
};

// Width byte of WriteMemory: 0 stores both data bytes, 1 or 255 only the first.
inline constexpr Byte BothBytes = 0;
inline constexpr Byte FirstByteOnly = 1;
inline constexpr Byte FirstByteOnlyImport = 255;  // what the settings import sends
constexpr bool StoresSecondByte(Byte width) { return width != FirstByteOnly && width != FirstByteOnlyImport; }

// A reply holds memory in the bytes after its report ID: a read takes seven bytes at most, and
// count 7 asks for a full reply.
inline constexpr int LongestRead = static_cast<int>(ReportSize) - 1;

// Count byte of the code reads: a full reply for display and export, 1 for the duplicate search.
inline constexpr Byte CodeReadCount = LongestRead;
inline constexpr Byte CodeSearchCount = 1;

// The command buffer as the window leaves it when it ends a key selection: report ID 5, the
// WriteMemory opcode and zeros. Nothing is sent.
void ResetCommandBuffer(Report& r);

// The three commands.
void ReadMemory(Report& r, int first, int last, Byte count);
void WriteMemory(Report& r, int address, Byte first, Byte second, Byte width);
void LearnCode(Report& r, KeyIndex k);

// Reads.
void ProbeRead(Report& r);
void ReadCustomerCode(Report& r, KeyIndex k, Byte count = CodeReadCount);
void ReadDataCode(Report& r, KeyIndex k, Byte count = CodeReadCount);
void ReadModeSwitchMark(Report& r, KeyIndex k);
void ReadFunctionEntry(Report& r, KeyIndex k, ModeIndex m);
void ReadCommandChar(Report& r, KeyIndex k, ModeIndex m, int i);
void ReadModeTarget(Report& r, KeyIndex k, ModeIndex m);
// A bulk read of `length` bytes (2, 4 or 7) starting at `address`.
void ReadBlock(Report& r, int address, int length);

// Writes.
void WriteCustomerCode(Report& r, KeyIndex k, Byte code, Byte width = FirstByteOnly);
void WriteDataCode(Report& r, KeyIndex k, Byte code, Byte width = FirstByteOnly);
void WritePowerKey(Report& r, Byte customerCode, Byte dataCode);
void WriteFunctionEntry(Report& r, KeyIndex k, ModeIndex m, Byte kind, Byte code);
// Sets bytes 1 to 4 only: the code byte and the width stay as the previous command left them.
void WriteStartStopEntry(Report& r, KeyIndex k, ModeIndex m);
void WriteModeSwitchMark(Report& r, KeyIndex k);
// Targets of modes 2*pair and 2*pair + 1, pair = 0..3.
void WriteModeTargets(Report& r, KeyIndex k, int pair, Byte evenTarget, Byte oddTarget);
void WriteCommandChar(Report& r, KeyIndex k, ModeIndex m, int i, Byte stored);
void WriteBlock(Report& r, int address, Byte first, Byte second);

// The address a command names at byte `at` and the byte after it, high byte first: bytes 2 and 3
// hold the address of every memory command, bytes 4 and 5 the last address of a read.
constexpr int AddressAt(const Report& r, std::size_t at) { return r[at] * 256 + r[at + 1]; }
constexpr int CommandAddress(const Report& r) { return AddressAt(r, 2); }
constexpr int ReadLastAddress(const Report& r) { return AddressAt(r, 4); }

// The eight bytes in hex, e.g. "05 fe 00 40 00 41 02 00".
std::string Hex(const Report& r);
// A one-line reading of a command for logs, e.g. "05 fe 00 40 00 41 02 00 (read 64..65, count 2)".
std::string Describe(const Report& r);

}  // namespace starbridge::request
