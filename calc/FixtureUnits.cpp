#include "calc/FixtureUnits.h"

namespace {

struct TPiece {
    double upTo;  // fu below this value (the last piece of a curve: up to 1050)
    double a, b, c, d;
};

constexpr TPiece kValves[] = {
    {5, 0, 17.34, 0, 0},
    {75, 65.62630318, 4.065648352, -0.039902396, 0.000190364},
    {290, 140.933311, 1.231221437, -0.001029538, 0},
    {1050, 226.2173076, 0.666700254, -0.000102187, 0},
};

constexpr TPiece kTanks[] = {
    {80, 4.400615099, 2.766316818, -0.01487582, 3.03996e-05},
    {298, 73.51447191, 0.949133942, -0.00040655, 0},
    {1050, 97.26411046, 0.720181414, 0.0001221, -1.50105e-07},
};

double Cubic(const TPiece& p, double fu) { return p.a + p.b * fu + p.c * fu * fu + p.d * fu * fu * fu; }

} // namespace

double FixtureUnitsToFlow(double fu, bool flushValves)
{
    if (!(fu > 0) || fu > 50000) return -1;  // also refuses NaN
    if (fu >= 1050) {
        if (fu <= 15000) return Cubic({0, 362.9738012, 0.439841737, -3.11726e-06, 0}, fu);
        return Cubic({0, 970, 0.35267, 0, 0}, fu);
    }
    if (flushValves) {
        for (const TPiece& p : kValves)
            if (fu < p.upTo) return Cubic(p, fu);
    } else {
        for (const TPiece& p : kTanks)
            if (fu < p.upTo) return Cubic(p, fu);
    }
    return -1;
}
