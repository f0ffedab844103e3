// The one message every Strong's feature gives when the Strong's files cannot be
// used, and their loading with it.
#include "views/strongs_files.h"

#include "platform/dialog.h"
#include "strongs/strongs_data.h"
#include "views/shell_links.h"

void TellStrongsFault(const std::string& problem) {
  plat::ShowMessage(ShellLinks.mainWindow,
                    "The Strong's numbers cannot be used:\n\n" + problem +
                        ".\n\nThe text can still be read and searched.",
                    "Error", plat::MessageIcon::Stop, plat::MessageButtons::Ok);
}

bool LoadStrongsOrTell() {
  std::string problem;
  if (LoadStrongsData(&problem)) return true;
  TellStrongsFault(problem);
  return false;
}
