// The press and toggle actions that assistive technology (a screen reader, through the accessibility bus)
// does on a button. Qt 6.4 lists "Press" for every button of Qt Quick Controls and "Toggle" for the
// checkable ones, but doing them does not click: a press reports success and nothing happens, and a toggle
// flips `checked` behind the control's back, so a bound `checked` is lost and the page never hears of it.
//
// installAccessibleActions() mends both for every button the process makes: the actions click the button
// the way Space does (a checkable one steps its check state, its action or `clicked` runs). A button whose
// QML declares its own `Accessible.onPressAction` (or `onToggleAction`) keeps that handler alone. It also
// keeps hidden items out of the tree, which Qt 6.4 lists with the shown ones: an item that assistive
// technology has met is ignored while it is not visible. And it answers for every Qt Quick item and window
// with an AccessibleItem (accessible_item.h): states that follow `enabled`, and the page's texts in the
// tree. Costs nothing until assistive technology asks for an item. GUI thread only; a second call does
// nothing.
#pragma once

namespace corvalen {

void installAccessibleActions();

// Gives the button `object` its actions now if they are still to come (they are connected in the turn after
// assistive technology first meets it): done before an action is done on it.
void readyActions(QObject* object);

// Whether `item` is out of the tree only because it is not shown (its `Accessible.ignored` set while
// hidden, not by its QML).
bool ignoredWhileHidden(const QObject* item);

}  // namespace corvalen
