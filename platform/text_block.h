#pragma once
// Memory blocks sized in advance for a text on its way to the clipboard. A test
// can make the allocation fail, as a machine out of memory would.
#include <cstddef>

namespace plat {

// A block of size bytes, untouched, so that only the pages the text reaches are
// ever used; null when the memory cannot be had.
char* AllocateTextBlock(size_t size);
void FreeTextBlock(char* block);

namespace testing {
// While on, every AllocateTextBlock fails.
void FailTextBlocks(bool fail);
}  // namespace testing

}  // namespace plat
