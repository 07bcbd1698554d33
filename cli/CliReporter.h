#pragma once
#include "data/Reporter.h"

#include <iostream>

// Messages of the core go to standard error, one per line.
class TCliReporter : public TReporter {
public:
    void Error(const std::string& text) override { std::cerr << text << '\n'; }
};
