#include "calc/SizeTable.h"

#include "calc/NumberFormat.h"

#include <charconv>
#include <cmath>

std::string FormatFixed2(double value)
{
    if (!std::isfinite(value)) return "0.00";
    // "." whatever the process locale: the text is parsed back as a number.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

TSizeRow MakeSizeRow(const std::string& label, const std::string& outer, const std::string& wall)
{
    TSizeRow row{label, outer, "0.00", wall, 0.0};
    double od = 0;
    double wt = 0;
    if (ParseNumber(outer, od) && ParseNumber(wall, wt)) row.inner = FormatFixed2(od - 2 * wt);
    double inner = 0;
    ParseNumber(row.inner, inner);
    row.innerMetres = inner * 0.001;
    return row;
}
