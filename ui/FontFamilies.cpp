#include "ui/FontFamilies.h"

#include <QFontDatabase>
#include <QRegularExpression>

QStringList ChoosableFontFamilies()
{
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (family.startsWith(u'$') || family.startsWith(u'@')) continue;
        if (!QFontDatabase::isScalable(family) || QFontDatabase::isBitmapScalable(family)) continue;
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol)) continue;
        families.append(family);
    }
    return WithoutFoundries(families);
}

QStringList WithoutFoundries(const QStringList& families)
{
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    QStringList plain;
    for (QString family : families) {
        family.remove(foundry);
        if (!family.isEmpty() && !plain.contains(family, Qt::CaseInsensitive)) plain.append(family);
    }
    plain.sort(Qt::CaseInsensitive);
    return plain;
}

bool IsInstalledFamily(const QString& family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive) || QFontDatabase::hasFamily(family);
}
