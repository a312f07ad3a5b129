// The four pictured remotes: where each panel sits in the window, which cells it has and which
// key each cell selects.
#pragma once

#include <QRectF>
#include <QString>
#include <span>

#include "twips.h"

namespace starbridge::ui {

// What a panel shows for the cell chosen last: the key drawn pressed (the cell hidden, so the
// drawing's background shows through), or a thin frame around the cell.
enum class Highlight { HideChosen, BorderChosen };

struct CellKey {
    int cell;
    int key;
};

struct PanelDescription {
    const char* container;  // object name of the panel
    const char* cellArray;  // cell i is named "<cellArray>(i)"
    int firstCell;
    int cellCount;
    TwipsRect geometry;     // in the main window's client area
    const char* picture;    // resource path of the drawing; cell i is its element "key-<i>"
    Highlight highlight;
    int keyOffset;          // cell i selects key i + keyOffset ...
    std::span<const CellKey> keyExceptions;  // ... unless it is listed here
    std::span<const int> alwaysHidden;       // cells never offered, whatever is chosen
    int remoteListItem;     // the item of the remote list that shows this panel
    // What is printed on each cell's key in the drawing, from the first cell on, in UTF-8:
    // its text, or for a key with a symbol the symbol's meaning.
    std::span<const char* const> printedNames;
    // Where the drawing draws the remote's body and each cell's key, in the drawing's units: the
    // bounds the drawing itself gives (a test holds them to it), written down because asking the
    // drawing lays out every label's text and costs a tenth of the start.
    QRectF body;
    std::span<const QRectF> keyPlaces;
};

// The four panels in the order of the remote list (its items 0, 1, 2 and 4; item 3 is the key
// grid, not a panel).
std::span<const PanelDescription> PanelDescriptions();

bool HasCell(const PanelDescription& panel, int cell);

// The key number (1..64) that a cell selects; 0 for a cell the panel does not have.
int KeyOfCell(const PanelDescription& panel, int cell);

// What is printed on the cell's key; empty for a cell the panel does not have.
QString PrintedName(const PanelDescription& panel, int cell);

// How assistive technology names a cell: what is printed on it and the key it selects, "5，键30".
QString SpokenName(const PanelDescription& panel, int cell);

}  // namespace starbridge::ui
