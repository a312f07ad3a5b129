/*
 * Fills the eight-byte command buffer for each request. Every named request computes its address
 * from the memory map and hands it to one of the three command builders, which write report ID 5,
 * the opcode, the address high byte first, and the data or count bytes. Hex and Describe turn a
 * buffer back into text for logs.
 */
#include "requests.h"

#include <cstdio>

#include "memory_map.h"

namespace starbridge::request {

using memory::HighByte;
using memory::LowByte;

namespace {

// High byte first: address 8001 becomes 31 then 65.
void SetAddress(Report& r, int at, int address)
{
    r[at] = HighByte(address);
    r[at + 1] = LowByte(address);
}

}  // namespace

// Leaves width 0 (BothBytes) and code byte 0 behind, so a start/stop entry built right after a
// reset stores code 0.
void ResetCommandBuffer(Report& r) { r = {CommandReportId, WriteMemoryOpcode, 0, 0, 0, 0, 0, 0}; }

void ReadMemory(Report& r, int first, int last, Byte count)
{
    r[0] = CommandReportId;
    r[1] = ReadMemoryOpcode;
    SetAddress(r, 2, first);
    SetAddress(r, 4, last);
    // The memory image ignores this count and always replies with seven bytes.
    r[6] = count;
    r[7] = 0;
}

void WriteMemory(Report& r, int address, Byte first, Byte second, Byte width)
{
    r[0] = CommandReportId;
    r[1] = WriteMemoryOpcode;
    SetAddress(r, 2, address);
    r[4] = first;
    r[5] = second;
    r[6] = width;
    r[7] = 0;
}

void LearnCode(Report& r, KeyIndex k)
{
    // The key index goes into both byte 3 and byte 5; Describe reports byte 3. Keys 0..63 fit a
    // byte.
    r = {CommandReportId, LearnCodeOpcode, 0, static_cast<Byte>(k), 0, static_cast<Byte>(k), 0, 0};
}

// One byte at address 0, which is key 0's customer code.
void ProbeRead(Report& r) { ReadMemory(r, 0, 0, 1); }

void ReadCustomerCode(Report& r, KeyIndex k, Byte count)
{
    const int a = memory::CustomerCodeAddress(k);
    ReadMemory(r, a, a, count);
}

void ReadDataCode(Report& r, KeyIndex k, Byte count)
{
    const int a = memory::DataCodeAddress(k);
    ReadMemory(r, a, a, count);
}

// The one-byte reads below name a two-byte range with count 1. The reply carries `count` bytes from
// the first address, so the range's end changes nothing that is read; it is the second byte of
// the stored pair the byte belongs to, and the request table names it so.
void ReadModeSwitchMark(Report& r, KeyIndex k)
{
    const int a = memory::ModeSwitchMarkAddress(k);
    ReadMemory(r, a, a + 1, 1);
}

void ReadFunctionEntry(Report& r, KeyIndex k, ModeIndex m)
{
    const int a = memory::FunctionEntryAddress(k, m);
    // Count 2 covers the kind byte and the code byte of the entry.
    ReadMemory(r, a, a + 1, 2);
}

void ReadCommandChar(Report& r, KeyIndex k, ModeIndex m, int i)
{
    const int a = memory::CommandCharAddress(k, m, i);
    ReadMemory(r, a, a + 1, 1);
}

void ReadModeTarget(Report& r, KeyIndex k, ModeIndex m)
{
    const int a = memory::ModeTargetAddress(k, m);
    ReadMemory(r, a, a + 1, 1);
}

void ReadBlock(Report& r, int address, int length)
{
    // Two-byte and seven-byte blocks are both asked for with a full reply's count.
    ReadMemory(r, address, address + length - 1, length == 4 ? 4 : LongestRead);
}

void WriteCustomerCode(Report& r, KeyIndex k, Byte code, Byte width)
{
    // The second byte is 0 and the default width FirstByteOnly stores only the code.
    WriteMemory(r, memory::CustomerCodeAddress(k), code, 0, width);
}

void WriteDataCode(Report& r, KeyIndex k, Byte code, Byte width)
{
    WriteMemory(r, memory::DataCodeAddress(k), code, 0, width);
}

void WritePowerKey(Report& r, Byte customerCode, Byte dataCode)
{
    // Customer code lands at 8065 and data code at 8066, both stored by BothBytes.
    WriteMemory(r, memory::PowerKeyCode, customerCode, dataCode, BothBytes);
}

void WriteFunctionEntry(Report& r, KeyIndex k, ModeIndex m, Byte kind, Byte code)
{
    WriteMemory(r, memory::FunctionEntryAddress(k, m), kind, code, BothBytes);
}

void WriteStartStopEntry(Report& r, KeyIndex k, ModeIndex m)
{
    // Byte 0 is not set either: the report ID comes from whatever built the buffer before, and
    // every builder here leaves it at 5.
    r[1] = WriteMemoryOpcode;
    SetAddress(r, 2, memory::FunctionEntryAddress(k, m));
    r[4] = memory::StartStopKind;
}

void WriteModeSwitchMark(Report& r, KeyIndex k)
{
    WriteMemory(r, memory::ModeSwitchMarkAddress(k), memory::ModeSwitchMark, 0, BothBytes);
}

void WriteModeTargets(Report& r, KeyIndex k, int pair, Byte evenTarget, Byte oddTarget)
{
    // Mode 2*pair+1's target sits one byte after mode 2*pair's, so one two-byte write sets both;
    // e.g. key 0, pair 1 writes 1090 and 1091.
    WriteMemory(r, memory::ModeTargetAddress(k, 2 * pair), evenTarget, oddTarget, BothBytes);
}

void WriteCommandChar(Report& r, KeyIndex k, ModeIndex m, int i, Byte stored)
{
    // One character per write: width 255 stores only `stored`, and the zero second byte is not
    // kept.
    WriteMemory(r, memory::CommandCharAddress(k, m, i), stored, 0, FirstByteOnlyImport);
}

void WriteBlock(Report& r, int address, Byte first, Byte second)
{
    WriteMemory(r, address, first, second, BothBytes);
}

std::string Hex(const Report& r)
{
    // Eight two-digit fields and seven spaces make 23 characters plus the terminator.
    char text[24];
    std::snprintf(text, sizeof text, "%02x %02x %02x %02x %02x %02x %02x %02x", r[0], r[1], r[2], r[3], r[4], r[5],
                  r[6], r[7]);
    return text;
}

std::string Describe(const Report& r)
{
    // Stays empty for an unknown opcode, so Describe returns the hex alone; the longest read text,
    // " (read 65535..65535, count 255)", fits in 48.
    char what[48] = "";
    const int a = CommandAddress(r);
    switch (r[1]) {
    case ReadMemoryOpcode:
        // The last address comes from bytes 4 and 5, read like the first.
        std::snprintf(what, sizeof what, " (read %d..%d, count %d)", a, ReadLastAddress(r), r[6]);
        break;
    case WriteMemoryOpcode:
        std::snprintf(what, sizeof what, " (write %d, width %d)", a, r[6]);
        break;
    case LearnCodeOpcode:
        std::snprintf(what, sizeof what, " (learn key %d)", r[3]);
        break;
    default:
        break;
    }
    return Hex(r) + what;
}

}  // namespace starbridge::request
