#pragma once
#include <vector>

namespace egd {

// Automatic range and ticks of one chart axis: ticks at round steps (1, 2, 2.5 or 5 times a power
// of ten); the range is the data's, or widened to whole steps around it.
class ChartAxisScale {
public:
    // minimum/maximum: the finite data values of this axis (none when minimum > maximum).
    // tickCount: the wanted number of steps, from the axis length.
    static ChartAxisScale fit(double minimum, double maximum, int tickCount, bool widen = true);

    double min = 0.0;
    double max = 1.0;
    double interval = 0.2;
    std::vector<double> ticks; // increasing, finite
};

} // namespace egd
