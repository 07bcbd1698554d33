#pragma once
#include <string>

// One nominal size as the sizing uses it. The inside diameter is kept as text rounded to
// 0.01 mm, and every calculation takes it from that text, so results match what is shown.
struct TSizeRow {
    std::string label;   // catalogue label (mm designation)
    std::string outer;   // outside diameter, mm, as in the catalogue
    std::string inner;   // inside diameter, mm, "0.00" pattern
    std::string wall;    // wall thickness, mm, as in the catalogue
    double innerMetres;  // the inner text's value × 0.001
};

// Builds the row; when either catalogue text is not a number the inside diameter is "0.00".
TSizeRow MakeSizeRow(const std::string& label, const std::string& outer, const std::string& wall);

// Whole number with two decimals ("0.00" pattern).
std::string FormatFixed2(double value);
