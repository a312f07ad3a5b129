/*
 * Turns a history entry's byte records into two receiver images and a set of written addresses,
 * and from them the scope and the changes the history commands show. ScopeOfEntry and ChangesOf
 * each call ImagesOf again rather than share one result.
 */
#include "history_view.h"

#include "commands.h"

namespace starbridge::cli {

EntryImages ImagesOf(const history::Entry& entry)
{
    EntryImages images{memory::Image().bytes(), memory::Image().bytes(), {}};
    for (const history::ByteRecord& record : entry.bytes) {
        // A record whose address lies outside the receiver's memory is skipped, so it never
        // indexes past the images.
        if (record.address < 0 || record.address >= memory::Size)
            continue;
        images.before[static_cast<std::size_t>(record.address)] = record.before;
        images.after[static_cast<std::size_t>(record.address)] = record.after;
        images.addresses.set(static_cast<std::size_t>(record.address));
    }
    return images;
}

Scope ScopeOfEntry(const history::Entry& entry)
{
    Scope scope = AllFunctions();
    scope.codes = true;
    scope.powerKey = true;
    scope.addresses = ImagesOf(entry).addresses;
    return scope;
}

std::vector<Change> ChangesOf(const history::Entry& entry)
{
    const EntryImages images = ImagesOf(entry);
    return CompareKnown(images.before, images.after, images.addresses, ScopeOfEntry(entry), false);
}

std::vector<history::Entry> HistoryEntries(Tools& tools)
{
    return history::Store(tools.history.folder()).Entries();
}

}  // namespace starbridge::cli
