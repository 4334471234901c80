/*
 * Registers the chart step metatype and the QML ChartItem; the function-local static turns any
 * later call into a no-op.
 */
#include "ChartTypes.h"

#include "ChartItem.h"

#include <QQmlEngine>

namespace egd {

void registerChartTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<ChartStep>("egd::ChartStep");
        qmlRegisterType<ChartItem>("Egd.Charts", 1, 0, "ChartItem");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace egd
