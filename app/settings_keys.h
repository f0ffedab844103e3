#pragma once
// The keys of Quillmere.INI as one table per section, in the order start-up reads
// them; each row says where its value lives in memory, its default and its range.
#include <cstdint>
#include <span>

#include "views/view_options.h"

enum class KeyKind : uint8_t {
  Int,       // an int; a value outside [min, max] becomes the default
  Flag,      // an int that is 0 or 1; any value but 0 reads as 1
  Byte,      // a uint8_t, as Int
  FontSize,  // a font height or weight, held and written positive, as Int
  Text,      // a zero-terminated text of at most size - 1 characters
  Colour,    // 0x00BBGGRR written as an unsigned decimal; default the selection colour
};

struct SettingKey {
  const char* key;
  KeyKind kind;
  void* value;  // int*, uint8_t*, char[size] or uint32_t*, as the kind says
  int def = 0;
  int min = 0;
  int max = 0;
  const char* defText = "";
  int size = 0;
};

struct SettingSection {
  const char* name;
  std::span<const SettingKey> keys;
};

// MISC (without the placement keys), SEARCH, FORMAT, VIEW, BOOKMARKS, OPTIONS.
std::span<const SettingSection> SettingSections();

// The ranges of the font sizes.
constexpr int MinFontHeight = 4;
constexpr int MaxFontHeight = 200;
constexpr int MinFontWeight = 1;
constexpr int MaxFontWeight = 1000;

// settings_ranges.cpp: a value read for a key brought into its range.
int KeyValueInRange(const SettingKey& k, int value);
// The colour a KeyHighlightColor text stands for: an unsigned decimal of at most
// 0xFFFFFF; anything else ("system" among them) gives def.
uint32_t ColourFromText(const char* text, uint32_t def);
