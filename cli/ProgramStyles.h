#pragma once
#include "calc/Hydraulics.h"
#include "data/Catalogue.h"
#include "data/SelectionStyle.h"

class TReporter;

// The interface language as the desktop program chooses it: the stored "Lang" value, else
// the system locale (Japanese 1, simplified Chinese 2, anything else 0).
int ProgramLangIndex();

// The styles the desktop program would start with (registry copy, Quillaby.cfg beside the
// program, the default file of the language) and its remembered selection (STYNUM),
// corrected to 0 when it denotes no style. False when no style can be had; the reporter has
// the messages.
bool LoadProgramStyles(const TPipeCatalogue& catalogue, TStyleList& styles, int& styleIndex, TReporter& reporter);
