#include "data/Reporter.h"

#include "data/StringTable.h"

std::string TReporter::Text(int number) const { return EnglishText(number); }
