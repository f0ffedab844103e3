#pragma once
// Turning one verse's module markup into the stored verse text, and where its
// words tagged with Strong's numbers lie in that text.
#include <string>
#include <string_view>
#include <vector>

// One tagged span: bytes [start, end) of the cleaned verse text and the number
// as the markup writes it ("H0430", "G2889").
struct TaggedSpan {
  size_t start;
  size_t end;
  std::string number;
};

std::string CleanVerseMarkup(std::string_view raw);
std::string CleanVerseWithSpans(std::string_view raw, std::vector<TaggedSpan>* spans);
