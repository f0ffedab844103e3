#pragma once
// Short verse labels for the builder's messages, e.g. "Ge 1:1".
#include <string>

std::string VerseLabel(int book, int chapter, int verse);
