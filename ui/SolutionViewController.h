#pragma once
#include "chart/ChartData.h"
#include "output/SolutionStep.h"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <vector>

namespace egd {

class AppPageTabBarController;

// Page 1 of the tab container: holds the last solution (steps and chart data) until it is
// cleared or replaced.
class SolutionViewController : public QObject {
    Q_OBJECT
    // [{title, latexString}] in step order.
    Q_PROPERTY(QVariantList solutionSteps READ solutionStepList NOTIFY solutionChanged)
    Q_PROPERTY(int chartStepCount READ chartStepCount NOTIFY solutionChanged)
    Q_PROPERTY(QString manualImageName READ manualImageName NOTIFY solutionChanged)
    Q_PROPERTY(bool hasSolution READ hasSolution NOTIFY solutionChanged)

public:
    explicit SolutionViewController(AppPageTabBarController* tabs = nullptr, QObject* parent = nullptr);

    const std::vector<SolutionStep>& solutionSteps() const { return solutionSteps_; }
    void setSolutionSteps(std::vector<SolutionStep> steps);
    const std::vector<ChartStep>& chartSteps() const { return chartSteps_; }
    void setChartSteps(std::vector<ChartStep> chartSteps);
    QString manualImageName() const { return manualImageName_; }
    void setManualImageName(const QString& name);

    QVariantList solutionStepList() const;
    int chartStepCount() const { return static_cast<int>(chartSteps_.size()); }
    bool hasSolution() const { return !solutionSteps_.empty(); }

    // Forgets the solution and disables the page's tab.
    Q_INVOKABLE void clearSolution();
    // Puts "Result" on the page's tab, enabled while there are steps.
    void refreshTabTitle();

signals:
    void solutionChanged();

private:
    AppPageTabBarController* tabs_;
    std::vector<SolutionStep> solutionSteps_;
    std::vector<ChartStep> chartSteps_;
    QString manualImageName_;
};

} // namespace egd
