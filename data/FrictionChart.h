#pragma once
#include "calc/Sizing.h"

#include <string>
#include <vector>

// The friction-loss chart of an applied style, as numbers: log-log, flow in the style's flow
// unit across, friction loss in its loss unit up. Every loss comes from FrictionLoss with the
// style's method and parameters and each size's inside diameter, the same call that sizes a
// flow, so the chart and the size list can never disagree.

struct TChartPoint {
    double flow = 0;  // flow unit
    double loss = 0;  // loss unit
};

struct TChartSizeLine {
    int size = 0;       // index in the size table
    std::string label;  // display label
    std::vector<TChartPoint> line;   // from 0.1 to 6 m/s
    std::vector<TChartPoint> range;  // the size's flow range; empty when it has none
};

struct TChartVelocityLine {
    double velocity = 0;  // velocity unit
    std::vector<TChartPoint> points;  // one per size, smallest first
};

struct TFrictionChart {
    std::vector<TChartSizeLine> sizes;
    std::vector<TChartVelocityLine> velocities;
    bool byLimits = false;           // selection type 1: the loss limits are drawn
    double lossHigh = 0, lossLow = 0;  // loss unit; lossLow 0 draws no line
    double flowMin = 0, flowMax = 0, lossMin = 0, lossMax = 0;  // axis ends, powers of ten
    bool hasDesign = false;          // a flow has been sized
    double designFlow = 0;           // flow unit
    int chosen = -1;                 // size index of the design point
    TChartPoint designPoint;         // on the chosen size's line
};

// Velocity unit, loss unit and flow unit as the state holds them; the method text must read
// as an integer, else the chart is empty. `pointsPerLine` samples each size's line.
TFrictionChart BuildFrictionChart(const TSizingState& state, int chosen, int pointsPerLine = 41);

// Only the design part (vertical line, point) for a new flow: the lines stay as they are.
void SetChartDesign(TFrictionChart& chart, const TSizingState& state, int chosen);

// The loss (loss unit) and velocity (velocity unit) of size `size` at `flow` (flow unit).
TChartPoint ChartLossAt(const TSizingState& state, int size, double flow, double* velocity = nullptr);

// The equal-velocity lines drawn: 0.5 to 3.0 m/s, or 2 to 10 ft/s.
std::vector<double> ChartVelocities(int velocityUnit);
