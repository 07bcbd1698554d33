#pragma once
#include <QString>
#include <QStringList>

// The interface fonts a user can choose: installed scalable outline fonts, no bitmap and no
// symbol fonts, none of the vertical "@" or internal "$" faces, each family once, sorted.
QStringList ChoosableFontFamilies();

// "Nimbus Sans [URW ]", "Nimbus Sans [UKWN]" → "Nimbus Sans" once: a family that several
// foundries install is one choice, and its plain name finds it. Sorted without regard to case.
QStringList WithoutFoundries(const QStringList& families);

// Whether a family can be used as named, the generic names "Serif", "Sans Serif" and
// "Monospace" included: QFontDatabase::hasFamily reads those as the first family the
// system's rules prefer for them, which need not be installed.
bool IsInstalledFamily(const QString& family);
