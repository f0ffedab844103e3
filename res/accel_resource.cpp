// The accelerator table "Accels".
#include "res/resources.h"

namespace {

using plat::Accelerator;
using plat::KeyDown;
using plat::KeyEnd;
using plat::KeyF1;
using plat::KeyHome;
using plat::KeyLeft;
using plat::KeyPageDown;
using plat::KeyPageUp;
using plat::KeyRight;
using plat::KeyUp;
using plat::ModAlt;
using plat::ModControl;
using plat::ModNone;
using plat::ModShift;

// The key code of function key Fn.
constexpr int F(int n) {
  return KeyF1 + n - 1;
}

const Accelerator Accels[] = {
    {F(1), ModNone, 103},
    {F(10), ModShift, 164},
    {F(5), ModNone, 129},
    {F(6), ModNone, 130},
    {F(7), ModNone, 131},
    {F(8), ModNone, 132},
    {'W', ModAlt, 105},
    {'P', ModAlt, 106},
    {'L', ModAlt, 123},
    {'G', ModAlt, 116},
    {'T', ModAlt, 177},
    {KeyPageUp, ModControl, 119},
    {KeyPageDown, ModControl, 120},
    {KeyHome, ModControl, 121},
    {KeyEnd, ModControl, 122},
    {'C', ModControl, 162},
    {'X', ModControl, 161},
    {'V', ModControl, 163},
    {'N', ModAlt, 169},
    {KeyUp, ModAlt, 170},
    {KeyDown, ModAlt, 171},
    {KeyLeft, ModAlt, 172},
    {KeyRight, ModAlt, 173},
    {F(9), ModNone, 175},
    {F(10), ModNone, 174},
    {F(11), ModNone, 181},
    {F(12), ModNone, 108},
    {'E', ModAlt, 176},
    {F(2), ModNone, 125},
    {F(3), ModNone, 126},
    {F(4), ModNone, 127},
    {'1', ModAlt, 113},
    {'2', ModAlt, 114},
    {'1', ModControl, 139},
    {'2', ModControl, 140},
    {'3', ModControl, 141},
    {'4', ModControl, 142},
    {'5', ModControl, 143},
    {'6', ModControl, 144},
    {'7', ModControl, 145},
    {'8', ModControl, 146},
    {'9', ModControl, 147},
    {'0', ModControl, 148},
    {'1', ModControl | ModAlt, 149},
    {'2', ModControl | ModAlt, 150},
    {'3', ModControl | ModAlt, 151},
    {'4', ModControl | ModAlt, 152},
    {'5', ModControl | ModAlt, 153},
    {'6', ModControl | ModAlt, 154},
    {'7', ModControl | ModAlt, 155},
    {'8', ModControl | ModAlt, 156},
    {'9', ModControl | ModAlt, 157},
    {'0', ModControl | ModAlt, 158},
};

}  // namespace

// The accelerator rows, in resource order.
std::span<const plat::Accelerator> AcceleratorResource() {
  return Accels;
}
