#pragma once
#include <string_view>

// Friction-loss formula a style names; the integer is what the style stores.
enum class TCalcMethod { DarcyWeisbach = 0, HazenWilliams = 1, WestonHazenWilliams = 2 };

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kGravity = 9.80665;  // m/s²

// Parameters of the friction formulas, taken from the style in force.
struct TCalcParameters {
    int method = 1;              // TCalcMethod value; anything else is no method (loss −1)
    double coefficient = 100;    // Hazen-Williams C
    double roughness = 0.15;     // absolute roughness in the style's size unit
    int tempIndex = 2;           // 0..10 for 0, 10, … 100 °C
    int sizeUnit = 0;            // converts the roughness to mm
};

struct TWaterProperties {
    double viscosity;  // kinematic, m²/s
    double density;    // kg/m³
};

// Mean velocity (m/s) of flow Q (m³/s) in a pipe of inner diameter D (m).
double FlowVelocity(double D, double Q);

// Water at 0, 10, … 100 °C. An index outside 0..10 takes the nearest end of the table.
TWaterProperties WaterProperties(int tempIndex);

// Friction loss in mmAq/m of flow Q (m³/s) in inner diameter D (m); −1 when the method is
// none of the three. Plain arithmetic: the range search calls it thousands of times.
double FrictionLoss(double D, double Q, const TCalcParameters& parameters);

// Flow (m³/s) at which the pipe's own loss line meets the material's reference line on
// log-log axes; the source of default recommended velocities.
double RecommendedFlow(double D, std::string_view materialCode, int method, const TCalcParameters& parameters);
