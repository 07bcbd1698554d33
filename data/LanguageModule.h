#pragma once
// A language module is a compiled Qt translation (.qm). Qt's reader trusts the offsets and
// lengths inside it, so a damaged module can make a look-up read outside it; every module is
// read through here first and passed over unless its whole structure holds.
#include <cstddef>
#include <string_view>

// Language modules larger than this are not read: ours are a few tens of kilobytes.
constexpr size_t kLargestLanguageModule = size_t{16} << 20;

// True when `bytes` is a compiled translation whose every section, hash table entry, message
// record and context table lies whole inside it, so that no look-up can leave it; and which
// names no other module it would pull in.
bool IsSoundLanguageModule(std::string_view bytes);
