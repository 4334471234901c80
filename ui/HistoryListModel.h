#pragma once
#include "EventLogger.h"

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QString>

#include <functional>

namespace egd {

class ScreenStack;
class CalculationHistory;

// The history screen: the stored calculations, newest first, as a list model read straight from
// the history store (no copy), with the row actions of the screen: reopen, delete, move, clear.
class HistoryListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool editing READ isEditing NOTIFY editingChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QColor buttonTint READ buttonTint CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)

public:
    enum Role { LatexStringRole = Qt::UserRole + 1 };

    static constexpr const char* editButtonIdentifier = "historyEditButton";
    static constexpr const char* clearAllButtonIdentifier = "historyClearAllButton";

    // The shared store and analytics by default; without openCalculator a selected row opens
    // nothing. The navigator hands in its own; tests hand in theirs.
    struct Collaborators {
        CalculationHistory* calculationHistory = nullptr;
        EventLogger logEvent;
        std::function<void()> openCalculator;
    };

    explicit HistoryListModel(QObject* parent = nullptr);
    HistoryListModel(Collaborators collaborators, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isEditing() const { return m_editing; }
    QString title() const;
    // Toolbar buttons are drawn in grey 0.1.
    static QColor buttonTint();
    // The summaries: the label colour at alpha 0.9.
    static QColor textColor();

    // The toolbar container the screen is shown in; it gets the title and the two buttons.
    void setToolbarController(ScreenStack* toolbar);
    ScreenStack* toolbarController() const;

    // Row actions. Positions outside the list are refused (false) and change nothing.
    Q_INVOKABLE bool deleteRow(int row);
    Q_INVOKABLE bool moveRow(int from, int to);
    // Hands the record to a new calculate screen: the store's selected record, then openCalculator.
    Q_INVOKABLE bool selectRow(int row);

    // Puts the title and the clear and edit buttons on the toolbar; the screen calls it once shown.
    Q_INVOKABLE void prepareToolbar();
    // Turns edit mode on or off.
    Q_INVOKABLE void toggleEditing();
    // Asks for confirmation before clearAll.
    Q_INVOKABLE void confirmClearAll();
    void clearAll();

signals:
    void editingChanged();

private:
    void toolbarItemTriggered(const QString& identifier);
    void storeChanged();

    Collaborators m_with;
    QPointer<ScreenStack> m_toolbar;
    bool m_editing = false;
    // Set while this controller changes the store, whose change signal then needs no reset.
    bool m_changing = false;
};

} // namespace egd
