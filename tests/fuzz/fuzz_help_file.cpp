// Fuzz target: the help-file reader over any file, and the link and macro parsers
// over every paragraph it accepts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_target.h"
#include "platform/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  plat::HelpFile file;
  std::string error;
  if (plat::ParseHelpText(text, file, error)) {
    for (const plat::HelpTopic& topic : file.topics) {
      if (plat::FindHelpTopic(file, topic.id) == nullptr) __builtin_trap();
      for (const std::string& paragraph : topic.paragraphs) plat::LinksIn(paragraph);
    }
  }
  std::string helpFile;
  std::string topic;
  plat::ParseJumpMacro(text, helpFile, topic);
  return 0;
}
