// A history entry as the commands that show and take back changes see it: its bytes before and
// after as two receiver images, the addresses it writes, and its changes in show's words.
#pragma once

#include <vector>

#include "config_diff.h"
#include "configuration.h"
#include "history/entry.h"

namespace starbridge::cli {

struct EntryImages {
    MemoryImage before;  // erased but where the entry writes
    MemoryImage after;
    AddressSet addresses;
};

EntryImages ImagesOf(const history::Entry& entry);

// Codes, every mode's functions, the power key, and the entry's addresses.
Scope ScopeOfEntry(const history::Entry& entry);

// What the entry changed, from before to after, from the entry's bytes alone: a code or function
// that rests on bytes the entry does not hold is said to be only partly known.
std::vector<Change> ChangesOf(const history::Entry& entry);

// The entry's list in the history: 1 is the newest.
std::vector<history::Entry> HistoryEntries(Tools& tools);

}  // namespace starbridge::cli
