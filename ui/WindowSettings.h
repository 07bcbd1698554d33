#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

class TRegistry;

// The window and interface state kept in the registry, as one table of names, kinds,
// defaults and reading groups, so reading, defaults and writing cannot drift apart.
enum class TSetting {
    Lang,
    Font_Charset, Font_Name, Font_Size, Font_Style,
    Top, Left, Width, Height, Mid_ht,
    BTNDN, STYNUM, S_TOP, CfgPath, SKM_SkinName,
    CfgTop, CfgLeft,
    Count
};

enum class TSettingKind { Integer, Boolean, String };

// Values are read group by group; the first missing or mistyped integer ends its group.
enum class TSettingGroup { Language, Font, Placement, Interface, Editor };

struct TSettingDef {
    TSetting setting;
    const char* name;
    TSettingKind kind;
    TSettingGroup group;
    int32_t defaultNumber;     // integers and booleans
    const char* defaultText;   // strings
};

const TSettingDef& SettingDef(TSetting setting);

// Written at exit and before a restart, in this order; an error ends the writing.
constexpr std::initializer_list<TSetting> kExitGroup = {
    TSetting::Top, TSetting::Left, TSetting::Width, TSetting::Height, TSetting::Mid_ht, TSetting::STYNUM,
    TSetting::BTNDN, TSetting::S_TOP, TSetting::CfgPath, TSetting::SKM_SkinName, TSetting::Lang};

// Current values of every setting, starting at the table's defaults.
class TWindowSettings {
public:
    TWindowSettings();

    int32_t Number(TSetting setting) const { return Slot(setting).number; }
    bool Flag(TSetting setting) const { return Slot(setting).number != 0; }
    const std::string& Text(TSetting setting) const { return Slot(setting).text; }
    void SetNumber(TSetting setting, int32_t value) { Slot(setting).number = value; }
    void SetFlag(TSetting setting, bool value) { Slot(setting).number = value ? 1 : 0; }
    void SetText(TSetting setting, const std::string& value) { Slot(setting).text = value; }
    // True when the last ReadGroup of its group read it.
    bool WasRead(TSetting setting) const { return Slot(setting).read; }

    // Reads the group's values in table order from the open key; stops at the first error,
    // leaving the rest as they were. True when the whole group was read.
    bool ReadGroup(TRegistry& registry, TSettingGroup group);
    // Writes the values in the given order to the open key; false at the first error.
    bool Write(TRegistry& registry, std::initializer_list<TSetting> order) const;

private:
    struct TValue {
        int32_t number = 0;
        std::string text;
        bool read = false;
    };
    static bool Holds(const TRegistry& registry, const TSettingDef& def, const TValue& value);
    TValue& Slot(TSetting s) { return m_values[static_cast<size_t>(s)]; }
    const TValue& Slot(TSetting s) const { return m_values[static_cast<size_t>(s)]; }

    std::array<TValue, static_cast<size_t>(TSetting::Count)> m_values;
};
