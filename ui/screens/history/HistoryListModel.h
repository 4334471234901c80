#pragma once
#include "Calculation.h"
#include "EventLogger.h"

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace egd {

class ScreenStack;
class CalculationHistory;

// The history screen: the stored calculations, newest first, as a list model read straight from
// the history store (no copy), with the row actions of the screen: reopen, delete, move, clear.
class HistoryListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app's controllers")
    Q_PROPERTY(bool editing READ isEditing NOTIFY editingChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QColor buttonTint READ buttonTint CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    // True while the row deleted last can be put back.
    Q_PROPERTY(bool canUndoDelete READ canUndoDelete NOTIFY canUndoDeleteChanged)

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
        // Removes the calculations from the analytics log when the history is cleared.
        std::function<void()> forgetCalculationEvents;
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
    // Puts the row deleted last back at its place; false when there is none.
    Q_INVOKABLE bool undoDelete();
    bool canUndoDelete() const { return m_lastDeleted.has_value(); }
    // The offer to undo a deletion ends (the screen's undo bar has gone).
    Q_INVOKABLE void forgetDeleted();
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
    void canUndoDeleteChanged();
    // A row was deleted by the user; the screen offers to undo it.
    void rowDeleted();

private:
    void toolbarItemTriggered(const QString& identifier);
    void storeChanged();

    Collaborators m_with;
    QPointer<ScreenStack> m_toolbar;
    bool m_editing = false;
    struct Deleted {
        Calculation record;
        int row = 0;
    };
    std::optional<Deleted> m_lastDeleted;
    // Set while this controller changes the store, whose change signal then needs no reset.
    bool m_changing = false;
};

} // namespace egd
