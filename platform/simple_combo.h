#pragma once
// Private to platform/: the pieces of a simple combo box (an edit field over an
// always-open list), shared by controls.cpp and simple_combo.cpp. No Qt included.
class QWidget;
class QLineEdit;
class QListWidget;

namespace plat {

// Builds the composite widget; its edit and list are reached with the calls below.
QWidget* NewSimpleCombo(QWidget* parent);
// The edit and list of a widget made by NewSimpleCombo; null for any other widget.
QLineEdit* SimpleComboEdit(QWidget* widget);
QListWidget* SimpleComboList(QWidget* widget);

}  // namespace plat
