/*
 * Presents the calculation history store as a one-role list model of LaTeX summaries and runs the
 * history screen's toolbar actions: edit mode, clear all, delete with one-step undo, reordering
 * and selection. Each change the model makes to the store sits inside the matching begin and end
 * model calls with m_changing set, so the store's calculationsChanged signal, which otherwise
 * resets the model, is ignored for the model's own edits. Collaborators left null are replaced by
 * the shared history, the analytics logger and an analytics forgetter; openCalculator has no
 * default.
 */
#include "HistoryListModel.h"

#include "AlertPresenter.h"
#include "AnalyticsEvents.h"
#include "CalculationHistory.h"
#include "Palette.h"
#include "ScreenStack.h"
#include "UiText.h"

#include <QVariantMap>

#include <algorithm>

namespace egd {

namespace {
QString text(const char* key, const char* comment) {
    return localizedText(QString::fromUtf8(key), QString::fromUtf8(comment));
}

// Copies each string into a QVariantMap for analytics parameters; an empty map gives an empty
// result.
QVariantMap stringMap(const QMap<QString, QString>& map) {
    QVariantMap result;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        result.insert(it.key(), it.value());
    return result;
}
} // namespace

HistoryListModel::HistoryListModel(QObject* parent) : HistoryListModel(Collaborators{}, parent) {}

HistoryListModel::HistoryListModel(Collaborators collaborators, QObject* parent)
    : QAbstractListModel(parent), m_with(std::move(collaborators)) {
    if (!m_with.calculationHistory)
        m_with.calculationHistory = &CalculationHistory::shared();
    if (!m_with.logEvent)
        m_with.logEvent = analyticsEventLogger();
    if (!m_with.forgetCalculationEvents)
        m_with.forgetCalculationEvents = [] { Analytics::shared().forgetCalculations(); };
    // storeChanged resets the view for edits made by anyone but this model.
    connect(m_with.calculationHistory, &CalculationHistory::calculationsChanged, this,
            &HistoryListModel::storeChanged);
}

int HistoryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_with.calculationHistory->count();
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
    // Rows outside the store's current count give no data.
    if (!index.isValid() || index.row() >= m_with.calculationHistory->count())
        return {};
    if (role == LatexStringRole || role == Qt::DisplayRole)
        return m_with.calculationHistory->calculations().at(index.row())._latexString;
    return {};
}

QHash<int, QByteArray> HistoryListModel::roleNames() const {
    return {{LatexStringRole, "latexString"}};
}

QString HistoryListModel::title() const {
    return text("History", "Toolbar title for history view");
}

// A fixed near-black that does not follow the palette.
QColor HistoryListModel::buttonTint() {
    return QColor::fromRgbF(0.1f, 0.1f, 0.1f, 1.0f);
}

QColor HistoryListModel::textColor() {
    QColor color = Palette::shared().label();
    // The palette's label color at 90% opacity.
    color.setAlphaF(0.9f);
    return color;
}

void HistoryListModel::setToolbarController(ScreenStack* toolbar) {
    if (m_toolbar == toolbar)
        return;
    // Drops every connection from the old stack to this model before taking the new one, so a
    // trigger is never handled twice.
    if (m_toolbar)
        disconnect(m_toolbar, nullptr, this, nullptr);
    m_toolbar = toolbar;
    if (m_toolbar)
        connect(m_toolbar, &ScreenStack::trailingItemTriggered, this,
                &HistoryListModel::toolbarItemTriggered);
}

ScreenStack* HistoryListModel::toolbarController() const {
    return m_toolbar;
}

void HistoryListModel::prepareToolbar() {
    if (!m_toolbar)
        return;
    m_toolbar->setTitle(title());
    m_toolbar->setTrailingButton({}, {});
    // The tint travels to the toolbar items as #AARRGGBB text.
    const QString tint = buttonTint().name(QColor::HexArgb);
    m_toolbar->setTrailingItems({
        QVariantMap{{QStringLiteral("identifier"), QString::fromLatin1(clearAllButtonIdentifier)},
                    {QStringLiteral("icon"), QStringLiteral("history_clear")},
                    {QStringLiteral("tint"), tint},
                    {QStringLiteral("name"), text("Clear History", "Alert view title for clearing history")}},
        // The edit button shows whether edit mode is on.
        QVariantMap{{QStringLiteral("identifier"), QString::fromLatin1(editButtonIdentifier)},
                    {QStringLiteral("icon"), QStringLiteral("history_edit")},
                    {QStringLiteral("tint"), tint},
                    //: Name and tip of the history's edit button (delete and reorder rows)
                    {QStringLiteral("name"), qtTrId("editHistory")},
                    {QStringLiteral("checked"), m_editing}},
    });
}

void HistoryListModel::toolbarItemTriggered(const QString& identifier) {
    if (identifier == QLatin1String(editButtonIdentifier))
        toggleEditing();
    else if (identifier == QLatin1String(clearAllButtonIdentifier))
        confirmClearAll();
}

bool HistoryListModel::deleteRow(int row) {
    if (row < 0 || row >= m_with.calculationHistory->count())
        return false;
    m_with.logEvent(QString::fromLatin1(AnalyticsEvent::tappedHistoryDeleteSingleCalc), {});
    // Read before the delete so undo has the record; when the store returns none the row still
    // goes and any earlier undo stays as it was.
    std::optional<Calculation> record = m_with.calculationHistory->calculationAt(row);
    beginRemoveRows({}, row, row);
    m_changing = true;
    m_with.calculationHistory->deleteCalculation(row);
    m_changing = false;
    endRemoveRows();
    if (record) {
        // Only one deletion is kept: a second delete replaces the first.
        m_lastDeleted = Deleted{std::move(*record), row};
        emit canUndoDeleteChanged();
        emit rowDeleted();
    }
    return true;
}

bool HistoryListModel::undoDelete() {
    if (!m_lastDeleted)
        return false;
    // The undo is used up before the checks, so an undo that is turned away cannot be tried again.
    const Deleted deleted = std::move(*m_lastDeleted);
    m_lastDeleted.reset();
    emit canUndoDeleteChanged();
    // The store keeps one record per summary: one that came back meanwhile stays as it is.
    for (const Calculation& stored : m_with.calculationHistory->calculations()) {
        if (stored._latexString == deleted.record._latexString)
            return false;
    }
    // The store adds at the top; the record then goes back to where it was.
    const int row = std::clamp(deleted.row, 0, m_with.calculationHistory->count());
    beginInsertRows({}, row, row);
    m_changing = true;
    m_with.calculationHistory->addCalculation(deleted.record, false);
    // At row 0 the record is already where the store put it.
    if (row > 0)
        m_with.calculationHistory->moveCalculation(0, row);
    m_changing = false;
    endInsertRows();
    return true;
}

void HistoryListModel::forgetDeleted() {
    if (!m_lastDeleted)
        return;
    m_lastDeleted.reset();
    emit canUndoDeleteChanged();
}

bool HistoryListModel::moveRow(int from, int to) {
    const int count = m_with.calculationHistory->count();
    if (from < 0 || from >= count || to < 0 || to >= count)
        return false;
    if (from == to)
        return true;
    // The model's destination is the row before which the moved row lands, counted before the
    // move; the store's is the row's final position.
    if (!beginMoveRows({}, from, from, {}, to > from ? to + 1 : to))
        return false;
    m_changing = true;
    m_with.calculationHistory->moveCalculation(from, to);
    m_changing = false;
    endMoveRows();
    return true;
}

bool HistoryListModel::selectRow(int row) {
    const std::optional<Calculation> record = m_with.calculationHistory->calculationAt(row);
    if (!record)
        return false;
    m_with.calculationHistory->setCurrentCalculation(std::nullopt);
    m_with.calculationHistory->setCurrentSelectedCalculation(record);
    m_with.logEvent(
        QString::fromLatin1(AnalyticsEvent::tappedHistoryItem),
        {{QString::fromLatin1(AnalyticsParameter::calcParameters), stringMap(record->inputParameters)},
         {QString::fromLatin1(AnalyticsParameter::latexString), record->_latexString}});
    // Without an openCalculator callback the selection is still made and logged.
    if (m_with.openCalculator)
        m_with.openCalculator();
    return true;
}

void HistoryListModel::toggleEditing() {
    // The toolbar is rebuilt so the edit item's checked state follows m_editing.
    m_editing = !m_editing;
    emit editingChanged();
    prepareToolbar();
}

void HistoryListModel::confirmClearAll() {
    // The alert's action may run after this model is gone; the guarded pointer makes it do nothing
    // then.
    QPointer<HistoryListModel> self(this);
    presentAlert(
        text("Clear History", "Alert view title for clearing history"),
        text("Are you sure to delete your whole history?", "Alert view message for clearing history"),
        {{text("Clear", "Alert view action -Clear- for clearing history"), AlertActionStyle::normal,
          [self] {
              if (self)
                  self->clearAll();
          },
          true},
         {text("Cancel", "Alert view action -Cancel- for clearing history"), AlertActionStyle::cancel, {}}},
        AlertStyle::alert, this);
}

void HistoryListModel::clearAll() {
    m_with.logEvent(
        QString::fromLatin1(AnalyticsEvent::tappedHistoryClear),
        {{QString::fromLatin1(AnalyticsParameter::calcCount), m_with.calculationHistory->count()}});
    beginResetModel();
    m_changing = true;
    m_with.calculationHistory->clearCalculations();
    m_changing = false;
    endResetModel();
    // Runs the collaborator that clears analytics' calculations, after the model has been reset.
    m_with.forgetCalculationEvents();
    // A row deleted before the clear does not come back alone.
    forgetDeleted();
}

void HistoryListModel::storeChanged() {
    // Someone else changed the history (a calculation on a wide window, say): show it as it is.
    if (m_changing)
        return;
    // A reset with nothing in between: the store has already changed, so views simply reread every
    // row.
    beginResetModel();
    endResetModel();
}

} // namespace egd
