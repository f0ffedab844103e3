#pragma once
// The template of the word study window and the IDs of its controls. Constant
// tables.
#include <span>

#include "platform/dialog.h"

constexpr int WordStudyLemma = 10;    // the original word, large
constexpr int WordStudyHeading = 11;  // number, transliteration, pronunciation
constexpr int WordStudyEntryLabel = 12;
constexpr int WordStudyEntry = 13;  // the definition and the KJV usage: a rich edit
constexpr int WordStudyRenderingsLabel = 14;
constexpr int WordStudyRenderings = 15;  // "beginning (18)", most first
constexpr int WordStudyLinksLabel = 16;
constexpr int WordStudyLinks = 17;  // the numbers the entry refers to
constexpr int WordStudyBack = 20;
constexpr int WordStudyFindAll = 21;
constexpr int WordStudyCopy = 22;
constexpr int WordStudyClose = 2;  // Escape and the title bar's close box

// Where the entry's rich edit goes, made when the window opens: dialog units.
constexpr int WordStudyEntryX = 6, WordStudyEntryY = 56, WordStudyEntryWidth = 248,
              WordStudyEntryHeight = 64;

extern const plat::DialogTemplate WordStudyTemplate;  // "WordStudy"
// How its items follow a resize: the entry and the two lists share the growth,
// the labels and buttons keep their size, the buttons along the bottom.
extern const std::span<const plat::ItemAnchor> WordStudyAnchors;
