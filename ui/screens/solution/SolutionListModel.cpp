/*
 * Flattens the solution into one list model whose rows each carry a kind, a section and a row
 * within that section, so a QML list can draw sections. The static rules numberOfSections,
 * sectionKind and numberOfRows work out the layout from counts alone. rebuild applies them to
 * build the entry table, and data uses each entry's row to find its step or chart step again.
 * setContents replaces all contents inside a model reset.
 */
#include "SolutionListModel.h"

#include "StepRowMetrics.h"

#include "ChartManager.h"
#include "ChartTypes.h"

namespace egd {

// Examples: 0 steps and 0 charts give 1 section, and 0 steps with 3 charts give 2. 5 steps, 2
// charts and videos give 3; 5 steps, no charts and videos give 2; 5 steps with neither give 1.
// Without steps, videos add no section.
int SolutionListModel::numberOfSections(int steps, int charts, bool videos) {
    if (steps == 0)
        return charts > 0 ? 2 : 1;
    return 2 + (videos ? 1 : 0) - (charts == 0 ? 1 : 0);
}

// Section 0 is always steps, and the last section holds the videos when there are any; every other
// section is charts. With 5 steps, 2 charts and videos, the sections are step, chart and video.
SolutionListModel::RowKind SolutionListModel::sectionKind(int section, int steps, int charts, bool videos) {
    if (section == 0)
        return RowKind::Step;
    if (videos && section == numberOfSections(steps, charts, videos) - 1)
        return RowKind::Video;
    return RowKind::Chart;
}

// Sections out of range have no rows; the video section has one row that carries all the links.
int SolutionListModel::numberOfRows(int section, int steps, int charts, bool videos) {
    if (section < 0 || section >= numberOfSections(steps, charts, videos))
        return 0;
    switch (sectionKind(section, steps, charts, videos)) {
    case RowKind::Step:
        return steps;
    case RowKind::Video:
        return 1;
    case RowKind::Chart:
        return charts;
    }
    return 0;
}

SolutionListModel::SolutionListModel(QObject* parent) : QAbstractListModel(parent) {}

void SolutionListModel::setContents(std::vector<SolutionStep> steps, std::vector<ChartStep> chartSteps,
                                    QStringList videoUrls) {
    // Views must not read the model between the begin and end of the reset; contentsChanged
    // follows once the reset has finished.
    beginResetModel();
    m_steps = std::move(steps);
    m_chartSteps = std::move(chartSteps);
    m_videoUrls = std::move(videoUrls);
    rebuild();
    endResetModel();
    emit contentsChanged();
}

// Entries are added section by section in order, so each section's rows are contiguous and
// firstRowOfSection finds its start.
void SolutionListModel::rebuild() {
    m_entries.clear();
    const int steps = static_cast<int>(m_steps.size());
    const int charts = static_cast<int>(m_chartSteps.size());
    const bool videos = !m_videoUrls.isEmpty();
    for (int section = 0; section < numberOfSections(steps, charts, videos); ++section) {
        const RowKind kind = sectionKind(section, steps, charts, videos);
        for (int row = 0; row < numberOfRows(section, steps, charts, videos); ++row) {
            // A chart row indexes the chart steps and a step row the steps; the quirks of the
            // section rules (a video section without steps) must never index past them.
            if ((kind == RowKind::Chart && row >= charts) || (kind == RowKind::Step && row >= steps))
                continue;
            m_entries.push_back({kind, section, row});
        }
    }
}

// Counted from the stored contents with the same rule rebuild used, so it agrees with the entries.
int SolutionListModel::sectionCount() const {
    return numberOfSections(static_cast<int>(m_steps.size()), static_cast<int>(m_chartSteps.size()),
                            !m_videoUrls.isEmpty());
}

// A linear scan; -1 when the section has no entries, for example the step section with zero steps.
int SolutionListModel::firstRowOfSection(int section) const {
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].section == section)
            return static_cast<int>(i);
    return -1;
}

int SolutionListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

// Roles shared by every kind are answered first; the rest depend on the kind and use entry.row,
// which rebuild kept within range.
QVariant SolutionListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Entry& entry = m_entries[static_cast<std::size_t>(index.row())];
    switch (role) {
    case KindRole:
        return QVariant::fromValue(entry.kind);
    case SectionRole:
        return entry.section;
    case RowRole:
        return entry.row;
    case VideoUrlsRole:
        return entry.kind == RowKind::Video ? QVariant(m_videoUrls) : QVariant();
    default:
        break;
    }

    if (entry.kind == RowKind::Step) {
        const SolutionStep& step = m_steps[static_cast<std::size_t>(entry.row)];
        switch (role) {
        case StepNumberRole:
            // Step numbers start at one: row 0 is step 1.
            return entry.row + 1;
        case TitleRole:
            return StepRowMetrics::showTitle(QString::fromStdString(step.title)).text;
        case TitleBoldRole:
            return StepRowMetrics::showTitle(QString::fromStdString(step.title)).bold;
        case LatexRole:
            return StepRowMetrics::displayLatex(step);
        case RowHeightRole:
            return StepRowMetrics::stepRowHeight(step);
        default:
            return {};
        }
    }
    if (entry.kind == RowKind::Chart) {
        const ChartStep& chart = m_chartSteps[static_cast<std::size_t>(entry.row)];
        switch (role) {
        case FrameRatioRole:
            return ChartManager::frameRatio(chart);
        case ChartDataRole:
            return QVariant::fromValue(chart);
        case RowHeightRole:
            // Only step rows have an estimated height; chart and video rows report 0.
            return 0;
        default:
            return {};
        }
    }
    return role == RowHeightRole ? QVariant(0) : QVariant();
}

QHash<int, QByteArray> SolutionListModel::roleNames() const {
    return {{KindRole, "kind"},
            {SectionRole, "section"},
            {RowRole, "row"},
            {StepNumberRole, "stepNumber"},
            {TitleRole, "title"},
            {TitleBoldRole, "titleBold"},
            {LatexRole, "latex"},
            {RowHeightRole, "rowHeight"},
            {FrameRatioRole, "frameRatio"},
            {ChartDataRole, "chartData"},
            {VideoUrlsRole, "videoUrls"}};
}

} // namespace egd
