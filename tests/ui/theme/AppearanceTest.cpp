/*
 * Tests how DesktopAppearance takes the desktop's colour scheme from the settings portal over
 * D-Bus or, failing that, from a supplied fallback function, and how AppearanceSettings lays a
 * stored choice over it. The portal test starts a private dbus-daemon, exports FakeSettingsPortal
 * on one connection and builds DesktopAppearance on a second, then steers it with SettingChanged
 * signals. The other tests give DesktopAppearance a connection to a bus that was never opened, so
 * only the fallback lambda counts. Each stored-choice row writes into a KeyValueStore in its own
 * temporary folder before AppearanceSettings is built over it.
 */
#include "AppearanceSettings.h"
#include "DesktopAppearance.h"
#include "KeyValueStore.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using egd::Appearance;
using egd::AppearanceSettings;
using egd::DesktopAppearance;

// Lets Appearance be a QTest data column and a QFETCH type, as the stored-choice rows need.
Q_DECLARE_METATYPE(egd::Appearance)

// The settings portal as the desktop serves it: Read answers the colour scheme wrapped in two
// variants, as the portal does, and SettingChanged announces a new one.
class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit FakeSettingsPortal(const QDBusConnection& bus) : m_bus(bus) {}
    // What Read answers. The portal test's expectations read 1 as dark, 2 as light and 0 as no
    // preference.
    uint colorScheme = 1;
    void announce(const QString& nameSpace, const QString& key, uint scheme) {
        // The signal goes out from the portal's path and interface, with namespace, key and value
        // as its arguments. Unlike Read's answer, the value is wrapped in a single QDBusVariant
        // here.
        QDBusMessage signal = QDBusMessage::createSignal(
            QString::fromLatin1(DesktopAppearance::portalPath),
            QString::fromLatin1(DesktopAppearance::settingsInterface), QStringLiteral("SettingChanged"));
        signal << nameSpace << key << QVariant::fromValue(QDBusVariant(QVariant::fromValue(scheme)));
        // A failed send is recorded as a test failure. It ends only this helper, not the calling
        // test.
        QVERIFY(m_bus.send(signal));
    }

public slots:
    // Exported as a D-Bus method through ExportAllSlots. Any other namespace or key gets an empty
    // string instead of a scheme number.
    QDBusVariant Read(const QString& nameSpace, const QString& key) {
        if (nameSpace != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(QString()))));
        // The outer QDBusVariant is the method's variant reply, and the inner one is the portal's
        // own wrapping, so the number sits two variants deep.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(colorScheme))));
    }

private:
    QDBusConnection m_bus;
};

class AppearanceTest : public QObject {
    Q_OBJECT

private slots:
    void desktopAppearanceFollowsThePortal() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed");
        // A private session bus, gone with the test.
        QProcess bus;
        // --nofork keeps the daemon as this child process, so terminate at the end stops it.
        // --print-address writes the bus address on stdout, which is read next.
        bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                           QStringLiteral("--print-address")});
        QVERIFY(bus.waitForStarted());
        // Waits up to 5000 ms for the address line.
        QVERIFY(bus.waitForReadyRead(5000));
        const QString address = QString::fromLatin1(bus.readLine().trimmed());
        QVERIFY(!address.isEmpty());
        {
            // Two named connections make the portal and the app separate peers on the bus. The
            // names are what disconnectFromBus releases at the end.
            QDBusConnection serviceSide = QDBusConnection::connectToBus(address, QStringLiteral("portal"));
            QDBusConnection appSide = QDBusConnection::connectToBus(address, QStringLiteral("app"));
            QVERIFY(serviceSide.isConnected() && appSide.isConnected());
            FakeSettingsPortal portal(serviceSide);
            QVERIFY(serviceSide.registerObject(QString::fromLatin1(DesktopAppearance::portalPath), &portal,
                                               QDBusConnection::ExportAllSlots));
            QVERIFY(serviceSide.registerService(QString::fromLatin1(DesktopAppearance::portalService)));

            Appearance fallback = Appearance::light;
            // The fallback is captured by reference, so assigning it later changes what the
            // desktop falls back on.
            DesktopAppearance desktop(appSide, [&fallback] { return fallback; });
            // Polled, because the portal's answer arrives over the bus and may not be there right
            // after construction.
            QTRY_VERIFY(desktop.portalAppearance().has_value());
            // The portal says 1 while the fallback is light, so a portal answer wins over the
            // fallback.
            QCOMPARE(desktop.appearance(), Appearance::dark);

            const QString appearance = QStringLiteral("org.freedesktop.appearance");
            const QString scheme = QStringLiteral("color-scheme");
            portal.announce(appearance, scheme, 2);
            QTRY_COMPARE(desktop.appearance(), Appearance::light);
            // Both announcements carry the wrong namespace or the wrong key. The 100 ms wait gives
            // them time to arrive, so the unchanged appearance shows they were ignored rather than
            // still in flight.
            portal.announce(QStringLiteral("org.gnome.desktop.interface"), scheme, 1); // another setting
            portal.announce(appearance, QStringLiteral("accent-color"), 1);
            QTest::qWait(100);
            QCOMPARE(desktop.appearance(), Appearance::light);
            // No preference: the platform's palette decides.
            fallback = Appearance::dark;
            // 0 clears portalAppearance, and the appearance then follows the fallback, which was
            // just switched to dark.
            portal.announce(appearance, scheme, 0);
            QTRY_VERIFY(!desktop.portalAppearance().has_value());
            QCOMPARE(desktop.appearance(), Appearance::dark);

            serviceSide.unregisterService(QString::fromLatin1(DesktopAppearance::portalService));
        }
        // The daemon is stopped only after the inner block has destroyed the portal object.
        bus.terminate();
        bus.waitForFinished(3000);
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
    }

    // Without a portal the platform's palette decides, read again when the platform's theme
    // changes while the app runs.
    void withoutABusTheFallbackDecides() {
        Appearance fallback = Appearance::dark;
        // A connection by a name that was never connected, so no portal can answer.
        DesktopAppearance desktop(QDBusConnection(QStringLiteral("no such bus")),
                                  [&fallback] { return fallback; });
        QCOMPARE(desktop.appearance(), Appearance::dark);
        QSignalSpy changed(&desktop, &DesktopAppearance::appearanceChanged);

        fallback = Appearance::light;
        QObject window; // a theme change is sent to every window
        QEvent themeChange(QEvent::ThemeChange);
        // The event is sent to an unrelated QObject, not to desktop, and still makes it re-read
        // the fallback and emit appearanceChanged once.
        QCoreApplication::sendEvent(&window, &themeChange);
        QCOMPARE(desktop.appearance(), Appearance::light);
        QCOMPARE(changed.count(), 1);
        // The fallback is still light, so the same event brings no second signal.
        QCoreApplication::sendEvent(&window, &themeChange); // no news
        QCOMPARE(changed.count(), 1);
    }

    void storedChoiceOverridesTheDesktop_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("choice");
        QTest::addColumn<Appearance>("appearance");
        // The desktop is dark throughout.
        QTest::newRow("nothing stored") << QVariant() << int(AppearanceSettings::System) << Appearance::dark;
        QTest::newRow("system") << QVariant(QStringLiteral("system")) << int(AppearanceSettings::System)
                                << Appearance::dark;
        QTest::newRow("light") << QVariant(QStringLiteral("light")) << int(AppearanceSettings::Light)
                               << Appearance::light;
        QTest::newRow("dark") << QVariant(QStringLiteral("dark")) << int(AppearanceSettings::Dark)
                              << Appearance::dark;
        // Unknown text and a value that is not a string both fall back to System rather than
        // failing.
        QTest::newRow("unknown text")
            << QVariant(QStringLiteral("sepia")) << int(AppearanceSettings::System) << Appearance::dark;
        QTest::newRow("a number") << QVariant(qint64(1)) << int(AppearanceSettings::System)
                                  << Appearance::dark;
    }

    void storedChoiceOverridesTheDesktop() {
        QFETCH(QVariant, stored);
        QFETCH(int, choice);
        QFETCH(Appearance, appearance);
        // A fresh folder per row, so no row sees another row's stored value.
        QTemporaryDir folder;
        egd::KeyValueStore store(folder.path());
        // An invalid QVariant marks the "nothing stored" row, which writes nothing.
        if (stored.isValid())
            QVERIFY(store.setValue(QString::fromLatin1(AppearanceSettings::storeKey), stored));
        DesktopAppearance desktop(QDBusConnection(QStringLiteral("no such bus")),
                                  [] { return Appearance::dark; });
        AppearanceSettings settings(store, desktop);
        QCOMPARE(settings.choice(), choice);
        QCOMPARE(settings.appearance(), appearance);
    }

    void choosingStoresAndAnnounces() {
        QTemporaryDir folder;
        egd::KeyValueStore store(folder.path());
        DesktopAppearance desktop(QDBusConnection(QStringLiteral("no such bus")),
                                  [] { return Appearance::light; });
        AppearanceSettings settings(store, desktop);
        QSignalSpy appearanceChanges(&settings, &AppearanceSettings::appearanceChanged);
        // The desktop is light, so choosing Dark changes the appearance and emits once.
        settings.setChoice(AppearanceSettings::Dark);
        QCOMPARE(settings.appearance(), Appearance::dark);
        QCOMPARE(appearanceChanges.count(), 1);
        settings.setChoice(AppearanceSettings::Light);
        // 7 is no choice. The choice stays Light and no signal follows, so the count stays at 2.
        settings.setChoice(7); // refused
        QCOMPARE(settings.choice(), int(AppearanceSettings::Light));
        QCOMPARE(appearanceChanges.count(), 2);
        // System again: the desktop is light too, so nothing to repaint.
        settings.setChoice(AppearanceSettings::System);
        QCOMPARE(appearanceChanges.count(), 2);
        // A second store over the same folder reads what setChoice persisted: "system".
        QCOMPARE(
            egd::KeyValueStore(folder.path()).stringValue(QString::fromLatin1(AppearanceSettings::storeKey)),
            QStringLiteral("system"));
        QCOMPARE(settings.choiceTitles().size(), 3);
    }
};

// Runs the tests with a QCoreApplication and no GUI application.
QTEST_GUILESS_MAIN(AppearanceTest)
#include "AppearanceTest.moc"
