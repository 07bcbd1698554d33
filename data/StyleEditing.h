#pragma once
// What the style editor does to its working list, apart from its controls: names, new
// styles, deleting and moving, unit conversions, the material choice, Apply's checks and the
// style files the user exports and imports. The dialog only shows and forwards.
#include "calc/Hydraulics.h"
#include "calc/Sizing.h"
#include "data/Catalogue.h"
#include "data/SelectionStyle.h"

#include <array>
#include <string>
#include <vector>

class TReporter;

// Every double quote becomes an apostrophe: the style file encloses names in double quotes.
std::string WithoutDoubleQuotes(std::string name);

// True when a style of the list has exactly this name (case-sensitive).
bool HasStyleNamed(const TStyleList& styles, const std::string& name);

// `word` + " " + N for the smallest N ≥ 1 that no style is named exactly.
std::string ProposeStyleName(const TStyleList& styles, const std::string& word);

// A style as New creates it: the new-style texts, with the default recommended velocities of
// its material "SGP" (Hazen-Williams, m/s), so it holds one per size of that material.
TSelectionStyle NewEditorStyle(const std::string& name, const TPipeCatalogue& catalogue,
                               const TCalcParameters& current);

// Exchanges two entries, every field and the velocity list; nothing when i equals j.
void SwapStyles(TStyleList& styles, size_t i, size_t j);

// Erases entry i unless it is the only one (false). `current` becomes the row that shows
// next: i again, or the new last row when i was the last.
bool DeleteStyle(TStyleList& styles, size_t i, int& current);

// Reads `text` as a number, divides by factorOld, multiplies by factorNew and formats the
// result with `figures` significant digits. False (and `out` untouched) when the text is
// not a number or the result is not finite.
bool ConvertUnitValue(const std::string& text, double factorOld, double factorNew, int figures, std::string& out);

// Unit changes of the current style. Each stores the new index, whatever could be
// converted; values that depend on the unit are converted when they can be.
// Friction loss: both limits, or neither when either is not a number.
void ChangeLossUnit(TSelectionStyle& style, int newUnit);
// Velocity: both velocity limits, or nothing when either is not a number; then the
// recommended velocities in order, stopping at the first that is not a number. True when
// every recommended velocity was converted (the grid is refilled only then).
bool ChangeVelocityUnit(TSelectionStyle& style, int newUnit);
// Size: the roughness when it is a number (an old index that is not one counts as mm).
void ChangeSizeUnit(TSelectionStyle& style, int newUnit);

// The method flag the default velocities are computed with: Hazen-Williams for "1",
// Darcy-Weisbach for everything else (Weston's method "2" included).
int DefaultVelocityMethod(const std::string& method);

// Material `material` chosen for the style: its code, its Hazen-Williams coefficient, its
// roughness in the style's size unit (kept when the catalogue's is not a number) and the
// default recommended velocities in the style's velocity unit, replacing the old list.
void ChooseMaterial(TSelectionStyle& style, const TPipeCatalogue& catalogue, size_t material,
                    const TCalcParameters& current);

// The 11 entries of the temperature list, for 0, 10, … 100 °C, in °C for unit "0" and in
// °F otherwise.
std::array<std::string, 11> TemperatureEntries(const std::string& tempUnit);

// An integer index held as text, `fallback` when it is not one.
int IndexOr(const std::string& text, int fallback);

// Apply's checks of the current style, setting the window's values as it goes: material,
// coefficient, roughness, highest and lowest friction loss, lowest and highest velocity,
// temperature index, selection type, then the two velocity checks. Returns 0 when every
// value read, else the string number of the message naming the first bad value (306
// coefficient, 307 roughness, 308 the selective conditions); values after it are untouched.
int TakeStyleValues(const TSelectionStyle& style, TSizingState& state);

// Export: the working list to `path` (ConfigFolder becomes its folder; a failure is reported
// as "can't be saved"), then to the registry copy of the styles, even when the file failed.
// True when the file was written.
bool ExportStyles(const std::string& path, const TStyleList& working, std::string& configFolder,
                  TReporter& reporter);

// Import: the styles of the file at `path` replace `working`. A missing, unreadable, binary
// or huge (over 64 MiB) file, fewer than 20 fields, or a first record whose numbers do not read fails; a
// bad record number or a broken record fails after its messages. A failed import puts
// `fallback` (the main window's list) back into `working` and reports "Unable to open [path]
// for reading.". True when the import succeeded.
bool ImportStyles(const std::string& path, const TPipeCatalogue& catalogue, const TCalcParameters& current,
                  const TStyleList& fallback, TStyleList& working, TReporter& reporter);

// True when the fields can start an import: at least 20, and the first record's number,
// method and the values after it read (integers and decimal numbers in their places).
bool FirstRecordReads(const std::vector<std::string>& fields);
