// Fixture units each size of the flow list can carry, searched on a step grid that carries
// over from size to size.
#include "calc/Sizing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A state whose upper flows are the given L/min, as complete ranges.
TSizingState WithUpperFlows(const std::vector<double>& litresPerMinute)
{
    TSizingState state;
    for (const double q : litresPerMinute) {
        state.rangeLow.push_back(0);
        state.rangeHigh.push_back(q / 60000);
        state.flowList.push_back({"s", "", "", "", ""});
    }
    state.rangesComplete = true;
    return state;
}

TEST(FlowCapacity, CountsOnTheStepGrid)
{
    struct Case {
        std::vector<double> upper;  // L/min
        std::vector<std::string> valve, tank;
    };
    const Case cases[] = {
        // 2.3 units give 39.88 L/min on the valve line, 2.4 units 41.62.
        {{40}, {"2.3"}, {"13.8"}},
        // Searched from 0: 0.1 steps to 100, 0.5 steps to 1000, then 5: 1020.1 units.
        {{800}, {"1,020"}, {"1,020"}},
        // The count never decreases from one size to the next.
        {{800, 400}, {"1,020", "1,020"}, {"1,020", "1,020"}},
        // One digit below 1, two below 10.
        {{16, 120}, {"0.9", "15.5"}, {"4.2", "57.4"}},
        // No flow, a flow below 0.1 units, and more than 50000 units give "---".
        {{0}, {"---"}, {"---"}},
        {{1}, {"---"}, {"---"}},
        {{20000}, {"---"}, {"---"}},
        {{16, 20000, 30000}, {"0.9", "---", "---"}, {"4.2", "---", "---"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.upper.front() << " L/min, " << c.upper.size() << " sizes");
        TSizingState state = WithUpperFlows(c.upper);
        FixtureUnitCapacity(state);
        for (size_t i = 0; i < c.upper.size(); ++i) {
            EXPECT_EQ(state.flowList[i].valve, c.valve[i]) << i;
            EXPECT_EQ(state.flowList[i].tank, c.tank[i]) << i;
        }
    }
}

TEST(FlowCapacity, NothingUntilTheRangesAreComplete)
{
    TSizingState state = WithUpperFlows({40});
    state.rangesComplete = false;
    FixtureUnitCapacity(state);
    EXPECT_EQ(state.flowList[0].valve, "");
    EXPECT_EQ(state.flowList[0].tank, "");
}

} // namespace
