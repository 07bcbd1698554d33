// The theme reader: any bytes either give a theme or a reason, and what is accepted holds no
// length out of range and no colour that the contrast check cannot take.
#include "FuzzSupport.h"

#include "ui/ThemeFile.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const auto sheet = ParseTheme(bytes, error);
    FUZZ_CHECK(sheet.has_value() || !error.isEmpty());
    if (!sheet) return 0;
    FUZZ_CHECK(!sheet->rules.isEmpty());
    FUZZ_CHECK(sheet->styleSheet.toUtf8() == bytes);
    for (const TThemeRule& rule : sheet->rules) {
        FUZZ_CHECK(!rule.selector.isEmpty());
        for (const auto& [name, value] : rule.declarations) {
            FUZZ_CHECK(!name.isEmpty() && !value.isEmpty());
            // A declaration read alone is accepted alone: the check does not depend on the rest.
            QString alone;
            FUZZ_CHECK(ParseTheme(QStringLiteral("X { %1: %2 }").arg(name, value).toUtf8(), alone).has_value() ||
                       !alone.contains(QStringLiteral("out of range")));
            const QColor colour = ThemeColour(value);
            if (colour.isValid()) {
                const double ratio = ContrastRatio(colour, Qt::white);
                FUZZ_CHECK(ratio >= 1.0 && ratio <= 21.0 + 1e-9);
            }
        }
    }
    return 0;
}
