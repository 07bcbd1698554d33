#pragma once
#include "chart/PressureProfileView.h"
#include "data/SystemSizing.h"

#include <QString>

#include <cstddef>
#include <vector>

// The pressure profile of a sized system along `path` (indices of sections, from the supply
// on): where each section starts and ends along the pipe, its pressure there, flowing and
// static. The path stops at the first section whose pressure is not known.
TPressureProfile BuildPressureProfile(const std::vector<TSystemSection>& sections, const TSystemResult& result,
                                      const TSystemSettings& settings, const TSizingState& state,
                                      const std::vector<size_t>& path, const QString& title);

// The path from the supply to section `last` by the `from` of each section; empty when the
// ids do not lead to the supply.
std::vector<size_t> PathTo(const std::vector<TSystemSection>& sections, size_t last);
