#include "calc/SizeTable.h"

#include "calc/NumberFormat.h"

#include <cmath>
#include <cstdio>

std::string FormatFixed2(double value)
{
    if (!std::isfinite(value)) return "0.00";
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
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
