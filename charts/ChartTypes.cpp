#include "ChartTypes.h"

#include "ChartTableViewCell.h"

#include <QQmlEngine>

namespace egd {

void registerChartTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<ChartStep>("egd::ChartStep");
        qmlRegisterType<ChartTableViewCell>("Egd.Charts", 1, 0, "ChartTableViewCell");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace egd
