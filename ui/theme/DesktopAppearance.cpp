/*
 * Combines two sources for the desktop's appearance: the portal's color-scheme once it has
 * answered with a preference, otherwise the cached result of the fallback function. The
 * constructor asks the fallback at once, watches the application for ThemeChange events,
 * subscribes to SettingChanged and sends one asynchronous Read. Each later path updates one source
 * and emits appearanceChanged only when appearance() differs from what it was before.
 */
#include "DesktopAppearance.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QEvent>

namespace egd {

namespace {

// The portal wraps the value in a variant, older versions in two.
QVariant unwrapped(QVariant value) {
    // At most four layers are unwrapped; a value that is not a QDBusVariant comes back unchanged.
    for (int depth = 0; depth < 4 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

} // namespace

DesktopAppearance::DesktopAppearance(const QDBusConnection& bus, std::function<Appearance()> fallback,
                                     QObject* parent)
    : QObject(parent), m_fallback(std::move(fallback)) {
    if (m_fallback)
        m_fallbackAppearance = m_fallback();
    // A filter on the application object sees the events of every object, so the theme change is
    // caught wherever it is sent.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
    // Without a connected bus, only the fallback ever decides.
    if (!bus.isConnected())
        return;
    const QString service = QString::fromLatin1(portalService);
    const QString path = QString::fromLatin1(portalPath);
    const QString interface = QString::fromLatin1(settingsInterface);
    if (!QDBusConnection(bus).connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                                      SLOT(settingChanged(QDBusMessage))))
        qWarning().noquote() << "appearance: the desktop's changes cannot be followed";
    // Asked without waiting: start-up never stalls on a slow or absent portal.
    QDBusMessage read = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Read"));
    read << QString::fromLatin1(appearanceNamespace) << QString::fromLatin1(colorSchemeKey);
    // The reply is awaited for up to 3000 ms; the watcher is a child of this object, so it goes
    // with it.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection(bus).asyncCall(read, 3000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (reply.isError())
            return; // no portal, or one without the setting: the fallback stays
        // Any value that is not a preference clears the portal's answer and hands the decision
        // back to the fallback.
        setPortalAppearance(fromColorScheme(reply.argumentAt(0)));
    });
}

Appearance DesktopAppearance::appearance() const {
    // A stated portal preference overrides the fallback.
    return m_portal ? *m_portal : m_fallbackAppearance;
}

void DesktopAppearance::fallbackMayHaveChanged() {
    // Without a fallback, the cached fallback appearance keeps its light default.
    if (!m_fallback)
        return;
    const Appearance before = appearance();
    m_fallbackAppearance = m_fallback();
    if (appearance() != before)
        emit appearanceChanged();
}

bool DesktopAppearance::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ThemeChange)
        fallbackMayHaveChanged();
    return QObject::eventFilter(watched, event);
}

std::optional<Appearance> DesktopAppearance::fromColorScheme(const QVariant& value) {
    bool ok = false;
    // Example: 1 gives dark, 2 light; 0, any other number, or a value that is not a number gives
    // no preference.
    const uint scheme = unwrapped(value).toUInt(&ok);
    if (!ok)
        return std::nullopt;
    switch (scheme) {
    case 1:
        return Appearance::dark;
    case 2:
        return Appearance::light;
    default:
        return std::nullopt;
    }
}

void DesktopAppearance::settingChanged(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    // Other settings the portal reports are ignored: only three-argument signals for this
    // namespace and key count.
    if (arguments.size() != 3 || arguments.at(0).toString() != QLatin1String(appearanceNamespace) ||
        arguments.at(1).toString() != QLatin1String(colorSchemeKey))
        return;
    setPortalAppearance(fromColorScheme(arguments.at(2)));
}

void DesktopAppearance::setPortalAppearance(std::optional<Appearance> appearance) {
    // Taken before either source changes, so the comparison below sees the whole effect.
    const Appearance before = this->appearance();
    m_portal = appearance;
    // No preference (any more): the platform's palette of now decides.
    if (!m_portal && m_fallback)
        m_fallbackAppearance = m_fallback();
    if (this->appearance() != before)
        emit appearanceChanged();
}

} // namespace egd
