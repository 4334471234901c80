#include "CalculationHistory.h"

#include "KeyValueStore.h"
#include "output/LatexWriter.h"

#include <QDebug>

#include <algorithm>

namespace egd {
namespace {

QString key(const char* name) {
    return QString::fromLatin1(name);
}

} // namespace

CalculationHistory& CalculationHistory::shared() {
    static CalculationHistory manager(KeyValueStore::shared());
    return manager;
}

CalculationHistory::CalculationHistory(KeyValueStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    auto readRecord = [this](const char* name) -> std::optional<Calculation> {
        const QVariant stored = m_store.value(key(name));
        if (!stored.isValid())
            return std::nullopt;
        if (stored.metaType().id() != QMetaType::QVariantMap) {
            qWarning().noquote() << "Stored" << name << "is not a dictionary; ignored";
            return std::nullopt;
        }
        return Calculation::calculationFromDictionary(stored.toMap());
    };
    m_current = readRecord(currentCalculationKey);
    m_selected = readRecord(currentSelectedCalculationKey);
}

void CalculationHistory::ensureLoaded() const {
    if (m_loaded)
        return;
    m_loaded = true;
    m_calculations = const_cast<CalculationHistory*>(this)->loadCalculations();
}

bool CalculationHistory::storedSummaryExists(const QString& summary) const {
    const QVariantList items = m_store.value(key(calculationsKey)).toList();
    return std::any_of(items.cbegin(), items.cend(), [&](const QVariant& item) {
        return item.toMap().value(key(Calculation::latexStringKey)).toString() == summary;
    });
}

std::optional<Calculation> CalculationHistory::calculationAt(int position) const {
    ensureLoaded();
    if (position < 0 || position >= m_calculations.size())
        return std::nullopt;
    return m_calculations.at(position);
}

void CalculationHistory::setCurrentCalculation(const std::optional<Calculation>& calculation) {
    m_current = calculation;
    persist(currentCalculationKey);
}

void CalculationHistory::setCurrentSelectedCalculation(const std::optional<Calculation>& calculation) {
    m_selected = calculation;
    persist(currentSelectedCalculationKey);
}

std::optional<QVariant> CalculationHistory::valueToStore(const QString& name) const {
    auto record = [](const std::optional<Calculation>& calculation) -> std::optional<QVariant> {
        if (!calculation)
            return std::nullopt;
        return QVariant(calculation->dictionaryRepresentation());
    };
    if (name == key(calculationsKey))
        return QVariant(m_stored);
    if (name == key(currentCalculationKey))
        return record(m_current);
    if (name == key(currentSelectedCalculationKey))
        return record(m_selected);
    return QVariant(qint64(historyDataBaseVersion)); // lastHistoryDataBaseVersion
}

void CalculationHistory::persist(const char* name) {
    const bool wasSaved = !hasUnsavedChanges();
    if (QLatin1String(name) == QLatin1String(calculationsKey))
        m_pendingList.clear(); // the whole list goes, with every change of it
    if (!m_unsaved.contains(key(name)))
        m_unsaved.append(key(name));
    if (!flush() && wasSaved)
        emit saveFailed();
}

void CalculationHistory::persistListChanges(const QList<StoreChange>& changes) {
    const bool wasSaved = !hasUnsavedChanges();
    if (m_unsaved.contains(key(calculationsKey))) {
        persist(calculationsKey); // the whole list waits for the disk already
        return;
    }
    m_pendingList += changes;
    if (!flush() && wasSaved)
        emit saveFailed();
}

bool CalculationHistory::flushListChanges() {
    if (m_pendingList.isEmpty())
        return true;
    const quint64 outsideChanges = m_store.outsideChangeCount();
    switch (m_store.apply(m_pendingList)) {
    case KeyValueStore::Outcome::Written:
        m_pendingList.clear();
        // The store put the changes onto the list as another process left it: show that list.
        if (m_store.outsideChangeCount() != outsideChanges)
            reloadCalculations();
        return true;
    case KeyValueStore::Outcome::Failed:
        return false;
    case KeyValueStore::Outcome::Refused:
        // Another process changed the list so that these changes no longer apply (the store said
        // which); its records stay, and this history shows them instead of overwriting them.
        m_pendingList.clear();
        reloadCalculations();
        return true;
    }
    return false;
}

void CalculationHistory::reloadCalculations() {
    QList<Calculation> list = loadCalculations();
    m_calculations = std::move(list);
}

bool CalculationHistory::flush() {
    // In the order of the changes; the first that fails stops the rest, which would wait for
    // the same lock or the same full disk. Changes of list items go as such, found in the list
    // as it is on disk, so that they never replace another process's records.
    if (!flushListChanges())
        return false;
    while (!m_unsaved.isEmpty()) {
        const QString name = m_unsaved.constFirst();
        const std::optional<QVariant> value = valueToStore(name);
        const bool written = value ? m_store.setValue(name, *value) : m_store.remove(name);
        // A value the property list cannot hold will never be written; retrying it would only
        // hold up the keys behind it.
        if (!written && (!value || KeyValueStore::isStorable(*value)))
            return false;
        m_unsaved.removeFirst();
    }
    return true;
}

QList<Calculation> CalculationHistory::loadCalculations() {
    const QVariant stored = m_store.value(key(calculationsKey));
    QList<Calculation> list;
    m_stored.clear();
    if (stored.metaType().id() == QMetaType::QVariantList) {
        const QVariantList items = stored.toList();
        list.reserve(items.size());
        m_stored.reserve(items.size());
        int skipped = 0;
        for (const QVariant& item : items) {
            // A stray non-dictionary entry costs only itself, not the whole history.
            if (item.metaType().id() != QMetaType::QVariantMap) {
                ++skipped;
                continue;
            }
            bool exact = false;
            list.append(Calculation::calculationFromDictionary(item.toMap(), &exact));
            m_stored.append(exact ? item : QVariant(list.constLast().dictionaryRepresentation()));
        }
        if (skipped > 0)
            qWarning().noquote() << "Stored history:" << skipped << "entries are not dictionaries; skipped";
    } else if (stored.isValid()) {
        qWarning().noquote() << "Stored history is not an array; starting with an empty one";
    }
    // Written back as the empty array only while the stored value is still the one read: another
    // process may have stored its records since.
    const bool storedEmpty = stored.metaType().id() == QMetaType::QVariantList && stored.toList().isEmpty();
    if (list.isEmpty() && !storedEmpty && !hasUnsavedChanges() &&
        m_store.apply({StoreChange::setIfUnchanged(key(calculationsKey), QVariantList(), stored)}) ==
            KeyValueStore::Outcome::Refused)
        return loadCalculations(); // the store holds the other process's list now
    return list;
}

void CalculationHistory::saveCalculations() {
    ensureLoaded();
    persist(calculationsKey);
}

void CalculationHistory::addCalculation(const Calculation& calculation, bool replaceExisting) {
    ensureLoaded();
    const auto existing =
        std::find_if(m_calculations.cbegin(), m_calculations.cend(),
                     [&](const Calculation& c) { return c._latexString == calculation._latexString; });
    const QString name = key(calculationsKey);
    QList<StoreChange> changes;
    if (existing != m_calculations.cend()) {
        if (!replaceExisting)
            return;
        // Removal and insertion go to disk as one write, so a crash between them cannot lose
        // the calculation.
        const qsizetype position = existing - m_calculations.cbegin();
        changes.append(StoreChange::removeItem(name, position, m_stored.at(position)));
        m_calculations.removeAt(position);
        m_stored.removeAt(position);
    }
    m_calculations.prepend(calculation);
    m_stored.prepend(calculation.dictionaryRepresentation());
    changes.append(StoreChange::insertItem(name, 0, m_stored.constFirst()));
    persistListChanges(changes);
    emit calculationsChanged();
}

void CalculationHistory::deleteCalculation(int position) {
    ensureLoaded();
    if (position < 0 || position >= m_calculations.size()) {
        qWarning().noquote() << "deleteCalculation: position" << position << "is outside the history of"
                             << m_calculations.size();
        return;
    }
    const StoreChange change = StoreChange::removeItem(key(calculationsKey), position, m_stored.at(position));
    m_calculations.removeAt(position);
    m_stored.removeAt(position);
    persistListChanges({change});
    emit calculationsChanged();
}

void CalculationHistory::moveCalculation(int from, int to) {
    ensureLoaded();
    const int size = int(m_calculations.size());
    if (from < 0 || from >= size || to < 0 || to >= size) {
        qWarning().noquote() << "moveCalculation: positions" << from << "and" << to
                             << "must lie inside the history of" << size;
        return;
    }
    const StoreChange change = StoreChange::moveItem(key(calculationsKey), from, to, m_stored.at(from));
    m_calculations.move(from, to);
    m_stored.move(from, to);
    persistListChanges({change});
    emit calculationsChanged();
}

void CalculationHistory::clearCalculations() {
    m_loaded = true;
    m_calculations.clear();
    m_stored.clear();
    persist(calculationsKey);
    emit calculationsChanged();
}

void CalculationHistory::checkHistoryDataBaseVersion() {
    const qint64 stored = m_store.integerValue(key(lastHistoryDataBaseVersionKey), 0);
    if (stored < historyDataBaseVersion) {
        clearCalculations();
        persist(lastHistoryDataBaseVersionKey);
    }
}

Calculation CalculationHistory::exampleCalculation() {
    Calculation example;
    example._latexString = QString::fromStdString(
        LatexWriter::cleanLatex(R"(N\left(t\right) = 1000 \cdot a^{5} \quad  a = 1 + \frac{20}{100})"));
    example.inputParameters = {
        {QStringLiteral("n0TextField"), QStringLiteral("1000")},
        {QStringLiteral("tTextField"), QStringLiteral("5")},
        {QStringLiteral("arpTextField"), QStringLiteral("20")},
    };
    example.setupParameter = {
        {QStringLiteral("inputCalculationSelection"), qint64(2)},
        {QStringLiteral("appKey"), QStringLiteral("EGD")},
    };
    return example;
}

void CalculationHistory::addExampleCalculation() {
    // A summary read back is cleaned, and the example's summary is already clean: an exact
    // stored match means the example is there, and the history need not be read for it.
    const Calculation example = exampleCalculation();
    if (!m_loaded && storedSummaryExists(example._latexString))
        return;
    addCalculation(example, false);
}

} // namespace egd
