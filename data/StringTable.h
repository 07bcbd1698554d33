#pragma once
#include <string>
#include <vector>

// The program's own English string table, by string number. Language modules translate
// the same numbers; the active table falls back to this one. Unknown numbers give "".
std::string EnglishText(int number);

// `text` with %1 … %9 replaced by `arguments` in one pass, so an argument that itself holds
// "%2" stays as it is. A placeholder without an argument is left in place.
std::string WithArguments(const std::string& text, const std::vector<std::string>& arguments);

// Every string number the program uses, ascending: a language module must hold each one.
const int* StringNumbers(int& count);
