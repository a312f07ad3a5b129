/*
 * Describes the four pictured remotes as fixed constexpr data: for each key cell, the name printed
 * on it, its place in the drawing and the receiver key it sends. WellFormed checks every panel at
 * compile time, so a table with a wrong size, an empty name or a key outside 1 to 64 stops the
 * build. A cell's key is its index plus the panel's offset unless an exception lists it. The
 * public lookups give an empty name or key 0 for a cell outside the panel.
 */
#include "remote_panels.h"

#include <array>

#include "language/language.h"

namespace starbridge::ui {

namespace {

// On the fourth remote one cell selects the receiver's last key, and two cells are never offered.
constexpr std::array<CellKey, 1> Remote4Exceptions{{{22, 64}}};
// These two cells, F1 and F2 in Remote4Names, are never shown, never offered to screen readers and
// skipped by the arrow keys. They still need a name and a place, since WellFormed counts every
// cell.
constexpr std::array<int, 2> Remote4Hidden{24, 25};

// What each key shows, cell by cell, as the drawings (remotes/*.svg) print it. Symbols are named
// by their meaning; printed text is kept as printed.
// clang-format off
constexpr std::array<const char*, 45> Remote1Names{
    SB_TEXT("window", "电源"), SB_TEXT("window", "主页"), SB_TEXT("window", "静音"), SB_TEXT("window", "录制"),
    SB_TEXT("window", "停止"), SB_TEXT("window", "播放/暂停"), SB_TEXT("window", "上一个"), SB_TEXT("window", "快退"),
    SB_TEXT("window", "快进"), SB_TEXT("window", "下一个"), SB_TEXT("window", "菜单"), SB_TEXT("window", "向上"),
    SB_TEXT("window", "信息"), SB_TEXT("window", "向左"), "OK", SB_TEXT("window", "向右"), SB_TEXT("window", "返回"),
    SB_TEXT("window", "向下"), SB_TEXT("window", "节目指南"), "VOL+", "TV", "CH+", "VOL-", "DVD", "CH-", "1", "2", "3", "4",
    "5", "6", "7", "8", "9", "*", "0", "#", "CLEAR", "ENTER", "MUSIC", "PHOTO", "VIDEO", "ZOOM", "TEXT", "SUB",
};
// Entry i names cell firstCell + i, so on the second remote entry 0 is cell 100 and entry 50 is
// cell 150. The count must equal the panel's cellCount or the build fails.
constexpr std::array<const char*, 51> Remote2Names{
    SB_TEXT("window", "电源"), SB_TEXT("window", "主页"), SB_TEXT("window", "静音"), SB_TEXT("window", "录制"),
    SB_TEXT("window", "停止"), SB_TEXT("window", "暂停"), SB_TEXT("window", "播放"), SB_TEXT("window", "上一个"),
    SB_TEXT("window", "快退"), SB_TEXT("window", "快进"), SB_TEXT("window", "下一个"), SB_TEXT("window", "返回"),
    SB_TEXT("window", "向上"), SB_TEXT("window", "信息"), SB_TEXT("window", "向左"), "OK", SB_TEXT("window", "向右"),
    SB_TEXT("window", "菜单"), SB_TEXT("window", "向下"), SB_TEXT("window", "节目指南"), "VOL+", "TV", "DVD", "CH+", "VOL-",
    "LIVE", "EPG", "CH-", "1", "2", "3", "CLEAR", "4", "5", "6", "ENTER", "7", "8", "9", "TEXT", "*", "0", "#", "SUB",
    "MUSIC", "PHOTO", "VIDEO", "RADIO", "ZOOM", SB_TEXT("window", "弹出"), "AUDIO",
};
// The third remote starts at cell 0, so here an entry's index is its cell number.
constexpr std::array<const char*, 49> Remote3Names{
    SB_TEXT("window", "电源"), SB_TEXT("window", "主页"), SB_TEXT("window", "弹出"), SB_TEXT("window", "静音"),
    SB_TEXT("window", "录制"), SB_TEXT("window", "停止"), SB_TEXT("window", "暂停"), SB_TEXT("window", "播放"),
    SB_TEXT("window", "上一个"), SB_TEXT("window", "快退"), SB_TEXT("window", "快进"), SB_TEXT("window", "下一个"),
    SB_TEXT("window", "菜单"), SB_TEXT("window", "向上"), SB_TEXT("window", "信息"), SB_TEXT("window", "向左"), "OK",
    SB_TEXT("window", "向右"), SB_TEXT("window", "返回"), SB_TEXT("window", "向下"), SB_TEXT("window", "节目指南"), "VOL+",
    "TV", "DVD", "CH+", "VOL-", "LIVE", "EPG", "CH-", "1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#",
    "CLEAR", "ENTER", "TEXT", "SUB", "VIDEO", "RADIO", "ZOOM", "AUDIO",
};
// Entry 22, START, is the cell whose key comes from Remote4Exceptions rather than from the offset.
constexpr std::array<const char*, 45> Remote4Names{
    SB_TEXT("window", "电源"), "TV", "PC", SB_TEXT("window", "静音"), SB_TEXT("window", "录制"), SB_TEXT("window", "停止"),
    SB_TEXT("window", "暂停"), SB_TEXT("window", "播放"), SB_TEXT("window", "上一个"), SB_TEXT("window", "快退"),
    SB_TEXT("window", "快进"), SB_TEXT("window", "下一个"), SB_TEXT("window", "菜单"), SB_TEXT("window", "向上"),
    SB_TEXT("window", "信息"), SB_TEXT("window", "向左"), "OK", SB_TEXT("window", "向右"), SB_TEXT("window", "返回"),
    SB_TEXT("window", "向下"), SB_TEXT("window", "节目指南"), "EPG", "START", "LIVE", "F1", "F2", "VOL+", "DVD", "CH+",
    "VOL-", "MUSIC", "CH-", "1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#", "ENTER",
};

// The bounds of each drawing's "background" group and of its "key-N" groups, cell by cell.
constexpr QRectF Remote1Body{5, 2, 128, 645};
// Entry i places cell 100 + i in the drawing's units; placeInPanel scales them by the panel's
// width and height over the drawing's view box.
constexpr std::array<QRectF, 45> Remote1Keys{{  // cells 100 to 144
    {15, 28, 28, 29.5}, {52, 31, 34, 23.5}, {92, 31, 34, 23.5}, {12, 72, 34, 25.5},
    {52, 72, 34, 25.5}, {92, 72, 34, 25.5}, {11.5, 104, 25, 23.5}, {41.5, 104, 25, 23.5},
    {71.5, 104, 25, 23.5}, {101.5, 104, 25, 23.5}, {14, 150, 20, 21.5}, {54, 156, 30, 23},
    {104, 150, 20, 21.5}, {29, 181, 21.5, 31.5}, {53, 180, 32, 33.5}, {87.5, 181, 21.5, 31.5},
    {14, 222, 20, 21.5}, {54, 214.5, 30, 23}, {104, 222, 20, 21.5}, {12, 256, 34, 29},
    {52, 258, 34, 23.5}, {92, 256, 34, 29}, {12, 285.5, 34, 29}, {52, 289, 34, 23.5},
    {92, 285.5, 34, 29}, {12, 338, 34, 25.5}, {52, 338, 34, 25.5}, {92, 338, 34, 25.5},
    {12, 369, 34, 25.5}, {52, 369, 34, 25.5}, {92, 369, 34, 25.5}, {12, 400, 34, 25.5},
    {52, 400, 34, 25.5}, {92, 400, 34, 25.5}, {12, 431, 34, 25.5}, {52, 431, 34, 25.5},
    {92, 431, 34, 25.5}, {12, 464, 55, 23.5}, {71, 464, 55, 23.5}, {12, 502, 34, 23.5},
    {52, 502, 34, 23.5}, {92, 502, 34, 23.5}, {12, 532, 34, 23.5}, {52, 532, 34, 23.5},
    {92, 532, 34, 23.5},
}};
// A body is where the background element is drawn, mapped onto the panel in the same way as the
// keys.
constexpr QRectF Remote2Body{4, 2, 156, 765};
// The last three entries, cells 148 to 150, are wider keys sharing one row.
constexpr std::array<QRectF, 51> Remote2Keys{{  // cells 100 to 150
    {12.5, 28, 28, 29.5}, {65, 25, 34, 35.5}, {122, 31, 31, 23.5}, {11, 74, 31, 23.5},
    {48, 74, 31, 23.5}, {85, 74, 31, 23.5}, {122, 74, 31, 23.5}, {11, 104, 31, 23.5},
    {48, 104, 31, 23.5}, {85, 104, 31, 23.5}, {122, 104, 31, 23.5}, {16, 149, 22, 23.5},
    {67, 156, 30, 25}, {126, 149, 22, 23.5}, {40, 183, 23.5, 31.5}, {66, 182, 32, 33.5},
    {100.5, 183, 23.5, 31.5}, {16, 225, 22, 23.5}, {67, 216.5, 30, 25}, {126, 225, 22, 23.5},
    {11, 262, 31, 30.5}, {48, 264, 31, 25.5}, {85, 264, 31, 25.5}, {122, 262, 31, 30.5},
    {11, 293, 31, 30.5}, {48, 296, 31, 25.5}, {85, 296, 31, 25.5}, {122, 293, 31, 30.5},
    {11, 348, 31, 26.5}, {48, 348, 31, 26.5}, {85, 348, 31, 26.5}, {122, 348, 31, 26.5},
    {11, 380, 31, 26.5}, {48, 380, 31, 26.5}, {85, 380, 31, 26.5}, {122, 380, 31, 26.5},
    {11, 412, 31, 26.5}, {48, 412, 31, 26.5}, {85, 412, 31, 26.5}, {122, 412, 31, 26.5},
    {11, 444, 31, 26.5}, {48, 444, 31, 26.5}, {85, 444, 31, 26.5}, {122, 444, 31, 26.5},
    {11, 484, 31, 23.5}, {48, 484, 31, 23.5}, {85, 484, 31, 23.5}, {122, 484, 31, 23.5},
    {10.95, 515, 44.5, 23.5}, {59.75, 515, 44.5, 23.5}, {108.55, 515, 44.5, 23.5},
}};
constexpr QRectF Remote3Body{3, 2, 166, 642};
// Entry i places cell i. Entries 41 to 44 form a column at x 127 beside the number grid, so in
// drawing units Right from "3" (entry 31) finds CLEAR (entry 41) 38 units along and none across,
// ahead of keys in other rows.
constexpr std::array<QRectF, 49> Remote3Keys{{  // cells 0 to 48
    {15, 28, 28, 29.5}, {53, 28, 28, 29.5}, {91, 28, 28, 29.5}, {129, 28, 28, 29.5},
    {16, 69, 26, 27.5}, {54, 69, 26, 27.5}, {92, 69, 26, 27.5}, {130, 69, 26, 27.5},
    {16, 103, 26, 27.5}, {54, 103, 26, 27.5}, {92, 103, 26, 27.5}, {130, 103, 26, 27.5},
    {17, 152, 24, 25.5}, {71, 160, 30, 25}, {131, 152, 24, 25.5}, {44, 187, 23.5, 31.5},
    {70, 186, 32, 33.5}, {104.5, 187, 23.5, 31.5}, {17, 228, 24, 25.5}, {71, 220.5, 30, 25},
    {131, 228, 24, 25.5}, {14, 264, 30, 32.5}, {53, 265, 28, 29.5}, {91, 265, 28, 29.5},
    {128, 264, 30, 32.5}, {14, 297, 30, 32.5}, {53, 299, 28, 29.5}, {91, 299, 28, 29.5},
    {128, 297, 30, 32.5}, {15, 348, 28, 29.5}, {53, 348, 28, 29.5}, {91, 348, 28, 29.5},
    {15, 384, 28, 29.5}, {53, 384, 28, 29.5}, {91, 384, 28, 29.5}, {15, 420, 28, 29.5},
    {53, 420, 28, 29.5}, {91, 420, 28, 29.5}, {15, 456, 28, 29.5}, {53, 456, 28, 29.5},
    {91, 456, 28, 29.5}, {127, 351, 32, 23.5}, {127, 387, 32, 23.5}, {127, 423, 32, 23.5},
    {127, 459, 32, 23.5}, {13, 508, 32, 22.5}, {51, 508, 32, 22.5}, {89, 508, 32, 22.5},
    {127, 508, 32, 22.5},
}};
constexpr QRectF Remote4Body{4, 2, 185, 645};
// Entry 22 is the wide START key, and entry 44, 166 units wide across the body, is ENTER.
constexpr std::array<QRectF, 45> Remote4Keys{{  // cells 0 to 44
    {14, 28, 36, 25.5}, {57, 28, 36, 25.5}, {100, 28, 36, 25.5}, {143, 28, 36, 25.5},
    {14, 66, 36, 23.5}, {57, 66, 36, 23.5}, {100, 66, 36, 23.5}, {143, 66, 36, 23.5},
    {14, 96, 36, 23.5}, {57, 96, 36, 23.5}, {100, 96, 36, 23.5}, {143, 96, 36, 23.5},
    {20.5, 134, 24, 25.5}, {81.5, 142, 30, 29}, {148.5, 134, 24, 25.5}, {50.5, 173, 27.5, 31.5},
    {80.5, 172, 32, 33.5}, {115, 173, 27.5, 31.5}, {20.5, 218, 24, 25.5}, {81.5, 206.5, 30, 29},
    {148.5, 218, 24, 25.5}, {14, 252, 36, 25.5}, {57, 252, 79, 25.5}, {143, 252, 36, 25.5},
    {14, 288, 36, 17.5}, {143, 288, 36, 17.5}, {14, 318, 36, 31.5}, {57, 321, 79, 25.5},
    {143, 318, 36, 31.5}, {14, 350, 36, 31.5}, {57, 353, 79, 25.5}, {143, 350, 36, 31.5},
    {13.5, 396, 50, 25.5}, {71.5, 396, 50, 25.5}, {129.5, 396, 50, 25.5}, {13.5, 427, 50, 25.5},
    {71.5, 427, 50, 25.5}, {129.5, 427, 50, 25.5}, {13.5, 458, 50, 25.5}, {71.5, 458, 50, 25.5},
    {129.5, 458, 50, 25.5}, {13.5, 489, 50, 25.5}, {71.5, 489, 50, 25.5}, {129.5, 489, 50, 25.5},
    {13.5, 524, 166, 23.5},
}};
// clang-format on

constexpr std::array<PanelDescription, 4> Panels{{
    // container  cells       first count geometry (twips)          picture                   highlight                offset exceptions         hidden         list item  printed names  body         key places
    {"Picture4", "Picture3", 100, 45, {4680, 0, 2070, 9735},  ":/remotes/remote1.svg", Highlight::HideChosen,   -99, {},                 {},            0,         Remote1Names, Remote1Body, Remote1Keys},
    {"Picture1", "Picture2", 100, 51, {4200, 0, 2466, 11535}, ":/remotes/remote2.svg", Highlight::HideChosen,   -99, {},                 {},            1,         Remote2Names, Remote2Body, Remote2Keys},
    {"Picture6", "Picture5", 0,   49, {4440, 0, 2600, 9690},  ":/remotes/remote3.svg", Highlight::BorderChosen, 1,   {},                 {},            2,         Remote3Names, Remote3Body, Remote3Keys},
    {"Picture7", "Picture8", 0,   45, {4320, 0, 2895, 9735},  ":/remotes/remote4.svg", Highlight::HideChosen,   1,   Remote4Exceptions,  Remote4Hidden, 4,         Remote4Names, Remote4Body, Remote4Keys},
}};

// Cells run over the half-open range firstCell to firstCell + cellCount. For the first remote that
// is 100 to 144, so 145 is outside; for the third it is 0 to 48. A negative cell, such as a
// panel's NoCell, lies outside every panel here.
constexpr bool Contains(const PanelDescription& panel, int cell)
{
    return cell >= panel.firstCell && cell < panel.firstCell + panel.cellCount;
}

// The first two remotes use offset -99, so cell 100 sends key 1 and cell 150 sends key 51. The
// last two use offset 1, so cell 0 sends key 1.
constexpr int KeyOf(const PanelDescription& panel, int cell)
{
    // 0 lies below the 1 to 64 that WellFormed demands of real cells, so a caller can tell an
    // unknown cell apart.
    if (!Contains(panel, cell))
        return 0;
    // Exceptions are looked at before the offset: on the fourth remote, cell 22 gives key 64
    // rather than 22 + 1 = 23. A cell listed twice would take its first entry.
    for (const CellKey& exception : panel.keyExceptions) {
        if (exception.cell == cell)
            return exception.key;
    }
    return cell + panel.keyOffset;
}

// Every cell names a key of the receiver and has a printed name and a place, and the exceptions and hidden
// cells are cells of their own panel.
constexpr bool WellFormed(const PanelDescription& panel)
{
    // One name and one place per cell, because PrintedName and the panel index both tables by cell
    // - firstCell.
    if (panel.printedNames.size() != static_cast<std::size_t>(panel.cellCount) ||
        panel.keyPlaces.size() != static_cast<std::size_t>(panel.cellCount))
        return false;
    // A null or empty entry fails, so every cell has text for PrintedName and SpokenName.
    for (const char* name : panel.printedNames) {
        if (name == nullptr || *name == '\0')
            return false;
    }
    // Every cell, exceptions included, goes through KeyOf. An offset that pushes any cell below 1
    // or above 64 therefore fails; for the first remote, cells 100 to 144 give keys 1 to 45.
    for (int cell = panel.firstCell; cell < panel.firstCell + panel.cellCount; ++cell) {
        const int key = KeyOf(panel, cell);
        if (key < 1 || key > 64)
            return false;
    }
    // KeyOf returns 0 for a cell outside the range before it reads the exceptions, so such an
    // exception could never apply.
    for (const CellKey& exception : panel.keyExceptions) {
        if (!Contains(panel, exception.cell))
            return false;
    }
    // A hidden entry outside the range would never match any cell the panel makes.
    for (const int cell : panel.alwaysHidden) {
        if (!Contains(panel, cell))
            return false;
    }
    return true;
}

// Evaluated at compile time, so a table that breaks any of these rules stops the build.
static_assert(WellFormed(Panels[0]) && WellFormed(Panels[1]) && WellFormed(Panels[2]) && WellFormed(Panels[3]));

}  // namespace

// The four panels in table order. The span views the static table, so it stays valid for the whole
// run.
std::span<const PanelDescription> PanelDescriptions() { return Panels; }

// Run-time wrappers for the constexpr helpers, which the panels call with cells that come from
// clicks and keys.
bool HasCell(const PanelDescription& panel, int cell) { return Contains(panel, cell); }

int KeyOfCell(const PanelDescription& panel, int cell) { return KeyOf(panel, cell); }

QString PrintedName(const PanelDescription& panel, int cell)
{
    if (!Contains(panel, cell))
        return {};
    // Entry cell - firstCell, so on the first remote cell 100 reads entry 0; the text goes through
    // the "window" translation context.
    return language::QTr("window", panel.printedNames[static_cast<std::size_t>(cell - panel.firstCell)]);
}

QString SpokenName(const PanelDescription& panel, int cell)
{
    if (!Contains(panel, cell))
        return {};
    // The accessible name: the printed name followed by the key number, in the translated "%1，键%2"
    // pattern. On the first remote, cell 100 gives the power key's name with key 1.
    return language::QTr("window", "%1，键%2").arg(PrintedName(panel, cell)).arg(KeyOf(panel, cell));
}

}  // namespace starbridge::ui
