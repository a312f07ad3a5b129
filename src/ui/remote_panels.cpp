#include "remote_panels.h"

#include <array>

#include "language/language.h"

namespace starbridge::ui {

namespace {

// On the fourth remote one cell selects the receiver's last key, and two cells are never offered.
constexpr std::array<CellKey, 1> Remote4Exceptions{{{22, 64}}};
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
constexpr std::array<const char*, 51> Remote2Names{
    SB_TEXT("window", "电源"), SB_TEXT("window", "主页"), SB_TEXT("window", "静音"), SB_TEXT("window", "录制"),
    SB_TEXT("window", "停止"), SB_TEXT("window", "暂停"), SB_TEXT("window", "播放"), SB_TEXT("window", "上一个"),
    SB_TEXT("window", "快退"), SB_TEXT("window", "快进"), SB_TEXT("window", "下一个"), SB_TEXT("window", "返回"),
    SB_TEXT("window", "向上"), SB_TEXT("window", "信息"), SB_TEXT("window", "向左"), "OK", SB_TEXT("window", "向右"),
    SB_TEXT("window", "菜单"), SB_TEXT("window", "向下"), SB_TEXT("window", "节目指南"), "VOL+", "TV", "DVD", "CH+", "VOL-",
    "LIVE", "EPG", "CH-", "1", "2", "3", "CLEAR", "4", "5", "6", "ENTER", "7", "8", "9", "TEXT", "*", "0", "#", "SUB",
    "MUSIC", "PHOTO", "VIDEO", "RADIO", "ZOOM", SB_TEXT("window", "弹出"), "AUDIO",
};
constexpr std::array<const char*, 49> Remote3Names{
    SB_TEXT("window", "电源"), SB_TEXT("window", "主页"), SB_TEXT("window", "弹出"), SB_TEXT("window", "静音"),
    SB_TEXT("window", "录制"), SB_TEXT("window", "停止"), SB_TEXT("window", "暂停"), SB_TEXT("window", "播放"),
    SB_TEXT("window", "上一个"), SB_TEXT("window", "快退"), SB_TEXT("window", "快进"), SB_TEXT("window", "下一个"),
    SB_TEXT("window", "菜单"), SB_TEXT("window", "向上"), SB_TEXT("window", "信息"), SB_TEXT("window", "向左"), "OK",
    SB_TEXT("window", "向右"), SB_TEXT("window", "返回"), SB_TEXT("window", "向下"), SB_TEXT("window", "节目指南"), "VOL+",
    "TV", "DVD", "CH+", "VOL-", "LIVE", "EPG", "CH-", "1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#",
    "CLEAR", "ENTER", "TEXT", "SUB", "VIDEO", "RADIO", "ZOOM", "AUDIO",
};
constexpr std::array<const char*, 45> Remote4Names{
    SB_TEXT("window", "电源"), "TV", "PC", SB_TEXT("window", "静音"), SB_TEXT("window", "录制"), SB_TEXT("window", "停止"),
    SB_TEXT("window", "暂停"), SB_TEXT("window", "播放"), SB_TEXT("window", "上一个"), SB_TEXT("window", "快退"),
    SB_TEXT("window", "快进"), SB_TEXT("window", "下一个"), SB_TEXT("window", "菜单"), SB_TEXT("window", "向上"),
    SB_TEXT("window", "信息"), SB_TEXT("window", "向左"), "OK", SB_TEXT("window", "向右"), SB_TEXT("window", "返回"),
    SB_TEXT("window", "向下"), SB_TEXT("window", "节目指南"), "EPG", "START", "LIVE", "F1", "F2", "VOL+", "DVD", "CH+",
    "VOL-", "MUSIC", "CH-", "1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#", "ENTER",
};
// clang-format on

constexpr std::array<PanelDescription, 4> Panels{{
    // container  cells       first count geometry (twips)          picture                   highlight                offset exceptions         hidden         list item  printed names
    {"Picture4", "Picture3", 100, 45, {4680, 0, 2070, 9735},  ":/remotes/remote1.svg", Highlight::HideChosen,   -99, {},                 {},            0,         Remote1Names},
    {"Picture1", "Picture2", 100, 51, {4200, 0, 2466, 11535}, ":/remotes/remote2.svg", Highlight::HideChosen,   -99, {},                 {},            1,         Remote2Names},
    {"Picture6", "Picture5", 0,   49, {4440, 0, 2600, 9690},  ":/remotes/remote3.svg", Highlight::BorderChosen, 1,   {},                 {},            2,         Remote3Names},
    {"Picture7", "Picture8", 0,   45, {4320, 0, 2895, 9735},  ":/remotes/remote4.svg", Highlight::HideChosen,   1,   Remote4Exceptions,  Remote4Hidden, 4,         Remote4Names},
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

// Every cell names a key of the receiver and has a printed name, and the exceptions and hidden
// cells are cells of their own panel.
constexpr bool WellFormed(const PanelDescription& panel)
{
    if (panel.printedNames.size() != static_cast<std::size_t>(panel.cellCount))
        return false;
    for (const char* name : panel.printedNames) {
        if (name == nullptr || *name == '\0')
            return false;
    }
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

QString PrintedName(const PanelDescription& panel, int cell)
{
    if (!Contains(panel, cell))
        return {};
    return language::QTr("window", panel.printedNames[static_cast<std::size_t>(cell - panel.firstCell)]);
}

QString SpokenName(const PanelDescription& panel, int cell)
{
    if (!Contains(panel, cell))
        return {};
    return language::QTr("window", "%1，键%2").arg(PrintedName(panel, cell)).arg(KeyOf(panel, cell));
}

}  // namespace starbridge::ui
