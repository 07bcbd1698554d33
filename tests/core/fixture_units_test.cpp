// Load curves from fixture units to design flow, with the switch points of every piece.
#include "calc/FixtureUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(FixtureUnits, PiecesAndTheirSwitchPoints)
{
    struct Case {
        double fu;
        bool valves;
        double litresPerMinute;  // −1: cannot convert
        double tolerance;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {4.9, true, 84.966, 1e-9},       // the straight line 17.34·fu
        {5, true, 84.981, 1e-3},         // the cubic: the pieces do not meet exactly
        {100, true, 253.76, 0.005},
        {100, false, 164.36, 0.005},
        {10, false, 30.6066, 1e-4},
        {1049.99, true, 226.2173076 + 0.666700254 * 1049.99 - 0.000102187 * 1049.99 * 1049.99, 1e-9},
        {1049.99, false, 97.26411046 + 0.720181414 * 1049.99 + 0.0001221 * 1049.99 * 1049.99 -
                             1.50105e-07 * 1049.99 * 1049.99 * 1049.99, 1e-9},
        {1050, true, 362.9738012 + 0.439841737 * 1050 - 3.11726e-06 * 1050 * 1050, 1e-9},
        {1050, false, 362.9738012 + 0.439841737 * 1050 - 3.11726e-06 * 1050 * 1050, 1e-9},
        {15000, true, 362.9738012 + 0.439841737 * 15000 - 3.11726e-06 * 15000 * 15000, 1e-9},
        {50000, true, 18603.5, 1e-9},
        {50000, false, 18603.5, 1e-9},
        {50000.1, true, -1, 0},
        {0, true, -1, 0},
        {-3, false, -1, 0},
        {nan, true, -1, 0},
        {std::numeric_limits<double>::infinity(), false, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fu << (c.valves ? " valves" : " tanks"));
        const double q = FixtureUnitsToFlow(c.fu, c.valves);
        if (c.litresPerMinute < 0)
            EXPECT_EQ(q, -1);
        else
            EXPECT_NEAR(q, c.litresPerMinute, c.tolerance);
    }
    // 15000 belongs to the lower of the two common pieces, just above it to the upper.
    EXPECT_NEAR(FixtureUnitsToFlow(15000.001, true), 970 + 0.35267 * 15000.001, 1e-9);
    // 75, 290 (valves) and 80, 298 (tanks) start the upper piece.
    EXPECT_NEAR(FixtureUnitsToFlow(75, true), 140.933311 + 1.231221437 * 75 - 0.001029538 * 75 * 75, 1e-9);
    EXPECT_NEAR(FixtureUnitsToFlow(290, true), 226.2173076 + 0.666700254 * 290 - 0.000102187 * 290 * 290, 1e-9);
    EXPECT_NEAR(FixtureUnitsToFlow(80, false), 73.51447191 + 0.949133942 * 80 - 0.00040655 * 80 * 80, 1e-9);
    EXPECT_NEAR(FixtureUnitsToFlow(298, false),
                97.26411046 + 0.720181414 * 298 + 0.0001221 * 298 * 298 - 1.50105e-07 * 298 * 298 * 298, 1e-9);
}

} // namespace
