/*
 * Gives the passage display options storage and starting values.
 */
#include "views/view_options.h"

int ParagraphFormat = 0;
int Italics = ItalicsItalic;
int BindNotes = 1;
// Italic, left out here, takes its default, false.
ViewFont ReadWindowFont = {16, 400, "Times New Roman"};
