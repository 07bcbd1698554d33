#include "calc/Hydraulics.h"

#include "calc/Units.h"

#include "calc/TextCompare.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<TWaterProperties, 11> kWater{{
    {1.792e-06, 999.8},
    {1.307e-06, 999.7},
    {1.004e-06, 998.2},
    {8e-07, 995.7},
    {6.58e-07, 992.2},
    {5.55e-07, 988.0},
    {4.75e-07, 983.2},
    {4.13e-07, 977.8},
    {3.65e-07, 971.8},
    {3.26e-07, 965.3},
    {2.94e-07, 958.4},
}};

double HazenWilliams(double D, double Q, double C)
{
    // 1000 turns metres of water per metre into mmAq/m.
    return 1000.0 * 10.666 * std::pow(Q, 1.85) * std::pow(C, -1.85) * std::pow(D, -4.87);
}

double Weston(double D, double Q)
{
    const double V = FlowVelocity(D, Q);
    const double lambda = 0.0126 + (0.01739 - 0.1087 * D) / std::sqrt(V);
    return lambda * V * V / D * 0.5 / kGravity * 1000.0;
}

double DarcyWeisbach(double D, double Q, const TCalcParameters& p)
{
    // Roughness is typed in the style's size unit; inches go back to mm through the size factor.
    const double roughness = p.roughness / 1000.0 / UnitFactor(TQuantity::Size, p.sizeUnit);
    const TWaterProperties water = WaterProperties(p.tempIndex);
    const double V = FlowVelocity(D, Q);
    const double Re = V * D / water.viscosity;
    double lambda;
    if (Re < 2000) {
        lambda = 64.0 / Re;
    } else {
        // Explicit three-level approximation of Colebrook; the divisor is 3.77 on purpose.
        const double A = (roughness / D) / 3.77;
        const double B = 5.02 / Re;
        const double x1 = A - B * std::log10(A + 13.0 / Re);
        const double x2 = A - B * std::log10(x1);
        const double l = -2.0 * std::log10(x2);
        lambda = 1.0 / (l * l);
    }
    // Pa per metre divided by g is kgf/m² per metre, numerically mmAq/m.
    return lambda / D * V * V * 0.5 / kGravity * water.density;
}



struct TReferenceLine {
    double D1, V1, D2, V2;  // m, m/s
};

TReferenceLine ReferenceLineFor(std::string_view code)
{
    if (EqualsIgnoringCase(code, "VP") || EqualsIgnoringCase(code, "VU") || EqualsIgnoringCase(code, "HIVP"))
        return {0.019, 1.0, 0.075, 1.5};
    if (StartsWithIgnoringCase(code, "CUP")) return {0.011, 0.8, 0.148, 1.5};
    if (StartsWithIgnoringCase(code, "VLP")) return {0.0186, 1.0, 0.2, 2.0};
    return {0.025, 1.0, 0.2, 2.0};
}

double AreaFlow(double D, double V) { return kPi * D * D * 0.25 * V; }

} // namespace

double FlowVelocity(double D, double Q) { return 4.0 * Q / (kPi * D * D); }

TWaterProperties WaterProperties(int tempIndex)
{
    if (tempIndex < 0) tempIndex = 0;
    if (tempIndex > 10) tempIndex = 10;
    return kWater[static_cast<size_t>(tempIndex)];
}

double FrictionLoss(double D, double Q, const TCalcParameters& parameters)
{
    switch (parameters.method) {
    case 0: return DarcyWeisbach(D, Q, parameters);
    case 1: return HazenWilliams(D, Q, parameters.coefficient);
    case 2: return D < 0.06 ? Weston(D, Q) : HazenWilliams(D, Q, parameters.coefficient);
    default: return -1.0;
    }
}

double RecommendedFlow(double D, std::string_view materialCode, int method, const TCalcParameters& parameters)
{
    TCalcParameters p = parameters;
    p.method = method;
    const TReferenceLine ref = ReferenceLineFor(materialCode);
    const double Q1 = AreaFlow(ref.D1, ref.V1);
    const double Q2 = AreaFlow(ref.D2, ref.V2);
    const double L1 = FrictionLoss(ref.D1, Q1, p);
    const double L2 = FrictionLoss(ref.D2, Q2, p);
    const double n = std::log10(Q1 / Q2) / std::log10(L1 / L2);
    const double c1 = Q1 / std::pow(L1, n);

    const double Qa = AreaFlow(D, 0.4);
    const double Qb = AreaFlow(D, 4.0);
    const double La = FrictionLoss(D, Qa, p);
    const double Lb = FrictionLoss(D, Qb, p);
    const double m = std::log10(Qb / Qa) / std::log10(Lb / La);
    const double c2 = Qa / std::pow(La, m);

    const double Lstar = std::pow(10.0, (std::log10(c2) - std::log10(c1)) / (n - m));
    return c2 * std::pow(Lstar, m);
}
