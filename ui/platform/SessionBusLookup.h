#pragma once
#include <QByteArray>

#include <optional>

struct xcb_connection_t;

namespace egd {

// Finds the desktop's D-Bus session bus before the app's first D-Bus call, so that none is
// started for the app alone. Told nothing, libdbus "autolaunches": it runs dbus-launch, which
// either reads the address of a bus already started for the X display or starts a bus daemon
// that outlives the app, with nothing on it for the window to talk to (no settings portal, no
// screen reader). Either way the window waits for another process to start.
class SessionBusLookup {
public:
    enum class Outcome {
        Given,         // $DBUS_SESSION_BUS_ADDRESS names the bus
        RuntimeSocket, // $XDG_RUNTIME_DIR/bus: libdbus finds it there
        OnDisplay,     // a bus started for the X display: its address, read as dbus-launch reads it
        None,          // no bus anywhere: the app connects to none and starts none
        Unknown,       // the display could not be asked: libdbus decides as always
    };

    struct Facts {
        QByteArray givenAddress;
        bool runtimeSocket = false;
        // The address the X display holds for its bus; empty when it holds none; nullopt when
        // there is no X display to ask (or no machine id to ask it with).
        std::optional<QByteArray> displayAddress;
    };

    static Outcome decide(const Facts& facts);

    // Decides for this process and connects the shared session bus accordingly. Call once the
    // application object exists and before anything else uses D-Bus.
    static Outcome connect();

    // The selection whose owner holds the address of a bus dbus-launch started for the display:
    // "_DBUS_SESSION_BUS_SELECTION_<user>_<machine id>"; empty when either is unknown.
    static QByteArray selectionName();
    // The address held by the app's X display, or by `connection` (see Facts::displayAddress).
    static std::optional<QByteArray> displayBusAddress();
    static std::optional<QByteArray> displayBusAddress(xcb_connection_t* connection);

    static constexpr const char* addressVariable = "DBUS_SESSION_BUS_ADDRESS";
    static constexpr const char* addressProperty = "_DBUS_SESSION_BUS_ADDRESS";
};

} // namespace egd
