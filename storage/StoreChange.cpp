/*
 * Builds, applies and records changes of a map of QVariants keyed by string, where a key holding a
 * list can also change one item at a time. A writer makes a change with a factory and may first
 * call locatedIn on the current values so that a removal or move follows its expected item.
 * applyTo then either changes the map or leaves it as it was. toDictionary and fromDictionary
 * convert to and from the recorded form, which carries neither `expected` nor `guarded`, so a
 * change read back is applied without those checks.
 */
#include "StoreChange.h"

#include <algorithm>
#include <array>

namespace egd {
namespace {

// The recorded names of the kinds, in the order of StoreChange::Kind.
constexpr std::array<const char*, 5> kindNames = {"set", "remove", "insert", "removeAt", "move"};

QString name(const char* text) {
    return QString::fromLatin1(text);
}

// Accepts a recorded position stored as either a 64-bit or a 32-bit integer. A real, a string or a
// missing entry is refused, even when it would convert to a number.
bool isInteger(const QVariant& value) {
    return value.metaType().id() == QMetaType::LongLong || value.metaType().id() == QMetaType::Int;
}

} // namespace

StoreChange StoreChange::set(const QString& key, const QVariant& value) {
    // Unguarded: `expected` stays invalid and `guarded` false, so applyTo always stores the value.
    return {Kind::Set, key, value, 0, 0, {}};
}

StoreChange StoreChange::setIfUnchanged(const QString& key, const QVariant& value, const QVariant& expected) {
    return {Kind::Set, key, value, 0, 0, expected, true};
}

StoreChange StoreChange::remove(const QString& key) {
    return {Kind::Remove, key, {}, 0, 0, {}};
}

// `index` may equal the list's size, to append. applyTo checks the range.
StoreChange StoreChange::insertItem(const QString& key, qint64 index, const QVariant& item) {
    return {Kind::InsertItem, key, item, index, 0, {}};
}

StoreChange StoreChange::removeItem(const QString& key, qint64 index, const QVariant& expected) {
    return {Kind::RemoveItem, key, {}, index, 0, expected};
}

StoreChange StoreChange::moveItem(const QString& key, qint64 from, qint64 to, const QVariant& expected) {
    return {Kind::MoveItem, key, {}, from, to, expected};
}

std::optional<StoreChange> StoreChange::locatedIn(const QVariantMap& values) const {
    // Only removals and moves that name an expected item can be relocated. Every other change is
    // returned as it is.
    if ((kind != Kind::RemoveItem && kind != Kind::MoveItem) || !expected.isValid())
        return *this;
    const auto stored = values.constFind(key);
    if (stored == values.cend() || stored->metaType().id() != QMetaType::QVariantList)
        return *this; // refused when applied
    const QVariantList list = stored->toList();
    const qint64 size = list.size();
    if (index >= 0 && index < size && list.at(index) == expected)
        return *this;
    // Outward from the old position, so that of equal items the one the writer meant is likeliest.
    const qint64 reach = (index < 0 ? -index : index) + size;
    for (qint64 distance = 1; distance <= reach; ++distance) {
        // At equal distance the lower position is tried first. Example: list [a, b, a], index 1,
        // expected a. At distance 1 position 0 is checked first, so the change moves to index 0.
        for (const qint64 at : {index - distance, index + distance}) {
            if (at >= 0 && at < size && list.at(at) == expected) {
                StoreChange located = *this;
                located.index = at;
                // The target is only brought inside the list, not shifted by the same offset. A
                // match means size is at least 1, so the clamp's bounds are ordered.
                located.to = std::clamp<qint64>(to, 0, size - 1);
                return located;
            }
        }
    }
    // Reached also for an empty list, where no position passes `at < size`.
    return std::nullopt;
}

bool StoreChange::applyTo(QVariantMap& values) const {
    switch (kind) {
    case Kind::Set:
        // value() returns an invalid QVariant for a missing key, so a guarded set with an invalid
        // `expected` passes only while the key is absent.
        if (guarded && values.value(key) != expected)
            return false;
        values.insert(key, value);
        return true;
    case Kind::Remove:
        // Removing a key that is not there still succeeds.
        values.remove(key);
        return true;
    default:
        break;
    }
    const auto stored = values.find(key);
    if (stored == values.end() || stored->metaType().id() != QMetaType::QVariantList)
        return false;
    QVariantList list = stored->toList();
    values.erase(stored); // the map no longer shares the list, so changing it copies nothing
    const qint64 size = list.size();
    // InsertItem allows index == size, which appends. A removal or move needs the index inside the
    // list, and a move needs its target inside too. A valid `expected` must equal the item at
    // index. Example: size 3 accepts an insert at 0 to 3 and a removal at 0 to 2.
    const bool fits = kind == Kind::InsertItem ? index >= 0 && index <= size
                                               : index >= 0 && index < size &&
                                                     (kind != Kind::MoveItem || (to >= 0 && to < size)) &&
                                                     (!expected.isValid() || list.at(index) == expected);
    // QList::move takes the item out and puts it at `to`: [a, b, c] moved from 0 to 2 gives [b, c,
    // a].
    if (fits) {
        if (kind == Kind::InsertItem)
            list.insert(index, value);
        else if (kind == Kind::RemoveItem)
            list.removeAt(index);
        else
            list.move(index, to);
    }
    // The list goes back even when the change did not fit, unchanged, so a refused change leaves
    // the key as it was.
    values.insert(key, QVariant(std::move(list)));
    return fits;
}

QVariantMap StoreChange::toDictionary() const {
    // Example: moveItem("k", 2, 0) records {change: "move", key: "k", index: 2, to: 0}.
    QVariantMap dictionary{{name("change"), name(kindNames.at(std::size_t(kind)))}, {name("key"), key}};
    if (kind == Kind::Set || kind == Kind::InsertItem)
        dictionary.insert(name("value"), value);
    if (kind == Kind::InsertItem || kind == Kind::RemoveItem || kind == Kind::MoveItem)
        dictionary.insert(name("index"), index);
    if (kind == Kind::MoveItem)
        dictionary.insert(name("to"), to);
    return dictionary;
}

std::optional<StoreChange> StoreChange::fromDictionary(const QVariant& recorded) {
    // Anything that is not a dictionary, an invalid QVariant included, is no change.
    if (recorded.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap dictionary = recorded.toMap();
    const QVariant kindName = dictionary.value(name("change"));
    const QVariant key = dictionary.value(name("key"));
    if (kindName.metaType().id() != QMetaType::QString || key.metaType().id() != QMetaType::QString)
        return std::nullopt;
    StoreChange change;
    // QByteArray compares with each C string by content. The kind is the name's position in
    // kindNames, which follows Kind.
    const auto found = std::find(kindNames.cbegin(), kindNames.cend(), kindName.toString().toLatin1());
    if (found == kindNames.cend())
        return std::nullopt;
    change.kind = Kind(found - kindNames.cbegin());
    change.key = key.toString();
    const bool hasValue = change.kind == Kind::Set || change.kind == Kind::InsertItem;
    // The entries required mirror those toDictionary writes; extra entries are ignored.
    const bool hasIndex = change.kind != Kind::Set && change.kind != Kind::Remove;
    const bool hasTo = change.kind == Kind::MoveItem;
    if (hasValue) {
        change.value = dictionary.value(name("value"));
        // A missing value reads as an invalid QVariant and is refused, so a recorded set or insert
        // read back always carries a value.
        if (!change.value.isValid())
            return std::nullopt;
    }
    if (hasIndex) {
        if (!isInteger(dictionary.value(name("index"))))
            return std::nullopt;
        change.index = dictionary.value(name("index")).toLongLong();
    }
    if (hasTo) {
        if (!isInteger(dictionary.value(name("to"))))
            return std::nullopt;
        change.to = dictionary.value(name("to")).toLongLong();
    }
    // `expected` and `guarded` keep their defaults, so a replayed change is not checked against an
    // expected item.
    return change;
}

} // namespace egd
