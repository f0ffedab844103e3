#pragma once
// Private to the layer's .cpp files: pop-ups whose items carry column breaks
// (menu_columns.cpp). Qt types are only named here, never included.
#include <vector>

class QAccessibleInterface;
class QAction;
class QMenu;
class QObject;
class QString;
class QWidget;

namespace plat {

// The action property that marks an item starting a new column.
inline constexpr const char* kNewColumnProperty = "quillNewColumn";

// Makes a pop-up of the layer. While it is open, a pop-up with column breaks shows
// its items in those columns; its item actions keep state and commands as ever.
QMenu* NewLayerMenu(const QString& title, QWidget* parent);
// Shows the columns of a layer pop-up about to open whose items were appended
// after it began to (by a fill on its first opening); nothing for other menus.
void ShowColumnsOf(QMenu* menu);
// The items of a menu or menu bar, in order, also while a grid holds them.
std::vector<QAction*> ItemsOf(const QWidget* menu);
// What a screen reader finds of a grid: the holder among the menu's items and each
// cell as a menu item; null for any other object.
QAccessibleInterface* MakeColumnGridFace(QObject* object);
// The item last chosen in a column grid, or null; the call forgets it.
QAction* TakeColumnChoice();

}  // namespace plat
