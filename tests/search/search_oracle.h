#pragma once
// A plain scan of every verse text that decides, word by word and without the
// index, what the word search should count: the tests hold the engine to it.
#include <string>
#include <vector>

// The hit count the word search must leave for verse v after its recount.
int OracleWordCount(int v, const std::vector<std::string>& words, bool caseSensitive,
                    bool substring);
// The verses of the range a word search must find.
std::vector<int> OracleWordSearch(const std::string& text, int mode, bool caseSensitive,
                                  bool substring);
// The verses of the range a phrase search must find.
std::vector<int> OraclePhraseSearch(const std::string& text, bool caseSensitive);
// The words of a search text, as typed.
std::vector<std::string> OracleWords(const std::string& text);
