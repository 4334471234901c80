#pragma once
#include "chart/ChartData.h"
#include "output/SolutionStep.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace egd {

// The solution table flattened into one list: section 0 holds the steps, then one section with
// the chart rows and, last, one with the video row. Empty sections hold no rows.
class SolutionListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app's controllers")
    Q_PROPERTY(int sectionCount READ sectionCount NOTIFY contentsChanged)

public:
    enum class RowKind { Step, Chart, Video };
    Q_ENUM(RowKind)
    enum Role {
        KindRole = Qt::UserRole + 1, // a RowKind
        SectionRole,
        RowRole,
        StepNumberRole, // 1-based, steps only
        TitleRole,      // without the bold marker
        TitleBoldRole,
        LatexRole,      // cleaned, ready for the math label
        RowHeightRole,  // the estimated height of a step row; 0 for other rows
        FrameRatioRole, // of a chart row's first chart
        ChartDataRole,  // a chart row's ChartStep
        VideoUrlsRole,
    };

    // The section rules, from the numbers of steps and chart rows and whether videos are known.
    static int numberOfSections(int steps, int charts, bool videos);
    static RowKind sectionKind(int section, int steps, int charts, bool videos);
    static int numberOfRows(int section, int steps, int charts, bool videos);

    explicit SolutionListModel(QObject* parent = nullptr);

    void setContents(std::vector<SolutionStep> steps, std::vector<ChartStep> chartSteps,
                     QStringList videoUrls);
    int sectionCount() const;
    // Index in the flat list of the section's first row, or -1 when it has none.
    Q_INVOKABLE int firstRowOfSection(int section) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void contentsChanged();

private:
    struct Entry {
        RowKind kind;
        int section;
        int row;
    };
    void rebuild();

    std::vector<SolutionStep> m_steps;
    std::vector<ChartStep> m_chartSteps;
    QStringList m_videoUrls;
    std::vector<Entry> m_entries;
};

} // namespace egd
