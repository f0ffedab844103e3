#pragma once
// Turning one verse's module markup into the stored verse text.
#include <string>
#include <string_view>

std::string CleanVerseMarkup(std::string_view raw);
