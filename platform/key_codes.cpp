// Our key codes and modifier bits against Qt's, in one table each, read one way for
// the input Qt delivers and the other way for the input the tests send.
#include <Qt>

#include "platform/messages.h"
#include "platform/native.h"

namespace plat {
namespace {

struct KeyPair {
  int qt;
  int key;
};

// The named keys. Where two Qt keys give one code (Backtab, the keypad's Enter, "="),
// the first row is the one the tests send.
constexpr KeyPair KeyTable[] = {
    {Qt::Key_Backspace, KeyBack},
    {Qt::Key_Tab, KeyTab},
    {Qt::Key_Backtab, KeyTab},
    {Qt::Key_Return, KeyEnter},
    {Qt::Key_Enter, KeyEnter},
    {Qt::Key_Escape, KeyEscape},
    {Qt::Key_Space, KeySpace},
    {Qt::Key_PageUp, KeyPageUp},
    {Qt::Key_PageDown, KeyPageDown},
    {Qt::Key_End, KeyEnd},
    {Qt::Key_Home, KeyHome},
    {Qt::Key_Left, KeyLeft},
    {Qt::Key_Up, KeyUp},
    {Qt::Key_Right, KeyRight},
    {Qt::Key_Down, KeyDown},
    {Qt::Key_Insert, KeyInsert},
    {Qt::Key_Delete, KeyDelete},
    {Qt::Key_Menu, KeyMenu},
    {Qt::Key_Shift, KeyShift},
    {Qt::Key_Control, KeyControl},
    {Qt::Key_Alt, KeyAlt},
    {Qt::Key_Plus, KeyPlus},
    {Qt::Key_Equal, KeyPlus},
    {Qt::Key_Minus, KeyMinus},
    {Qt::Key_Back, KeyBrowserBack},
    {Qt::Key_Forward, KeyBrowserForward},
};

constexpr KeyPair ModifierTable[] = {
    {Qt::ShiftModifier, ModShift},
    {Qt::ControlModifier, ModControl},
    {Qt::AltModifier, ModAlt},
};

// Letters and digits have the same code on both sides, and F1..F12 run in order.
bool IsLetterOrDigit(int code) {
  return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
}

}  // namespace

// Our key code for a Qt key, KeyOther when the program has no name for it.
int KeyOf(int qtKey) {
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return KeyF1 + (qtKey - Qt::Key_F1);
  if (IsLetterOrDigit(qtKey)) return qtKey;
  for (const KeyPair& p : KeyTable)
    if (p.qt == qtKey) return p.key;
  return KeyOther;
}

// Our modifier bits (ModShift, ModControl, ModAlt) for Qt's modifier flags.
int ModifiersOf(int qtModifiers) {
  int mods = 0;
  for (const KeyPair& p : ModifierTable)
    if (qtModifiers & p.qt) mods |= p.key;
  return mods;
}

namespace testing {

// The Qt key of one of our key codes; Key_unknown for a code with no Qt key.
int QtKeyOf(int key) {
  if (key >= KeyF1 && key <= KeyF12) return Qt::Key_F1 + (key - KeyF1);
  if (IsLetterOrDigit(key)) return key;
  for (const KeyPair& p : KeyTable)
    if (p.key == key) return p.qt;
  return Qt::Key_unknown;
}

// Qt's modifier flags for our modifier bits.
int QtModifiersOf(int mods) {
  int qtModifiers = 0;
  for (const KeyPair& p : ModifierTable)
    if (mods & p.key) qtModifiers |= p.qt;
  return qtModifiers;
}

}  // namespace testing
}  // namespace plat
