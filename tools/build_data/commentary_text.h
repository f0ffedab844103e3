#pragma once
// Turning one section of the concise commentary's markup into note paragraphs.
#include <string>
#include <string_view>
#include <vector>

// The section's own text (what comes before it for the book and chapter is left
// out), one cleaned paragraph per element, spelled in ASCII as the verse texts are.
std::vector<std::string> CommentaryParagraphs(std::string_view raw);
