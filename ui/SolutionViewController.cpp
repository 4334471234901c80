/*
 * Keeps the last solution's steps, chart steps and manual image name, and tells QML after each
 * change through solutionChanged. Each setter replaces its part whole, and only changes to the
 * steps touch the page's tab, whose enabled state follows hasSolution().
 */
#include "SolutionViewController.h"

#include "AppPageTabBarController.h"

#include <QVariantMap>

namespace egd {

SolutionViewController::SolutionViewController(AppPageTabBarController* tabs, QObject* parent)
    : QObject(parent), tabs_(tabs)
{
    // The tab is set at once, so it starts disabled while no steps are held.
    refreshTabTitle();
}

void SolutionViewController::setSolutionSteps(std::vector<SolutionStep> steps)
{
    solutionSteps_ = std::move(steps);
    // Only the steps decide hasSolution(), so setChartSteps and setManualImageName leave the tab
    // as it is.
    refreshTabTitle();
    emit solutionChanged();
}

void SolutionViewController::setChartSteps(std::vector<ChartStep> chartSteps)
{
    chartSteps_ = std::move(chartSteps);
    emit solutionChanged();
}

void SolutionViewController::setManualImageName(const QString& name)
{
    manualImageName_ = name;
    emit solutionChanged();
}

QVariantList SolutionViewController::solutionStepList() const
{
    QVariantList list;
    list.reserve(static_cast<qsizetype>(solutionSteps_.size()));
    for (const SolutionStep& step : solutionSteps_) {
        list.append(QVariantMap{{QStringLiteral("title"), QString::fromStdString(step.title)},
                                {QStringLiteral("latexString"), QString::fromStdString(step.latexString)}});
    }
    return list;
}

void SolutionViewController::clearSolution()
{
    solutionSteps_.clear();
    chartSteps_.clear();
    manualImageName_.clear();
    refreshTabTitle();
    // A single notification after all three parts are cleared, so QML rereads the properties once,
    // with the solution fully emptied.
    emit solutionChanged();
}

void SolutionViewController::refreshTabTitle()
{
    if (tabs_) {
        //: Pagebar title for result view
        tabs_->setTabTitle(this, qtTrId("Result"), hasSolution());
    }
}

} // namespace egd
