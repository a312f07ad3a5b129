#include "remote_panels.h"

#include <array>

namespace starbridge::ui {

namespace {

// On the fourth remote one cell selects the receiver's last key, and two cells are never offered.
constexpr std::array<CellKey, 1> Remote4Exceptions{{{22, 64}}};
constexpr std::array<int, 2> Remote4Hidden{24, 25};

constexpr std::array<PanelDescription, 4> Panels{{
    // container  cells       first count geometry (twips)          picture                   highlight                offset exceptions         hidden         list item
    {"Picture4", "Picture3", 100, 45, {4680, 0, 2070, 9735},  ":/remotes/remote1.svg", Highlight::HideChosen,   -99, {},                 {},            0},
    {"Picture1", "Picture2", 100, 51, {4200, 0, 2466, 11535}, ":/remotes/remote2.svg", Highlight::HideChosen,   -99, {},                 {},            1},
    {"Picture6", "Picture5", 0,   49, {4440, 0, 2600, 9690},  ":/remotes/remote3.svg", Highlight::BorderChosen, 1,   {},                 {},            2},
    {"Picture7", "Picture8", 0,   45, {4320, 0, 2895, 9735},  ":/remotes/remote4.svg", Highlight::HideChosen,   1,   Remote4Exceptions,  Remote4Hidden, 4},
}};

constexpr bool Contains(const PanelDescription& panel, int cell)
{
    return cell >= panel.firstCell && cell < panel.firstCell + panel.cellCount;
}

constexpr int KeyOf(const PanelDescription& panel, int cell)
{
    if (!Contains(panel, cell))
        return 0;
    for (const CellKey& exception : panel.keyExceptions) {
        if (exception.cell == cell)
            return exception.key;
    }
    return cell + panel.keyOffset;
}

// Every cell names a key of the receiver, and the exceptions and hidden cells are cells of
// their own panel.
constexpr bool WellFormed(const PanelDescription& panel)
{
    for (int cell = panel.firstCell; cell < panel.firstCell + panel.cellCount; ++cell) {
        const int key = KeyOf(panel, cell);
        if (key < 1 || key > 64)
            return false;
    }
    for (const CellKey& exception : panel.keyExceptions) {
        if (!Contains(panel, exception.cell))
            return false;
    }
    for (const int cell : panel.alwaysHidden) {
        if (!Contains(panel, cell))
            return false;
    }
    return true;
}

static_assert(WellFormed(Panels[0]) && WellFormed(Panels[1]) && WellFormed(Panels[2]) && WellFormed(Panels[3]));

}  // namespace

std::span<const PanelDescription> PanelDescriptions() { return Panels; }

bool HasCell(const PanelDescription& panel, int cell) { return Contains(panel, cell); }

int KeyOfCell(const PanelDescription& panel, int cell) { return KeyOf(panel, cell); }

}  // namespace starbridge::ui
