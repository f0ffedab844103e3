// Entering the data and note folders at start-up.
#include "app/data_start.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "notes/first_start.h"
#include "text/data_places.h"

std::string DataNotFoundText;

bool EnterDataPlaces() {
  DataPlaces places = FindDataPlaces(OwnExecutable());
  if (!places.found) DataNotFoundText = LookedInText(places);
  if (places.currentFolder || !places.found) return true;
  // The order matters: an empty path stops the test before any folder is made, and the folder must
  // exist before chdir can enter it.
  if (places.notes.empty() || !MakeFolderPath(places.notes) || chdir(places.notes.c_str()) != 0) {
    std::fprintf(stderr, "quillmere: cannot use the data folder %s: %s\n",
                 places.notes.empty() ? "(no HOME)" : places.notes.c_str(), std::strerror(errno));
    return false;
  }
  // A failure here is only reported; the start goes on.
  if (!PrepareNoteFolder(places.shipped))
    std::fprintf(stderr, "quillmere: could not put the shipped note sets into %s\n",
                 places.notes.c_str());
  // The current folder is now places.notes, so data reads must be pointed at places.data.
  SetDataFolder(places.data);
  return true;
}
