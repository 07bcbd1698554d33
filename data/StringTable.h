#pragma once
#include <string>

// The program's own English string table, by string number. Language modules translate
// the same numbers; the active table falls back to this one. Unknown numbers give "".
std::string EnglishText(int number);

// Every string number the program uses, ascending: a language module must hold each one.
const int* StringNumbers(int& count);
