#pragma once
#include "Calculation.h"
#include "StoreChange.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace egd {

class KeyValueStore;

// The calculation history, newest first, persisted in the key-value store after every change,
// and the two records that hand a calculation from one screen to the next. All calls belong to
// the UI thread. An added, deleted or moved record goes to the store as a change of one list item
// (a small journal record however long the history is), applied to the list as it is on disk:
// when another process changed the stored list, the record is found there by its identity, and a
// change that no longer applies is refused and the stored list shown, never overwritten with this
// history's older view. A change that cannot be written (the store is locked by another process,
// the disk is full) stays in memory and is written again, as the same item changes, with the
// next change and by flush(), which the app calls when it quits.
class CalculationHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int historyDataBaseVersion = 0;

    static constexpr const char* calculationsKey = "Calculations";
    static constexpr const char* currentCalculationKey = "CurrentCalculation";
    static constexpr const char* currentSelectedCalculationKey = "CurrentSelectedCalculation";
    static constexpr const char* lastHistoryDataBaseVersionKey = "lastHistoryDataBaseVersion";

    // The process-wide store over KeyValueStore::shared(), created on first use.
    static CalculationHistory& shared();

    // A store over `store`. The list is read from it when first needed, so that a long
    // history costs the start-up nothing unless a screen shows it.
    explicit CalculationHistory(KeyValueStore& store, QObject* parent = nullptr);

    const QList<Calculation>& calculations() const {
        ensureLoaded();
        return m_calculations;
    }
    int count() const { return int(calculations().size()); }
    // The record at `position`, or none outside the list.
    std::optional<Calculation> calculationAt(int position) const;

    const std::optional<Calculation>& currentCalculation() const { return m_current; }
    void setCurrentCalculation(const std::optional<Calculation>& calculation);
    const std::optional<Calculation>& currentSelectedCalculation() const { return m_selected; }
    void setCurrentSelectedCalculation(const std::optional<Calculation>& calculation);

    // The list stored under "Calculations"; an empty or unreadable value is written back as
    // the empty array.
    QList<Calculation> loadCalculations();
    void saveCalculations();

    // Writes every change still waiting for the disk; true when none is left.
    bool flush();
    bool hasUnsavedChanges() const { return !m_unsaved.isEmpty() || !m_pendingList.isEmpty(); }

    // Puts `calculation` first. An existing record with the same summary is left alone when
    // !replaceExisting (nothing changes) and removed first when replaceExisting.
    void addCalculation(const Calculation& calculation, bool replaceExisting);
    // Positions outside the list are ignored with a diagnostic line.
    void deleteCalculation(int position);
    void moveCalculation(int from, int to);
    void clearCalculations();

    // Start-up: empties a history stored by an older version of the app.
    void checkHistoryDataBaseVersion();
    // Start-up: adds the example calculation unless a record with its summary exists.
    void addExampleCalculation();
    static Calculation exampleCalculation();

signals:
    // The history list changed (added, removed, moved or cleared).
    void calculationsChanged();
    // A change could not be written and is kept in memory only, until a later write succeeds.
    // Emitted once per run of failures: again only after everything was written in between.
    void saveFailed();

private:
    // Marks `key` as changed and writes it with every other unsaved key.
    void persist(const char* key);
    // Writes a change of the list as item changes; the whole list when earlier changes still wait
    // for the disk.
    void persistListChanges(const QList<StoreChange>& changes);
    // Reads the list anew from the store, after another process changed it.
    void reloadCalculations();
    // Writes the list changes that wait for the disk; false when the store failed.
    bool flushListChanges();
    // The in-memory value of a stored key; none for a key to be removed.
    std::optional<QVariant> valueToStore(const QString& key) const;
    void ensureLoaded() const;
    // Without reading the whole list: whether a stored record has exactly this summary.
    bool storedSummaryExists(const QString& summary) const;

    KeyValueStore& m_store;
    mutable bool m_loaded = false;
    mutable QList<Calculation> m_calculations;
    // The stored form of m_calculations, kept in step so a change converts one record only.
    mutable QVariantList m_stored;
    std::optional<Calculation> m_current;
    std::optional<Calculation> m_selected;
    // Keys whose in-memory value is not on disk yet.
    QStringList m_unsaved;
    // Changes of list items not on disk yet (the store was locked or the disk full).
    QList<StoreChange> m_pendingList;
};

} // namespace egd
