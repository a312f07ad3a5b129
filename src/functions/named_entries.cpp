// The encoders that are plain look-ups of a list item.
#include "media_center.h"
#include "mouse_actions.h"
#include "multimedia_keys.h"

namespace starbridge::functions {

namespace {

std::optional<FunctionEntry> EntryNamed(std::span<const NamedEntry> table, std::string_view name)
{
    // FindRow compares each row's name member with `name`, and a null row becomes an empty
    // optional.
    if (const NamedEntry* row = FindRow(table, name, &NamedEntry::name))
        return row->entry;
    return std::nullopt;
}

}  // namespace

// Searches all 26 rows, so the four names left out of MultimediaList are accepted here as well.
std::optional<FunctionEntry> MulMedia(std::string_view name) { return EntryNamed(MultimediaKeys, name); }

std::optional<FunctionEntry> MediaCenter(std::string_view name) { return EntryNamed(MediaCenterCommands, name); }

std::optional<FunctionEntry> Mouse(const std::array<bool, MouseOptionCount>& selected)
{
    // Options are tried in MouseOptions order, so when several are selected the first of them
    // decides.
    for (const MouseOption& option : MouseOptions)
        if (selected[static_cast<std::size_t>(option.index)])
            return option.entry;
    return std::nullopt;
}

}  // namespace starbridge::functions
