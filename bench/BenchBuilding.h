#pragma once
// The building the system benchmarks size: towers of risers, 20 sections a storey.
#include "data/SystemSizing.h"

#include <string>
#include <vector>

namespace bench {

// A riser of `floors` storeys fed by the supply, each storey with 19 branches of tank
// fixtures: 20 sections a storey. `prefix` keeps the ids of several risers apart. The branches
// name their fixtures from the library, or give their fixture units where `library` is false.
inline void AddRiser(std::vector<TSystemSection>& sections, const std::string& prefix, int floors, bool library = true)
{
    auto set = [](TSystemSection& s, TSystemColumn c, const std::string& v) { s.Field(c) = v; };
    for (int floor = 1; floor <= floors; ++floor) {
        const std::string riser = prefix + "R" + std::to_string(floor);
        TSystemSection r;
        set(r, TSystemColumn::Section, riser);
        set(r, TSystemColumn::From, floor == 1 ? "" : prefix + "R" + std::to_string(floor - 1));
        set(r, TSystemColumn::Length, "3.2");
        set(r, TSystemColumn::Rise, "3.2");
        set(r, TSystemColumn::TeeRun, "1");
        sections.push_back(r);
        for (int b = 1; b <= 19; ++b) {
            TSystemSection leaf;
            set(leaf, TSystemColumn::Section, prefix + "F" + std::to_string(floor) + "-" + std::to_string(b));
            set(leaf, TSystemColumn::From, riser);
            if (library) {
                leaf.Field(TOptionalColumn::Fixtures) = b % 2 ? "wc_tank*1; lavatory*1" : "lavatory*2";
            } else {
                set(leaf, TSystemColumn::FixtureUnits, "2");
                set(leaf, TSystemColumn::Curve, "tank");
            }
            set(leaf, TSystemColumn::Length, std::to_string(2 + b % 7));
            set(leaf, TSystemColumn::Elbow90, "2");
            set(leaf, TSystemColumn::TeeBranch, "1");
            sections.push_back(leaf);
        }
    }
}

// Towers of 100 storeys (2,000 sections each), side by side on the one supply.
inline std::vector<TSystemSection> Towers(int sections)
{
    std::vector<TSystemSection> rows;
    for (int t = 0; t < std::max(1, sections / 2000); ++t)
        AddRiser(rows, t == 0 ? std::string() : "T" + std::to_string(t + 1) + "-", 100);
    for (size_t i = 0; i < rows.size(); ++i) rows[i].line = i + 1;
    return rows;
}

} // namespace bench
