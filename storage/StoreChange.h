#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace egd {

// One change of the key-value store: a key set or removed, or one item of a stored list
// inserted, removed or moved. The store's journal records changes in this form and replays them
// in order onto the property list they were made on.
struct StoreChange {
    enum class Kind { Set, Remove, InsertItem, RemoveItem, MoveItem };

    Kind kind = Kind::Set;
    QString key;
    // Set: the value; InsertItem: the item.
    QVariant value;
    // InsertItem and RemoveItem: the position; MoveItem: where the item comes from.
    qint64 index = 0;
    // MoveItem: where the item goes; the items between shift by one place.
    qint64 to = 0;
    // RemoveItem and MoveItem, when valid: the change applies only while this item is at `index`.
    // A writer whose view of the list is older than another process's change is refused instead
    // of removing or moving the wrong item. Checked before writing; not recorded.
    QVariant expected;
    // Set: the change applies only while the key still holds `expected` (is absent, when that
    // is invalid), so that a value written from an older view never replaces another process's
    // newer one. Checked before writing; not recorded.
    bool guarded = false;

    static StoreChange set(const QString& key, const QVariant& value);
    static StoreChange setIfUnchanged(const QString& key, const QVariant& value, const QVariant& expected);
    static StoreChange remove(const QString& key);
    static StoreChange insertItem(const QString& key, qint64 index, const QVariant& item);
    static StoreChange removeItem(const QString& key, qint64 index, const QVariant& expected = {});
    static StoreChange moveItem(const QString& key, qint64 from, qint64 to, const QVariant& expected = {});

    // The change fitted to `values` as they are now, for a writer whose view of the list is older
    // (another process inserted or removed items since): a removal or move with an expected item
    // goes to where that item is now, the nearest to `index` when it is there more than once
    // (a move's target is kept inside the list). None when the item is no longer in the list.
    // Other changes come back as they are.
    std::optional<StoreChange> locatedIn(const QVariantMap& values) const;

    // Applies the change to `values`. False, leaving `values` as it was, when it does not fit:
    // a list change on a key that holds no list, a position outside the list, or another item
    // than the expected one.
    bool applyTo(QVariantMap& values) const;

    // The recorded form, a dictionary of property-list values, and back; none for a dictionary
    // that is not a change (outside input: the journal file).
    QVariantMap toDictionary() const;
    static std::optional<StoreChange> fromDictionary(const QVariant& dictionary);
};

} // namespace egd
