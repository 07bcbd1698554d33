#pragma once
#include "data/Reporter.h"

#include <functional>
#include <iostream>

// Messages of the core go to standard error, one per line, in the program's English unless
// `texts` gives the strings of another table (quillaby-sheet speaks the window's language).
class TCliReporter : public TReporter {
public:
    void Error(const std::string& text) override { std::cerr << text << '\n'; }
    std::string Text(int number) const override { return texts ? texts(number) : TReporter::Text(number); }

    std::function<std::string(int)> texts;
};
