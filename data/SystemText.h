#pragma once
// String numbers of the system-sizing messages, shared by its reader and its calculation.
#include "data/StringTable.h"
#include "data/TableText.h"

inline constexpr int kTextUnknownColumn = 719;   // "Column not known, ignored:"
inline constexpr int kTextColumnTwice = 720;     // "A column is named twice:"
inline constexpr int kTextTooLarge = 501;        // "Fixture Unit is to be too large."
inline constexpr int kTextNoSizeFits = 509;      // "Appropriate pipe size is not found!"
inline constexpr int kTextNoSectionColumn = 1000;
inline constexpr int kTextTooManyFields = 1001;
inline constexpr int kTextTooManySections = 1002;
inline constexpr int kTextNoId = 1003;
inline constexpr int kTextDuplicateId = 1004;
inline constexpr int kTextUnknownFrom = 1005;
inline constexpr int kTextLoop = 1006;
inline constexpr int kTextNoDemand = 1007;
inline constexpr int kTextNotNumber = 1008;
inline constexpr int kTextNegative = 1009;
inline constexpr int kTextNotCount = 1010;
inline constexpr int kTextBadCurve = 1011;
inline constexpr int kTextNoCurve = 1012;
inline constexpr int kTextNoSizeMeetsRate = 1013;
inline constexpr int kTextCannotServe = 1014;
inline constexpr int kTextOutOfRange = 1015;
inline constexpr int kTextNotSettled = 1016;
inline constexpr int kTextUnknownFitting = 1017;
inline constexpr int kTextBadRatio = 1018;
inline constexpr int kTextMoreTreeErrors = 1019;
