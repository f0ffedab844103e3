// A search runs on preallocated state: no heap allocation from the engine, the
// gathering or the marking.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "loaded_data.h"
#include "search/search_results.h"
#include "search/search_state.h"

namespace {
// Limits the count to the search itself; GoogleTest and the test's own strings use the same
// operator new.
bool counting = false;
int allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  // malloc(0) may return null, which would be taken for exhausted memory and throw, so a request
  // for 0 bytes asks for 1.
  void* p = std::malloc(size ? size : 1);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

TEST(SearchAllocation, SearchesAllocateNothing) {
  const struct {
    const char* text;
    SearchEngine engine;
    int caseSensitive, substring;
  } cases[] = {
      {"faith hope charity", WordSearchEngine, 0, 0},
      {"love", WordSearchEngine, 0, 1},
      {"LORD", WordSearchEngine, 1, 0},
      {"in the beginning", PhraseSearchEngine, 0, 0},
  };
  for (const auto& c : cases) {
    ResetSearchState();
    SetSearchText(c.text);
    CaseSensitive = c.caseSensitive;
    SubString = c.substring;
    allocations = 0;
    counting = true;
    bool found = RunSearchAndGather(c.engine);
    // Counting stops before the expectations, since GoogleTest may allocate while it evaluates or
    // reports them.
    counting = false;
    EXPECT_TRUE(found) << c.text;
    EXPECT_EQ(allocations, 0) << c.text;
  }
}

}  // namespace
