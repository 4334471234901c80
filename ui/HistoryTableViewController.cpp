/*
 * Presents the stored calculations as a flat list model whose rows read straight from the
 * calcManager collaborator, and carries out the history screen's row actions: delete, move, reopen
 * and clear. Each action the controller starts is wrapped in the matching begin/end model
 * notification, with changing_ set so that the store's own change signal does not also reset the
 * model. A change made anywhere else reaches storeChanged and resets the whole list. Toolbar
 * clicks arrive through setToolbarController's connection; viewDidAppear fills the toolbar, and
 * the clear button runs clearAll only after an alert is confirmed.
 */
#include "HistoryTableViewController.h"

#include "AlertPresenter.h"
#include "AnalyticsEvents.h"
#include "AppDelegate.h"
#include "AppToolbarController.h"
#include "CalcManager.h"
#include "TarnColor.h"
#include "UiText.h"

#include <QVariantMap>

namespace egd {

namespace {
// Converts both UTF-8 literals before looking up the localized text; the comment is the
// translator's note.
QString text(const char* key, const char* comment)
{
    return localizedText(QString::fromUtf8(key), QString::fromUtf8(comment));
}

// Analytics takes QVariant values, so each string pair of the record's input parameters is copied
// into a QVariantMap.
QVariantMap stringMap(const QMap<QString, QString>& map)
{
    QVariantMap result;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        result.insert(it.key(), it.value());
    return result;
}
} // namespace

HistoryTableViewController::HistoryTableViewController(QObject* parent)
    : HistoryTableViewController(Collaborators{}, parent)
{
}

// Each collaborator left empty gets its default here. The connection comes last because it needs
// the final calcManager.
HistoryTableViewController::HistoryTableViewController(Collaborators collaborators, QObject* parent)
    : QAbstractListModel(parent), with_(std::move(collaborators))
{
    if (!with_.calcManager)
        with_.calcManager = &CalcManager::shared();
    if (!with_.logEvent)
        with_.logEvent = analyticsEventLogger();
    if (!with_.openCalculator) {
        // Opens the calculator only when an AppDelegate is installed; otherwise selecting a row
        // opens nothing.
        with_.openCalculator = [] {
            if (AppDelegate* delegate = AppDelegate::installed())
                delegate->openCalculator();
        };
    }
    connect(with_.calcManager, &CalcManager::calculationsChanged, this, &HistoryTableViewController::storeChanged);
}

int HistoryTableViewController::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has rows, and any valid parent has none.
    return parent.isValid() ? 0 : with_.calcManager->count();
}

QVariant HistoryTableViewController::data(const QModelIndex& index, int role) const
{
    // The count is checked again because a view can still hold an index into a list that has just
    // shrunk.
    if (!index.isValid() || index.row() >= with_.calcManager->count())
        return {};
    // The display role and the QML role both give the record's LaTeX string.
    if (role == LatexStringRole || role == Qt::DisplayRole)
        return with_.calcManager->calculations().at(index.row())._latexString;
    return {};
}

QHash<int, QByteArray> HistoryTableViewController::roleNames() const
{
    return {{LatexStringRole, "latexString"}};
}

QString HistoryTableViewController::title() const
{
    return text("History", "Toolbar title for history view");
}

QColor HistoryTableViewController::buttonTint()
{
    // A dark grey at full opacity, the same on every theme.
    return QColor::fromRgbF(0.1f, 0.1f, 0.1f, 1.0f);
}

QColor HistoryTableViewController::textColor()
{
    QColor color = TarnColor::shared().label();
    color.setAlphaF(0.9f);
    return color;
}

void HistoryTableViewController::setToolbarController(AppToolbarController* toolbar)
{
    // Returning early for the same toolbar keeps the connection from being made twice, which would
    // make every click toggle or alert twice.
    if (toolbar_ == toolbar)
        return;
    // Drops every connection from the old toolbar to this controller, so that toolbar's clicks no
    // longer reach it.
    if (toolbar_)
        disconnect(toolbar_, nullptr, this, nullptr);
    toolbar_ = toolbar;
    if (toolbar_)
        connect(toolbar_, &AppToolbarController::trailingItemTriggered, this, &HistoryTableViewController::toolbarItemTriggered);
}

AppToolbarController* HistoryTableViewController::toolbarController() const
{
    return toolbar_;
}

void HistoryTableViewController::viewDidAppear()
{
    if (!toolbar_)
        return;
    toolbar_->setTitle(title());
    // The single trailing button is cleared before the two trailing items are set.
    toolbar_->setTrailingButton({}, {});
    // The tint is passed to QML as an #AARRGGBB string.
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

void HistoryTableViewController::toolbarItemTriggered(const QString& identifier)
{
    // Identifiers other than the two button identifiers are ignored.
    if (identifier == QLatin1String(editButtonIdentifier))
        handleEditButton();
    else if (identifier == QLatin1String(clearAllButtonIdentifier))
        handleClearAllButton();
}

bool HistoryTableViewController::deleteRow(int row)
{
    if (row < 0 || row >= with_.calcManager->count())
        return false;
    // Logged before the row is removed.
    with_.logEvent(QString::fromLatin1(AnalyticsEvent::tappedHistoryDeleteSingleCalc), {});
    beginRemoveRows({}, row, row);
    // changing_ holds only while the store call runs, so a change signal from inside that call
    // finds it set; a reset there would clash with the pending remove notification.
    changing_ = true;
    with_.calcManager->deleteCalculation(row);
    changing_ = false;
    endRemoveRows();
    return true;
}

bool HistoryTableViewController::moveRow(int from, int to)
{
    const int count = with_.calcManager->count();
    if (from < 0 || from >= count || to < 0 || to >= count)
        return false;
    if (from == to)
        return true;
    // The model's destination is the row before which the moved row lands, counted before the
    // move; the store's is the row's final position.
    if (!beginMoveRows({}, from, from, {}, to > from ? to + 1 : to))
        return false;
    changing_ = true;
    with_.calcManager->moveCalculation(from, to);
    changing_ = false;
    endMoveRows();
    return true;
}

bool HistoryTableViewController::selectRow(int row)
{
    // The record comes from the store by position, and a row with no record makes this return
    // false with nothing changed.
    const std::optional<Calculation> record = with_.calcManager->calculationAt(row);
    if (!record)
        return false;
    // The current calculation is cleared and the record becomes the selected one before
    // openCalculator runs, so the screen it opens finds the record in the store.
    with_.calcManager->setCurrentCalculation(std::nullopt);
    with_.calcManager->setCurrentSelectedCalculation(record);
    with_.logEvent(QString::fromLatin1(AnalyticsEvent::tappedHistoryItem),
                   {{QString::fromLatin1(AnalyticsParameter::calcParameters), stringMap(record->inputParameters)},
                    {QString::fromLatin1(AnalyticsParameter::latexString), record->_latexString}});
    with_.openCalculator();
    return true;
}

void HistoryTableViewController::handleEditButton()
{
    // Toggles and notifies on every press; nothing is stored but the flag.
    editing_ = !editing_;
    emit editingChanged();
}

void HistoryTableViewController::handleClearAllButton()
{
    // The alert outlives this call, so the Clear action keeps a guarded pointer and does nothing
    // if the controller has been destroyed by then.
    QPointer<HistoryTableViewController> self(this);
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

void HistoryTableViewController::clearAll()
{
    // The count is logged before clearing, while it still holds the number of records removed.
    with_.logEvent(QString::fromLatin1(AnalyticsEvent::tappedHistoryClear),
                   {{QString::fromLatin1(AnalyticsParameter::calcCount), with_.calcManager->count()}});
    // A reset, not a row removal, because every row goes at once.
    beginResetModel();
    changing_ = true;
    with_.calcManager->clearCalculations();
    changing_ = false;
    endResetModel();
}

void HistoryTableViewController::storeChanged()
{
    // Someone else changed the history (a calculation on a wide window, say): show it as it is.
    if (changing_)
        return;
    // The controller cannot tell which rows changed, so the whole list is reloaded from the store.
    beginResetModel();
    endResetModel();
}

} // namespace egd
