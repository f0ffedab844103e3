#pragma once
// Setting up and forgetting the word list's state (word_files.h), for the loader.
#include <cstddef>

const char* IndexWordList(const char* list, size_t size);
void ForgetWordList();
