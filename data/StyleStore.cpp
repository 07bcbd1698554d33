#include "data/StyleStore.h"

bool ReadRegistryTokens(std::vector<std::string>& fields)
{
    // The registry copy arrives with the settings store; until then it holds nothing.
    return !fields.empty();
}
