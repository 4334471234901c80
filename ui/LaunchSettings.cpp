/*
 * Reads and writes start-up values through one of two backends chosen at build time: the app's
 * KeyValueStore when EGD_HAVE_HISTORY is defined, otherwise QSettings. An empty folder selects the
 * process-wide store or the default QSettings. A folder gives the instance a store of its own, or
 * a settings.ini file in that folder.
 */
#include "LaunchSettings.h"

#ifdef EGD_HAVE_HISTORY
#include "KeyValueStore.h"
#else
#include <QSettings>
#endif

namespace egd {

#ifdef EGD_HAVE_HISTORY

LaunchSettings::LaunchSettings(const QString& folder)
{
    if (folder.isEmpty()) {
        // The shared store is borrowed; ownStore_ stays empty, so destruction does not touch it.
        store_ = &KeyValueStore::shared();
    } else {
        // The owned store lives as long as this object, and store_ points into it.
        ownStore_ = std::make_unique<KeyValueStore>(folder);
        store_ = ownStore_.get();
    }
}

LaunchSettings::~LaunchSettings() = default;

bool LaunchSettings::contains(const QString& key) const { return store_->contains(key); }
QVariant LaunchSettings::value(const QString& key) const { return store_->value(key); }
bool LaunchSettings::boolValue(const QString& key) const { return store_->boolValue(key, false); }
bool LaunchSettings::setValue(const QString& key, const QVariant& value) { return store_->setValue(key, value); }

#else

LaunchSettings::LaunchSettings(const QString& folder)
    : settings_(folder.isEmpty() ? std::make_unique<QSettings>()
                                 : std::make_unique<QSettings>(folder + QStringLiteral("/settings.ini"),
                                                               QSettings::IniFormat))
{
}

LaunchSettings::~LaunchSettings() = default;

bool LaunchSettings::contains(const QString& key) const { return settings_->contains(key); }
QVariant LaunchSettings::value(const QString& key) const { return settings_->value(key); }

bool LaunchSettings::boolValue(const QString& key) const
{
    const QVariant value = settings_->value(key);
    // An INI file gives back text, so a value stored as true comes back as the string "true"; any
    // other string reads as false.
    return value.typeId() == QMetaType::Bool ? value.toBool() : value.toString() == QLatin1String("true");
}

bool LaunchSettings::setValue(const QString& key, const QVariant& value)
{
    settings_->setValue(key, value);
    // Written to disk at once, so the returned status reflects this write.
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

#endif

} // namespace egd
