#pragma once
#include "EventLogger.h"

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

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

public:
    enum Role { LatexStringRole = Qt::UserRole + 1 };

    static constexpr const char* editButtonIdentifier = "historyEditButton";
    static constexpr const char* clearAllButtonIdentifier = "historyClearAllButton";

    // The shared store and analytics, and the app's openCalculator; tests hand in their own.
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

    bool isEditing() const { return editing_; }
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

    Q_INVOKABLE void handleEditButton();
    // Asks for confirmation before clearAll.
    Q_INVOKABLE void handleClearAllButton();
    void clearAll();

    Q_INVOKABLE void viewDidAppear();

signals:
    void editingChanged();

private:
    void toolbarItemTriggered(const QString& identifier);
    void storeChanged();

    Collaborators with_;
    QPointer<ScreenStack> toolbar_;
    bool editing_ = false;
    // Set while this controller changes the store, whose change signal then needs no reset.
    bool changing_ = false;
};

} // namespace egd
