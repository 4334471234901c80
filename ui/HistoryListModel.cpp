/*
 * A list model over the calculation history, exposing each record's LaTeX string to QML, with
 * toolbar items for edit mode and clearing. Row deletes, moves and clears bracket the store change
 * with the matching begin/end model calls, and set changing_ so the store's calculationsChanged
 * signal does not also trigger a reset. Changes made elsewhere reach storeChanged and reset the
 * whole model. Collaborators left unset fall back to the shared history, the analytics logger and
 * the installed app delegate.
 */
#include "HistoryListModel.h"

#include "AlertPresenter.h"
#include "AnalyticsEvents.h"
#include "AppDelegate.h"
#include "ScreenStack.h"
#include "CalculationHistory.h"
#include "Palette.h"
#include "UiText.h"

#include <QVariantMap>

namespace egd {

namespace {
QString text(const char* key, const char* comment)
{
    return localizedText(QString::fromUtf8(key), QString::fromUtf8(comment));
}

// Analytics parameters take variants, so the record's string map is copied entry by entry.
QVariantMap stringMap(const QMap<QString, QString>& map)
{
    QVariantMap result;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        result.insert(it.key(), it.value());
    return result;
}
} // namespace

HistoryListModel::HistoryListModel(QObject* parent)
    : HistoryListModel(Collaborators{}, parent)
{
}

HistoryListModel::HistoryListModel(Collaborators collaborators, QObject* parent)
    : QAbstractListModel(parent), with_(std::move(collaborators))
{
    if (!with_.calculationHistory)
        with_.calculationHistory = &CalculationHistory::shared();
    if (!with_.logEvent)
        with_.logEvent = analyticsEventLogger();
    if (!with_.openCalculator) {
        with_.openCalculator = [] {
            // With no installed delegate, selecting a row opens nothing.
            if (AppDelegate* delegate = AppDelegate::installed())
                delegate->openCalculator();
        };
    }
    connect(with_.calculationHistory, &CalculationHistory::calculationsChanged, this, &HistoryListModel::storeChanged);
}

int HistoryListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : with_.calculationHistory->count();
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= with_.calculationHistory->count())
        return {};
    // The display role gives the same LaTeX string, though QML sees only the latexString role
    // name.
    if (role == LatexStringRole || role == Qt::DisplayRole)
        return with_.calculationHistory->calculations().at(index.row())._latexString;
    return {};
}

QHash<int, QByteArray> HistoryListModel::roleNames() const
{
    return {{LatexStringRole, "latexString"}};
}

QString HistoryListModel::title() const
{
    return text("History", "Toolbar title for history view");
}

QColor HistoryListModel::buttonTint()
{
    return QColor::fromRgbF(0.1f, 0.1f, 0.1f, 1.0f);
}

QColor HistoryListModel::textColor()
{
    QColor color = Palette::shared().label();
    color.setAlphaF(0.9f);
    return color;
}

void HistoryListModel::setToolbarController(ScreenStack* toolbar)
{
    if (toolbar_ == toolbar)
        return;
    // Drops every connection from the old toolbar to this model, so a replaced toolbar no longer
    // triggers edit or clear.
    if (toolbar_)
        disconnect(toolbar_, nullptr, this, nullptr);
    toolbar_ = toolbar;
    if (toolbar_)
        connect(toolbar_, &ScreenStack::trailingItemTriggered, this, &HistoryListModel::toolbarItemTriggered);
}

ScreenStack* HistoryListModel::toolbarController() const
{
    return toolbar_;
}

void HistoryListModel::viewDidAppear()
{
    if (!toolbar_)
        return;
    toolbar_->setTitle(title());
    // Clears the single trailing button before the two trailing items are set.
    toolbar_->setTrailingButton({}, {});
    // HexArgb gives "#AARRGGBB", keeping the alpha in the string.
    const QString tint = buttonTint().name(QColor::HexArgb);
    toolbar_->setTrailingItems({
        QVariantMap{{QStringLiteral("identifier"), QString::fromLatin1(clearAllButtonIdentifier)},
                    {QStringLiteral("icon"), QStringLiteral("history_clear")},
                    {QStringLiteral("tint"), tint}},
        QVariantMap{{QStringLiteral("identifier"), QString::fromLatin1(editButtonIdentifier)},
                    {QStringLiteral("icon"), QStringLiteral("history_edit")},
                    {QStringLiteral("tint"), tint}},
    });
}

void HistoryListModel::toolbarItemTriggered(const QString& identifier)
{
    // Identifiers other than edit and clear are ignored.
    if (identifier == QLatin1String(editButtonIdentifier))
        handleEditButton();
    else if (identifier == QLatin1String(clearAllButtonIdentifier))
        handleClearAllButton();
}

bool HistoryListModel::deleteRow(int row)
{
    if (row < 0 || row >= with_.calculationHistory->count())
        return false;
    // Logged before the store is touched; an out-of-range row returned false above without
    // logging.
    with_.logEvent(QString::fromLatin1(AnalyticsEvent::tappedHistoryDeleteSingleCalc), {});
    beginRemoveRows({}, row, row);
    changing_ = true;
    with_.calculationHistory->deleteCalculation(row);
    changing_ = false;
    endRemoveRows();
    return true;
}

bool HistoryListModel::moveRow(int from, int to)
{
    const int count = with_.calculationHistory->count();
    if (from < 0 || from >= count || to < 0 || to >= count)
        return false;
    if (from == to)
        return true;
    // The model's destination is the row before which the moved row lands, counted before the
    // move; the store's is the row's final position.
    if (!beginMoveRows({}, from, from, {}, to > from ? to + 1 : to))
        return false;
    changing_ = true;
    with_.calculationHistory->moveCalculation(from, to);
    changing_ = false;
    endMoveRows();
    return true;
}

bool HistoryListModel::selectRow(int row)
{
    // An out-of-range row yields no record and nothing changes.
    const std::optional<Calculation> record = with_.calculationHistory->calculationAt(row);
    if (!record)
        return false;
    // The current calculation is cleared before the selected one is set, so the calculator shows
    // the chosen history record.
    with_.calculationHistory->setCurrentCalculation(std::nullopt);
    with_.calculationHistory->setCurrentSelectedCalculation(record);
    with_.logEvent(QString::fromLatin1(AnalyticsEvent::tappedHistoryItem),
                   {{QString::fromLatin1(AnalyticsParameter::calcParameters), stringMap(record->inputParameters)},
                    {QString::fromLatin1(AnalyticsParameter::latexString), record->_latexString}});
    with_.openCalculator();
    return true;
}

void HistoryListModel::handleEditButton()
{
    editing_ = !editing_;
    emit editingChanged();
}

void HistoryListModel::handleClearAllButton()
{
    // The alert may outlive the model; the guarded pointer makes Clear do nothing once the model
    // is gone.
    QPointer<HistoryListModel> self(this);
    presentAlert(text("Clear History", "Alert view title for clearing history"),
                 text("Are you sure to delete your whole history?", "Alert view message for clearing history"),
                 {{text("Clear", "Alert view action -Clear- for clearing history"), AlertActionStyle::normal,
                   [self] {
                       if (self)
                           self->clearAll();
                   }},
                  {text("Cancel", "Alert view action -Cancel- for clearing history"), AlertActionStyle::cancel, {}}},
                 AlertStyle::alert, this);
}

void HistoryListModel::clearAll()
{
    with_.logEvent(QString::fromLatin1(AnalyticsEvent::tappedHistoryClear),
                   {{QString::fromLatin1(AnalyticsParameter::calcCount), with_.calculationHistory->count()}});
    beginResetModel();
    changing_ = true;
    with_.calculationHistory->clearCalculations();
    changing_ = false;
    endResetModel();
}

void HistoryListModel::storeChanged()
{
    // Someone else changed the history (a calculation on a wide window, say): show it as it is.
    if (changing_)
        return;
    beginResetModel();
    endResetModel();
}

} // namespace egd
