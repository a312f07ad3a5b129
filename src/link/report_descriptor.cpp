/*
 * Walks a HID report descriptor item by item, tracking report size, count and ID (with push and
 * pop), and sums the bits that each Input or Output item adds under its report ID; the longest
 * report of each direction gives its length.
 */
#include "report_descriptor.h"

#include <algorithm>
#include <map>

namespace starbridge::link {

namespace {

// Item tags of the short items that matter for report sizes.
enum : int {
    MainInput = 0x8,
    MainOutput = 0x9,
    GlobalReportSize = 0x7,
    GlobalReportId = 0x8,
    GlobalReportCount = 0x9,
    GlobalPush = 0xA,
    GlobalPop = 0xB,
};
enum : int { TypeMain = 0, TypeGlobal = 1 };
constexpr Byte LongItemPrefix = 0xFE;

struct Globals {
    unsigned size = 0;
    unsigned count = 0;
    unsigned id = 0;
};

// Example: 64 bits under one ID and 12 under another give (64+7)/8+1 = 9 bytes; no bits at all
// give 0.
int Bytes(const std::map<unsigned, unsigned>& bitsById)
{
    unsigned most = 0;
    for (const auto& [id, bits] : bitsById)
        most = std::max(most, bits);
    return most == 0 ? 0 : static_cast<int>((most + 7) / 8) + 1;
}

}  // namespace

ReportLengths ParseReportLengths(const std::vector<Byte>& d)
{
    std::map<unsigned, unsigned> inputBits;
    std::map<unsigned, unsigned> outputBits;
    Globals globals;
    std::vector<Globals> stack;

    std::size_t at = 0;
    while (at < d.size()) {
        const Byte prefix = d[at];
        if (prefix == LongItemPrefix) {
            if (at + 1 >= d.size())
                break;
            // A long item is the prefix, a data length byte, a tag byte and that many data bytes.
            at += 3 + d[at + 1];
            continue;
        }
        // Size code 3 means four data bytes; an item that runs past the end stops the walk.
        const std::size_t size = (prefix & 3) == 3 ? 4 : (prefix & 3);
        if (at + 1 + size > d.size())
            break;
        unsigned value = 0;
        for (std::size_t i = 0; i < size; ++i)
            value |= static_cast<unsigned>(d[at + 1 + i]) << (8 * i);
        const int type = (prefix >> 2) & 3;
        const int tag = prefix >> 4;
        at += 1 + size;

        if (type == TypeGlobal) {
            switch (tag) {
            case GlobalReportSize: globals.size = value; break;
            case GlobalReportCount: globals.count = value; break;
            case GlobalReportId: globals.id = value; break;
            case GlobalPush: stack.push_back(globals); break;
            case GlobalPop:
                // A pop without a matching push is ignored.
                if (!stack.empty()) {
                    globals = stack.back();
                    stack.pop_back();
                }
                break;
            default: break;
            }
        } else if (type == TypeMain && (tag == MainInput || tag == MainOutput)) {
            (tag == MainInput ? inputBits : outputBits)[globals.id] += globals.size * globals.count;
        }
    }
    return {Bytes(inputBits), Bytes(outputBits)};
}

}  // namespace starbridge::link
