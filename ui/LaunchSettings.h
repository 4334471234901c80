#pragma once
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace egd {

class KeyValueStore;

// The stored values start-up reads and writes, in the app's key-value store.
class LaunchSettings {
public:
    // folder: a store of its own there (tests); empty: the process-wide store.
    explicit LaunchSettings(const QString& folder = {});
    ~LaunchSettings();

    bool contains(const QString& key) const;
    QVariant value(const QString& key) const;
    // A value that is not a Bool reads as false.
    bool boolValue(const QString& key) const;
    bool setValue(const QString& key, const QVariant& value);

private:
#ifdef EGD_HAVE_HISTORY
    std::unique_ptr<KeyValueStore> ownStore_;
    KeyValueStore* store_ = nullptr;
#else
    std::unique_ptr<QSettings> settings_;
#endif
};

} // namespace egd
