// Finding the desktop's session bus without starting one: what the app decides from what it
// finds, and the address an X display holds for a bus started on it, read as dbus-launch reads it.
#include "SessionBusLookup.h"
#include "VirtualDisplay.h"

#include <QTest>

#include <cstdlib>
#include <xcb/xcb.h>

using egd::SessionBusLookup;
using Outcome = SessionBusLookup::Outcome;

// Registered so that Facts and Outcome can travel through QTest data columns.
Q_DECLARE_METATYPE(SessionBusLookup::Facts)
Q_DECLARE_METATYPE(SessionBusLookup::Outcome)

class SessionBusLookupTest : public QObject {
    Q_OBJECT

private slots:
    void decide_data();
    void decide();
    void readsTheBusOfTheDisplay();
};

void SessionBusLookupTest::decide_data() {
    QTest::addColumn<SessionBusLookup::Facts>("facts");
    QTest::addColumn<Outcome>("expected");
    // Builds Facts from three things: the address given by the environment, whether the runtime
    // folder's socket exists, and the display's answer. For the display, std::nullopt means there
    // was no display to ask, and an empty array means it was asked and holds no bus.
    const auto facts = [](QByteArray given, bool socket, std::optional<QByteArray> display) {
        return SessionBusLookup::Facts{std::move(given), socket, std::move(display)};
    };
    const QByteArray address = "unix:path=/tmp/dbus-test,guid=1234";
    // Order of precedence, read from the rows: the environment's address beats the runtime socket,
    // and the socket beats a bus found on the display.
    QTest::newRow("the environment names it") << facts(address, true, QByteArray()) << Outcome::Given;
    QTest::newRow("the runtime folder's socket") << facts({}, true, QByteArray()) << Outcome::RuntimeSocket;
    QTest::newRow("a bus started for the display") << facts({}, false, address) << Outcome::OnDisplay;
    // The two last rows differ only in the display answer. An empty answer gives None, while
    // std::nullopt gives Unknown, because nothing could be asked.
    QTest::newRow("no bus anywhere") << facts({}, false, QByteArray()) << Outcome::None;
    QTest::newRow("no X display to ask") << facts({}, false, std::nullopt) << Outcome::Unknown;
}

void SessionBusLookupTest::decide() {
    QFETCH(SessionBusLookup::Facts, facts);
    QFETCH(Outcome, expected);
    QCOMPARE(SessionBusLookup::decide(facts), expected);
}

void SessionBusLookupTest::readsTheBusOfTheDisplay() {
    // Without a connection there is no display to ask, so the result is std::nullopt rather than
    // an empty address.
    QCOMPARE(SessionBusLookup::displayBusAddress(nullptr), std::nullopt);
    // The selection name depends on the machine. When it is empty, nothing can be looked up, so
    // the test skips.
    const QByteArray selection = SessionBusLookup::selectionName();
    if (selection.isEmpty())
        QSKIP("no machine id: dbus-launch could not start a bus here either");
    VirtualDisplay display;
    if (!display.start())
        QSKIP("Xvfb is not installed");
    // Connects over raw xcb to the private Xvfb display, so the test never touches the user's own
    // session.
    xcb_connection_t* connection = xcb_connect(display.name().toLocal8Bit().constData(), nullptr);
    QVERIFY(!xcb_connection_has_error(connection));
    // Interns an atom by name and returns XCB_ATOM_NONE when no reply comes. The reply is
    // allocated by xcb with malloc, which is why it is released with std::free.
    const auto intern = [connection](const QByteArray& name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData()), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    };

    // On a fresh display the lookup can ask but finds no owner, so it returns an empty array, not
    // std::nullopt.
    QCOMPARE(SessionBusLookup::displayBusAddress(connection), QByteArray());

    // As dbus-launch leaves a bus it started: a window owns the selection and holds the address.
    const QByteArray address = "unix:abstract=/tmp/dbus-TEST,guid=0123456789abcdef";
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    // A 1×1 input-only window that is never mapped; it exists only to own the selection and carry
    // the address property.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // Stores the address as an 8-bit STRING whose length is exactly its bytes, with no terminating
    // NUL, under the property name that displayBusAddress reads.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, intern(SessionBusLookup::addressProperty),
                        XCB_ATOM_STRING, 8, uint32_t(address.size()), address.constData());
    // The property is written before ownership is taken, so the address is already there once the
    // window owns the selection.
    xcb_set_selection_owner(connection, window, intern(selection), XCB_CURRENT_TIME);
    QCOMPARE(SessionBusLookup::displayBusAddress(connection), address);

    // The bus gone with its window: the display holds none again.
    xcb_destroy_window(connection, window);
    // Destroying the window ends its selection ownership on the X server, so the lookup is back to
    // an empty answer.
    QCOMPARE(SessionBusLookup::displayBusAddress(connection), QByteArray());
    xcb_disconnect(connection);
}

// GUI-less main: the test talks to X only through its own xcb connection, not through a Qt
// platform plugin.
QTEST_GUILESS_MAIN(SessionBusLookupTest)
#include "SessionBusLookupTest.moc"
