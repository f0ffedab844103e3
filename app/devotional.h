#pragma once
// The Devotional menu and its jumps: This Morning and This Evening, and one Morning
// and one Evening item for every day of the year, whose ID minus CmdFirstDayItem is
// the verse of the reading.
#include "platform/menu.h"

// At start-up: removes the menu when there is no devotional set, otherwise gives
// it its twelve month pop-ups, each filled with its days when first opened.
void SetUpDevotionalMenu();
// Takes the menu off the menu bar (the devotional set was deleted).
void RemoveDevotionalMenu();
// Fills one month's pop-up with its days, "16" starting a second column; each day
// holds the Morning and Evening items of its devotional table entries, and an entry
// that is no verse is left out.
void FillDevotionalMonth(plat::Menu month, int monthNumber);

void TodaysReadingCommand(int id);  // CmdThisMorning, CmdThisEvening
void DayReadingCommand(int id);  // from CmdFirstDayItem: the reading of verse id - CmdFirstDayItem
