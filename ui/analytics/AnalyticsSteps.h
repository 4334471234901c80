#pragma once
#include "output/SolutionStep.h"

#include <QVariantList>

#include <vector>

namespace egd {

// Solution steps as the analytics events carry them: one map with "title" and "latexString" each.
QVariantList analyticsStepList(const std::vector<SolutionStep>& steps);

} // namespace egd
