#include "SessionBusLookup.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

#if defined(EGD_HAVE_XCB)
#include <xcb/xcb.h>
#endif

Q_LOGGING_CATEGORY(lcSessionBus, "egd.app.sessionbus")

namespace egd {

namespace {

QByteArray machineId() {
    // Where libdbus reads it, in its order.
    for (const char* path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray id = file.read(64).trimmed();
            if (!id.isEmpty())
                return id;
        }
    }
    return {};
}

QByteArray userName() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_name ? QByteArray(entry->pw_name) : QByteArray();
}

// An address libdbus rejects at once, without a process or a socket.
constexpr const char* noBusAddress = "disabled:";

} // namespace

SessionBusLookup::Outcome SessionBusLookup::decide(const Facts& facts) {
    if (!facts.givenAddress.isEmpty())
        return Outcome::Given;
    if (facts.runtimeSocket)
        return Outcome::RuntimeSocket;
    if (!facts.displayAddress)
        return Outcome::Unknown;
    return facts.displayAddress->isEmpty() ? Outcome::None : Outcome::OnDisplay;
}

QByteArray SessionBusLookup::selectionName() {
    const QByteArray user = userName();
    const QByteArray machine = machineId();
    if (user.isEmpty() || machine.isEmpty())
        return {};
    return "_DBUS_SESSION_BUS_SELECTION_" + user + '_' + machine;
}

std::optional<QByteArray> SessionBusLookup::displayBusAddress() {
#if defined(EGD_HAVE_XCB)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return displayBusAddress(x11 ? x11->connection() : nullptr);
#else
    return std::nullopt;
#endif
}

std::optional<QByteArray> SessionBusLookup::displayBusAddress([[maybe_unused]] xcb_connection_t* connection) {
#if defined(EGD_HAVE_XCB)
    const QByteArray selection = selectionName();
    if (!connection || selection.isEmpty())
        return std::nullopt;
    // Both atoms in one round trip; an atom nobody made yet means nobody made the bus.
    const xcb_intern_atom_cookie_t cookies[2] = {
        xcb_intern_atom(connection, 1, uint16_t(selection.size()), selection.constData()),
        xcb_intern_atom(connection, 1, uint16_t(qstrlen(addressProperty)), addressProperty)};
    xcb_atom_t atoms[2] = {XCB_ATOM_NONE, XCB_ATOM_NONE};
    for (int i = 0; i < 2; ++i) {
        if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr)) {
            atoms[i] = reply->atom;
            std::free(reply);
        }
    }
    if (atoms[0] == XCB_ATOM_NONE || atoms[1] == XCB_ATOM_NONE)
        return QByteArray();
    xcb_window_t owner = XCB_WINDOW_NONE;
    if (auto* reply = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atoms[0]),
                                                    nullptr)) {
        owner = reply->owner;
        std::free(reply);
    }
    if (owner == XCB_WINDOW_NONE)
        return QByteArray();
    QByteArray address;
    const auto cookie = xcb_get_property(connection, 0, owner, atoms[1], XCB_ATOM_STRING, 0, 1024);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->format == 8)
            address = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                                 xcb_get_property_value_length(reply));
        std::free(reply);
    }
    // An owner without an address is a bus being started right now: libdbus waits for it.
    return address.isEmpty() ? std::nullopt : std::optional<QByteArray>(address);
#else
    return std::nullopt;
#endif
}

SessionBusLookup::Outcome SessionBusLookup::connect() {
    Facts facts;
    facts.givenAddress = qgetenv(addressVariable);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    facts.runtimeSocket = !runtime.isEmpty() && QFile::exists(QDir(runtime).filePath(QStringLiteral("bus")));
    // Asked only when nothing cheaper has decided.
    if (facts.givenAddress.isEmpty() && !facts.runtimeSocket)
        facts.displayAddress = displayBusAddress();

    const Outcome outcome = decide(facts);
    switch (outcome) {
    case Outcome::OnDisplay:
        // As dbus-launch would have answered libdbus; programs the app starts find it too.
        qputenv(addressVariable, *facts.displayAddress);
        break;
    case Outcome::None:
        // libdbus reads the address once per process; the programs the app starts (a browser
        // for a link) get the environment as it was.
        qputenv(addressVariable, noBusAddress);
        QDBusConnection::sessionBus();
        qunsetenv(addressVariable);
        qCInfo(lcSessionBus) << "no session bus: the app starts none (no settings portal, no screen reader)";
        break;
    default:
        break;
    }
    return outcome;
}

} // namespace egd
