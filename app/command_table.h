#pragma once
// The command table: one row per command ID with the function that carries it out,
// and the ID ranges that one function serves. The dispatcher ignores an ID that no
// row or range holds.
#include <span>

using CommandFunction = void (*)(int id);

struct CommandRow {
  int id;
  CommandFunction run;
};

struct CommandRange {
  int first;
  int last;
  CommandFunction run;
};

// In dispatch order: the first range that holds an ID decides it.
std::span<const CommandRange> CommandRanges();
// The fixed commands CmdFirstFixed to CmdLastFixed, in ID order.
std::span<const CommandRow> CommandRows();
