#pragma once
// Texts the style editor's files share: a style's text as shown, a unit label in brackets.
#include "calc/Units.h"

#include <QString>

#include <string>

inline QString Q(const std::string& text) { return QString::fromStdString(text); }

// " [m/s]": the unit label beside a value box.
inline QString Bracketed(TQuantity quantity, int index)
{
    return QStringLiteral(" [") + Q(UnitLabel(quantity, index)) + u']';
}
