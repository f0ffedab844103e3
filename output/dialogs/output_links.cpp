// The link table of copying, saving and printing.
#include "output/dialogs/output_links.h"

OutputLinkTable OutputLinks;
