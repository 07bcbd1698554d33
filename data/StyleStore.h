#pragma once
#include <string>
#include <vector>

// Appends the fields of the registry copy of the styles (values "0", "1", … of the CFG
// key, read until the first empty one); true when `fields` is not empty afterwards.
bool ReadRegistryTokens(std::vector<std::string>& fields);
