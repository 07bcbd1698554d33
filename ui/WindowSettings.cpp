#include "ui/WindowSettings.h"

#include "platform/Registry.h"

namespace {

using K = TSettingKind;
using G = TSettingGroup;

// In reading order within each group.
constexpr TSettingDef kSettings[] = {
    {TSetting::Lang, "Lang", K::Integer, G::Language, 0, ""},            // default from the locale
    {TSetting::Font_Charset, "Font_Charset", K::Integer, G::Font, 0, ""},
    {TSetting::Font_Name, "Font_Name", K::String, G::Font, 0, ""},
    {TSetting::Font_Size, "Font_Size", K::Integer, G::Font, 0, ""},      // points, 4 to 15
    {TSetting::Font_Style, "Font_Style", K::String, G::Font, 0, ""},     // "B", "I", "U", "S"
    {TSetting::Top, "Top", K::Integer, G::Placement, 0, ""},              // pixels
    {TSetting::Left, "Left", K::Integer, G::Placement, 0, ""},
    {TSetting::Width, "Width", K::Integer, G::Placement, 0, ""},
    {TSetting::Height, "Height", K::Integer, G::Placement, 0, ""},
    {TSetting::Mid_ht, "Mid_ht", K::Integer, G::Placement, 0, ""},        // input panel height
    {TSetting::BTNDN, "BTNDN", K::Boolean, G::Interface, 1, ""},          // fixture row shown
    {TSetting::STYNUM, "STYNUM", K::Integer, G::Interface, 0, ""},
    {TSetting::S_TOP, "S_TOP", K::Boolean, G::Interface, 0, ""},
    {TSetting::CfgPath, "CfgPath", K::String, G::Interface, 0, ""},       // "" = documents folder
    {TSetting::SKM_SkinName, "SKM_SkinName", K::String, G::Interface, 0, ""},
    {TSetting::CfgTop, "CfgTop", K::Integer, G::Editor, 0, ""},
    {TSetting::CfgLeft, "CfgLeft", K::Integer, G::Editor, 0, ""},
};

static_assert(std::size(kSettings) == static_cast<size_t>(TSetting::Count));

constexpr bool InTableOrder()
{
    for (size_t i = 0; i < std::size(kSettings); ++i)
        if (static_cast<size_t>(kSettings[i].setting) != i) return false;
    return true;
}
static_assert(InTableOrder(), "kSettings is indexed by TSetting");

} // namespace

const TSettingDef& SettingDef(TSetting setting) { return kSettings[static_cast<size_t>(setting)]; }

TWindowSettings::TWindowSettings()
{
    for (const TSettingDef& def : kSettings) {
        Slot(def.setting).number = def.defaultNumber;
        Slot(def.setting).text = def.defaultText;
    }
}

bool TWindowSettings::ReadGroup(TRegistry& registry, TSettingGroup group)
{
    for (const TSettingDef& def : kSettings) {
        if (def.group != group) continue;
        TValue& slot = Slot(def.setting);
        slot.read = false;
    }
    for (const TSettingDef& def : kSettings) {
        if (def.group != group) continue;
        TValue& slot = Slot(def.setting);
        bool ok = false;
        if (def.kind == TSettingKind::String) {
            std::string text;
            ok = registry.ReadString(def.name, text);
            if (ok) slot.text = text;
        } else {
            int32_t number = 0;
            ok = registry.ReadInteger(def.name, number);
            if (ok) slot.number = number;
        }
        if (!ok) return false;
        slot.read = true;
    }
    return true;
}

bool TWindowSettings::Holds(const TRegistry& registry, const TSettingDef& def, const TValue& value)
{
    if (def.kind == TSettingKind::String) {
        std::string stored;
        return registry.ValueExists(def.name) && registry.ReadString(def.name, stored) && stored == value.text;
    }
    int32_t stored = 0;
    const int32_t wanted = def.kind == TSettingKind::Boolean ? (value.number != 0 ? 1 : 0) : value.number;
    return registry.ReadInteger(def.name, stored) && stored == wanted;
}

bool TWindowSettings::Write(TRegistry& registry, std::initializer_list<TSetting> order) const
{
    for (TSetting setting : order) {
        const TSettingDef& def = SettingDef(setting);
        const TValue& slot = Slot(setting);
        // A value the store already holds is not written again: every write is a
        // transaction on the file, and the file ends the same either way.
        if (Holds(registry, def, slot)) continue;
        bool ok = false;
        switch (def.kind) {
        case TSettingKind::String: ok = registry.WriteString(def.name, slot.text); break;
        case TSettingKind::Boolean: ok = registry.WriteBool(def.name, slot.number != 0); break;
        case TSettingKind::Integer: ok = registry.WriteInteger(def.name, slot.number); break;
        }
        if (!ok) return false;
    }
    return true;
}
