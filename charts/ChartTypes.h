#pragma once
#include <chart/ChartData.h>

#include <QMetaType>

Q_DECLARE_METATYPE(egd::ChartStep)

namespace egd {

// Registers the module Egd.Charts 1.0 (ChartItem) and the chart step
// type, which QML passes around as an opaque value (QVariant::fromValue(ChartStep)).
void registerChartTypes();

} // namespace egd
