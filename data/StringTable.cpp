#include "data/StringTable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Every string number the program uses, sorted by number so lookups can bisect.
// Strings 91 and 92 (credit line and web address of the version box) are ours to choose.
constexpr std::pair<int, const char*> kEnglish[] = {
    {89, "ENU"},
    {91, "Thanks to everyone who sized a pipe with it."},
    {92, "Quillaby_Help_en.html"},
    {93, "Quillaby.dat"},
    {94, "Quillaby.cfg"},
    {96, "\\Norvane\\Quillaby"},
    {100, "Version information"},
    {112, "&Cancel"},
    {117, "Quillaby - Error"},
    {201, "Style Name:\n  ["},
    {202, "] has already been registered!"},
    {203, "Style Name:"},
    {204, "&OK"},
    {302, "New Style Name"},
    {305, "Rename Style Name"},
    {306, "Coefficients Value is illegitimate"},
    {307, "Roughness Value is illegitimate"},
    {308, "Selective conditions Value is illegitimate"},
    {310, "Size"},
    {311, "Style"},
    {313, "Vel."},
    {314, "Quillaby - Warning"},
    {320, "Selection Style Name"},
    {321, "&New"},
    {322, "&Rename"},
    {323, "&Delete"},
    {324, "Pipe Material"},
    {325, "Units"},
    {326, "Flow Rate"},
    {327, "Friction loss"},
    {328, "Flow Velocity"},
    {329, "Size"},
    {330, "Temp."},
    {331, "Calculation Method"},
    {332, "Hazen-Williams equation"},
    {333, "Coefficient"},
    {334, "Darcy-Weisbach equation"},
    {335, "Rough."},
    {336, "Water temp."},
    {337, "Selective Standard Value"},
    {338, "Highest Friction Loss"},
    {339, "or more"},
    {340, "or less"},
    {341, "Highest Velocity"},
    {342, "Lowest Velocity"},
    {343, "Lowest Friction Loss"},
    {344, "Select with Recommendation Velocity"},
    {345, "&Save"},
    {346, "&Apply"},
    {347, "&Cancel"},
    {348, "&Help"},
    {349, "By limit-velocity and friction-loss"},
    {350, "By each recommendation velocity"},
    {351, "Theme"},
    {352, "Language"},
    {353, "User interface(common)"},
    {354, "English"},
    {355, "Japanese"},
    {356, "&Default"},
    {357, "Save to &File"},
    {358, "&Load from File"},
    {359, "Config-file (*.cfg)|*.CFG|All files (*.*)|*.*"},
    {360, "Select file for exported settings"},
    {361, "Select file to import settings"},
    {362, "Unable to open [%s] for reading."},
    {363, "The file [%s] already exists. Do you wish\nto overwrite it?"},
    {364, "Weston eq.(dia<=2in) and Hazen-Williams eq.(dia>2in)"},
    {365, "Font:"},
    {366, "Chinese-simp"},
    {501, "Fixture Unit is to be too large."},
    {502, "Pipe selection style number is illegitimate. Number is 1 or more."},
    {503, "Pipe selection style is not registered."},
    {504, "Size"},
    {505, "(MIN)"},
    {506, "(MAX)"},
    {507, "(valve)"},
    {508, "(tank)"},
    {509, "Appropriate pipe size is not found!"},
    {510, "[A]"},
    {511, "[Su]"},
    {512, "[B]"},
    {513, "User-config file is broken."},
    {514, "Friction Loss"},
    {515, "Flow Velocity"},
    {516, "Pipe Size"},
    {517, "&Pipe Size"},
    {518, "Flow &List"},
    {519, "Settings"},
    {520, "Flow Rate"},
    {521, "Fixture Units"},
    {522, "(1) for flushometer valves"},
    {523, "(2) for flush tank"},
    {524, "Configurations to select PIPE size"},
    {525, "need files-["},
    {526, "] are not found.\nCan not start."},
    {527, "The file ["},
    {528, "] can't be saved."},
    {559, "&Theme"},
    {560, "Pipe Size"},
    {561, "&Help"},
    {562, "View on Top &Most"},
    {563, "&About..."},
    {564, "Flow"},
    {565, "Fixture Units"},
    {566, "&View"},
    {568, "Outside Diameter"},
    {569, "Inside Diameter"},
    {570, "Wall Thickness"},
    {571, "Quillaby_Help_en.html"},
    {572, "&Language"},
    {573, "&English"},
    {574, "&Japanese"},
    {575, "Please re-install Quillaby!"},
    {576, "&Chinese-simp"},
    {610, "The settings file could not be read. It has been kept as\n[%s]\nand the settings start afresh."},
    {620, "Can not delete all Styles."},
    {621, "Style Name\n  ["},
    {622, "]\n Do you really want to delete selected style?"},
    {623, "Select Pipe Material"},
    {660, "Quillaby needs a desktop session (DISPLAY or WAYLAND_DISPLAY); quillaby-cli does the same calculations without one, for example: quillaby-cli losses --material SGP --flow 60"},
    {700, "Friction &Chart..."},
    {701, "Calculation &Sheet..."},
    {702, "Friction Loss Chart"},
    {703, "Save as &PNG..."},
    {704, "Save as S&VG..."},
    {705, "PNG image (*.png)"},
    {706, "SVG image (*.svg)"},
    {707, "Design flow"},
    {710, "not found"},
    {711, "The line has more fields than the header names"},
    {712, "Give a flow or a number of fixture units"},
    {713, "Give either a flow or fixture units, not both"},
    {714, "The flow is not a number greater than 0"},
    {715, "The fixture units are not a number greater than 0"},
    {716, "The curve is neither valve nor tank"},
    {717, "The length is not a number of 0 or more"},
    {718, "The first line must name the columns: section, flow or fixture_units, curve, length"},
    {719, "Column not known, ignored:"},
    {720, "A column is named twice:"},
    {721, "Total"},
    {730, "Calculation Sheet"},
    {731, "Project"},
    {732, "Date"},
    {733, "Project title:"},
    {734, "Selection style"},
    {737, "Formula"},
    {738, "Hazen-Williams coefficient C"},
    {739, "Absolute roughness"},
    {740, "Water temperature"},
    {741, "kinematic viscosity"},
    {742, "density"},
    {743, "Selection"},
    {745, "Input"},
    {746, "Design flow"},
    {748, "Load curve"},
    {749, "Every size"},
    {750, "Fits"},
    {751, "Chosen size"},
    {752, "Program"},
    {753, "Page"},
    {754, "Save Calculation Sheet"},
    {755, "Table of sections"},
    {756, "&Print..."},
    {757, "&Save PDF..."},
    {758, "PDF document (*.pdf)"},
    {760, "Loss over length"},
    {761, "Section"},
    {762, "Length"},
    {763, "line"},
    {764, "Hazen-Williams: h = 10.666 × Q^1.85 × C^-1.85 × D^-4.87"},
    {765, "Darcy-Weisbach: h = λ × (1/D) × V²/(2g) × ρ/1000; Re = V×D/ν; laminar below Re 2000: λ = 64/Re; "
          "otherwise λ from an explicit three-step Colebrook approximation with ε/D/3.77 and 5.02/Re"},
    {766, "Weston below D = 0.06 m: λ = 0.0126 + (0.01739 - 0.1087×D)/√V, h = λ × V²/(2g×D)"},
    {767, "Q flow [m³/s], D inside diameter [m], V velocity [m/s], g = 9.80665 m/s²; h in m of water per m of "
          "pipe, × 1000 = mmAq/m"},
    {800, "This theme file cannot be used; the look stays as it is:\n"},
    {801, "No program could open the page. It is here:\n"},
    {830, "Recommended velocity is not a number.\nStyle: %1\nSize: %2\nValue: [%3]"},
    {831, "Units Value is illegitimate"},
    {832, "These styles name a pipe material that the catalogue does not list. They keep it, but size "
          "nothing until a listed material is chosen:"},
    {860, "The loss over this length is too large to be a number"},
    {920, "Now Recalc!"},
    {921, "version %1"},
    {922, "Qt ver.%1"},
    {923, "OK"},
    // Display names of the shipped themes, keyed by their file names.
    {924, "Blueprint"},
    {925, "Dark"},
    {926, "High Contrast"},
    {927, "Light"},
    // Material names by catalogue code, for languages the catalogue does not carry.
    {930, "Carbon steel pipe for ordinary piping (SGP)"},
    {931, "Rigid PVC pipe, thick wall (VP)"},
    {932, "Rigid PVC pipe, thin wall (VU)"},
    {933, "Impact-resistant rigid PVC pipe for water (HIVP)"},
    {934, "Light-gauge stainless steel pipe (SUS-TPD)"},
    {935, "Copper tube, type M (CUP-M)"},
    {936, "PVC-lined steel pipe for water (SGP-VA)"},
    {940, "Page %1"},
    {941, "line %1"},
    {942, "Minimum flow"},
    {943, "Maximum flow"},
    {944, "Fixture units"},
    {945, ", "},
    {946, "; "},
    {947, ": "},
    {948, "yyyy-MM-dd"},
    {950, "%1 line %2: %3"},
    {951, "The file %1 cannot be opened for reading."},
    {952, "%1: the file is empty; %2."},
    {953, "The pipe catalogue %1 cannot be read or holds no material."},
    {1000, "The first line must name the columns, among them section"},
    {1001, "The line has more fields than the header names"},
    {1002, "The table has more sections than a system may hold:"},
    {1003, "The section has no id"},
    {1004, "The section id is used twice; it was first used on line"},
    {1005, "No section has the id that from names:"},
    {1006, "The section is fed from itself through a loop:"},
    {1007, "Neither fixture units nor a flow lie at or below the section"},
    {1008, "not a number:"},
    {1009, "not a number of 0 or more:"},
    {1010, "not a whole number of 0 or more:"},
    {1011, "The curve is neither valve nor tank:"},
    {1012, "Fixture units need a curve: valve or tank"},
    {1013, "No size keeps the loss rate within the allowable rate of"},
    {1014, "The supply pressure cannot serve this fixture; allowable loss rate:"},
    {1015, "The figures of the section run out of range"},
    {1016, "The sizes still changed after 20 rounds: not settled"},
    {1017, "Fitting not known:"},
    {1018, "The ratio L/D is not a number of 0 or more:"},
    {1019, "further errors in the table:"},
};

constexpr size_t kCount = sizeof kEnglish / sizeof kEnglish[0];

const std::array<int, kCount>& Numbers()
{
    static const std::array<int, kCount> numbers = [] {
        std::array<int, kCount> n{};
        for (size_t i = 0; i < kCount; ++i) n[i] = kEnglish[i].first;
        return n;
    }();
    return numbers;
}

} // namespace

std::string EnglishText(int number)
{
    const auto* end = kEnglish + kCount;
    const auto* it = std::lower_bound(kEnglish, end, number,
                                      [](const auto& entry, int n) { return entry.first < n; });
    return it != end && it->first == number ? it->second : "";
}

std::string WithArguments(const std::string& text, const std::vector<std::string>& arguments)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<size_t>(text[i + 1] - '1');
            if (n < arguments.size()) {
                out += arguments[n];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

const int* StringNumbers(int& count)
{
    count = static_cast<int>(kCount);
    return Numbers().data();
}
