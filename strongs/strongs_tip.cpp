// The hover tip's line for a Strong's number.
#include "strongs/strongs_tip.h"

#include <vector>

#include "platform/encoding.h"
#include "strongs/strongs_data.h"
#include "strongs/strongs_lookup.h"
#include "strongs/strongs_number.h"

uint16_t SpanCodeOver(int v, int start, int end) {
  const SpanRun spans = VerseSpans(v);
  for (uint32_t s = 0; s < spans.count; ++s) {
    const SpanRecord& span = spans.spans[s];
    if (span.start < end && span.end > start) return span.code;
  }
  return NoStrongs;
}

// The lexicon's glosses start with a derivation ("from G25; love, i.e. ...") and
// its usage line lists the renderings alphabetically ("(feast of) charity(-ably),
// dear, love"), so neither gives one word reliably; the text's own commonest
// rendering does: "love" for G26, "beginning" for H7225, "God" for H430 and G2316.
std::string StrongsTipText(uint16_t code) {
  LexiconEntry entry;
  if (!FindLexiconEntry(code, &entry)) return std::string();
  std::string tip = FormatStrongsNumber(code);
  tip += ' ';
  tip += entry.transliteration;
  const std::vector<Rendering> renderings = StrongsRenderings(code);
  if (!renderings.empty()) {
    tip += ": ";
    plat::AppendCp1252AsUtf8(&tip, renderings.front().text);
  }
  return tip;
}
