#include "data/StringTable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Sorted by number so lookups can bisect.
constexpr std::pair<int, const char*> kEnglish[] = {
    {89, "ENU"},
    {93, "Quillaby.dat"},
    {94, "Quillaby.cfg"},
    {96, "\\Norvane\\Quillaby"},
    {117, "Quillaby - Error"},
    {314, "Quillaby - Warning"},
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
    {525, "need files-["},
    {526, "] are not found.\nCan not start."},
    {527, "The file ["},
    {528, "] can't be saved."},
    {575, "Please re-install Quillaby!"},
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

const int* StringNumbers(int& count)
{
    count = static_cast<int>(kCount);
    return Numbers().data();
}
