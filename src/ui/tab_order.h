// The order in which Tab goes through the controls: the order a reader goes over the screen.
#pragma once

#include <QList>

class QWidget;

namespace starbridge::ui {

// The controls under `group` that Tab stops at, in reading order: row by row from the top, left
// to right within a row (or column by column, for a group that asks for it). A widget that holds such controls without being one (a group box)
// counts as one block at its place and is read through before what follows it. Hidden controls
// are included: Tab passes over them while they are hidden.
QList<QWidget*> ReadingOrder(QWidget& group);

// Makes ReadingOrder read `group` column by column from the left, each column from the top: for
// a group whose meaning runs down its columns, such as a column of choices with the button that
// acts on them beside it.
void ReadColumnByColumn(QWidget& group);

// Chains the controls of `groups` into the tab order: group after group as given, each in its
// reading order.
void OrderTabs(const QList<QWidget*>& groups);

// Gives `first` the keyboard focus with its mark shown, as if Tab had brought it there: a window
// opens ready for the keyboard, and shows where typing goes before any key is pressed.
void FocusFromTheStart(QWidget& first);

}  // namespace starbridge::ui
