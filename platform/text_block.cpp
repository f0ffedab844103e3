// Memory blocks for clipboard texts, with a switch that makes them fail.
#include "platform/text_block.h"

#include <cstdlib>

namespace plat {
namespace {

// Set only by testing::FailTextBlocks.
bool g_failTextBlocks = false;

}  // namespace

char* AllocateTextBlock(size_t size) {
  if (g_failTextBlocks || size == 0) return nullptr;
  return static_cast<char*>(std::malloc(size));
}

// Frees a block from AllocateTextBlock; null is ignored.
void FreeTextBlock(char* block) {
  std::free(block);
}

void testing::FailTextBlocks(bool fail) {
  g_failTextBlocks = fail;
}

}  // namespace plat
