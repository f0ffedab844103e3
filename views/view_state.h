#pragma once
// The reset of the views' process-wide state (passage_window.h, verse_list_window.h,
// selection.h, view_options.h, verse_list_options.h) to a first start's. Defined in
// passage_state.cpp.

// Start-up calls it before the settings are read, and so do the tests before each case.
void ResetViewState();
