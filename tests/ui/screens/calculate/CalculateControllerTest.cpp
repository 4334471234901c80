// The calculate screen's rules, driven through its controller without a window, against a real
// history store in a temporary settings folder.
#include "CalculateController.h"
#include "Analytics.h"
#include "AppTestSupport.h"
#include "AppTextCatalogue.h"
#include "CalculationHistory.h"
#include "CalculationInProgress.h"
#include "CalculationRunner.h"
#include "FieldAvailability.h"
#include "FieldErrorMarker.h"
#include "InputField.h"
#include "KeyValueStore.h"
#include "KeypadKey.h"
#include "PageContainer.h"
#include "ScreenStack.h"
#include "SolutionController.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace egd;

class CalculateControllerTest : public QObject {
    Q_OBJECT

private:
    // One screen stack over a fresh store; `restart()` drops it and loads the same folder again.
    struct Stack {
        // Members are destroyed in reverse order. The history, built from `*store`, therefore goes
        // before the store it uses.
        std::unique_ptr<KeyValueStore> store;
        std::unique_ptr<CalculationHistory> history;
        // These are handed to the controller by address, and are declared before `tabs`, so they
        // outlive the page container that holds the controller.
        FieldErrorMarker errors;
        FieldAvailability textFields;
        std::unique_ptr<PageContainer> tabs;
        // Filled in by the page factory during PageContainer's construction; not owned here.
        CalculateController* screen = nullptr;
    };

    // Held by pointer so that init can give each test its own new folder.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<Stack> m_stack;

    // Valid only after restart() has run the factory.
    CalculateController& screen() { return *m_stack->screen; }
    CalculationHistory& history() { return *m_stack->history; }
    SolutionController& solution() { return *m_stack->tabs->solutionController(); }

    void restart() {
        // The old stack goes first, so its store is gone before a new store opens the same folder
        // and reads what was written.
        m_stack.reset();
        m_stack = std::make_unique<Stack>();
        m_stack->store = std::make_unique<KeyValueStore>(m_folder->path());
        m_stack->history = std::make_unique<CalculationHistory>(*m_stack->store);
        // The factory is a static setting, so it captures the raw Stack pointer. It is cleared
        // again right after the container is built, so the pointer is never used later.
        Stack* stack = m_stack.get();
        // The factory builds the calculate page with this stack's history, error marker and field
        // availability, and records the page in `stack->screen`. It must be set before the
        // PageContainer is constructed.
        PageContainer::setCalculatePageFactory([stack](PageContainer* tabs, ScreenStack* toolbar) {
            CalculateController::Collaborators with;
            with.calculationHistory = stack->history.get();
            with.errorMarker = &stack->errors;
            with.availability = &stack->textFields;
            stack->screen = new CalculateController(tabs, toolbar, with);
            return stack->screen;
        });
        m_stack->tabs = std::make_unique<PageContainer>();
        PageContainer::setCalculatePageFactory({});
        // Every test starts with the calculate screen active.
        screen().setActive(true);
    }

    // Linear search by identifier; returns nullptr for an unknown identifier.
    InputField* field(const QString& identifier) {
        for (InputField* f : screen().allFields()) {
            if (f->identifier() == identifier)
                return f;
        }
        return nullptr;
    }

    // Types into the fields through the keypad, one field after the other.
    void type(const QString& identifier, const QString& keys) {
        // A QVERIFY failure here only leaves this helper, though the test is still recorded as
        // failed.
        QVERIFY(screen().focusField(field(identifier)));
        for (const QChar key : keys)
            screen().insertKey(QString(key));
    }

    // The text is set directly, bypassing the keypad, and the selection is set last, after
    // focusing, so the row's selection is the one the key acts on.
    void focusWithText(const QString& text, int start, int end) {
        InputField* f = field(QStringLiteral("n0TextField"));
        f->setText(text);
        QVERIFY(screen().focusField(f));
        f->select(start, end);
    }

private slots:
    // setCalculating is program-wide state and the text lookup is static, so both are reset before
    // every test together with a fresh folder and stack.
    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        AppTextCatalogue::setTextLookup({});
        setCalculating(false);
        restart();
    }

    // The stack is dropped before the folder, so the store is closed before its files are deleted.
    void cleanup() {
        m_stack.reset();
        m_folder.reset();
    }

    void keypadEditsAtTheCaret_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");

        // Columns: text, selection start and end, key pressed, resulting text, and where the caret
        // ends up.
        QTest::newRow("digit between digits") << "12" << 1 << 1 << "7"
                                              << "172" << 2;
        QTest::newRow("digit replaces selection") << "123" << 1 << 2 << "9"
                                                  << "193" << 2;
        QTest::newRow("into empty field") << "" << 0 << 0 << "π"
                                          << "π" << 1;
        // The sign key toggles a leading minus wherever the caret is, and the caret shifts with
        // the text: "5" with the caret at 1 becomes "-5" with the caret at 2.
        QTest::newRow("sign added at the front") << "5" << 1 << 1 << "-"
                                                 << "-5" << 2;
        QTest::newRow("sign removed") << "-5" << 2 << 2 << "-"
                                      << "5" << 1;
        // Removing the leading minus moves the caret back one, but never below 0.
        QTest::newRow("sign removed, caret stays at 0") << "-5" << 0 << 0 << "-"
                                                        << "5" << 0;
        // "3-4" with the caret at 3: the minus before the caret is removed, giving "34" with the
        // caret at 2.
        QTest::newRow("every minus removed") << "3-4" << 3 << 3 << "-"
                                             << "34" << 2;
        // The selection is deleted first, leaving an empty field, and then the sign is added: "-"
        // with the caret at 1.
        QTest::newRow("sign after deleting a selection") << "12" << 0 << 2 << "-"
                                                         << "-" << 1;
    }

    void keypadEditsAtTheCaret() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QFETCH(int, caret);

        focusWithText(text, start, end);
        screen().insertKey(key);
        InputField* f = field(QStringLiteral("n0TextField"));
        QCOMPARE(f->text(), expected);
        QCOMPARE(f->selectionStart(), caret);
        QCOMPARE(f->selectionEnd(), caret);
    }

    void deleteBackward_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");

        // Backspace with the caret at 0 and no selection does nothing.
        QTest::newRow("caret at 0 changes nothing") << "123" << 0 << 0 << "123" << 0;
        QTest::newRow("selection removed") << "123" << 1 << 2 << "13" << 1;
        QTest::newRow("character before caret") << "123" << 3 << 3 << "12" << 2;
        QTest::newRow("middle") << "123" << 2 << 2 << "13" << 1;
        QTest::newRow("empty field") << "" << 0 << 0 << "" << 0;
        // The second character is one code point stored as two UTF-16 units, so the text has
        // length 3. Backspace at 3 removes both units, leaving "1" with the caret at 1.
        QTest::newRow("whole surrogate pair") << QString::fromUtf8("1\xF0\x9D\x9B\x91") << 3 << 3 << "1" << 1;
    }

    void deleteBackward() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, expected);
        QFETCH(int, caret);

        focusWithText(text, start, end);
        screen().deleteBackward();
        InputField* f = field(QStringLiteral("n0TextField"));
        QCOMPARE(f->text(), expected);
        QCOMPARE(f->selectionStart(), caret);
        QCOMPARE(f->selectionEnd(), caret);
    }

    // Without a focused field, keypad keys and backspace change nothing.
    void keysIgnoredWithoutFocusOrWhileCalculating() {
        screen().insertKey(QStringLiteral("7"));
        screen().deleteBackward();
        for (InputField* f : screen().allFields())
            QVERIFY(f->text().isEmpty());

        focusWithText(QStringLiteral("12"), 2, 2);
        setCalculating(true);
        screen().insertKey(QStringLiteral("7"));
        screen().deleteBackward();
        screen().calculate();
        setCalculating(false);
        // While calculating, insertKey, deleteBackward and calculate are all ignored: the text
        // stays "12".
        QCOMPARE(field(QStringLiteral("n0TextField"))->text(), QStringLiteral("12"));
        // No record was stored by the calculate call made while calculating.
        QCOMPARE(history().count(), 0);
    }

    void physicalKeys_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("texts");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("allUsed");

        // Columns: Qt key codes, the text each key carries (one character per key, in order), the
        // field text after all keys, and whether every key was taken.
        QTest::newRow("digits and point") << QList<int>{Qt::Key_1, Qt::Key_Period, Qt::Key_5} << "1.5"
                                          << "1.5" << true;
        QTest::newRow("p types pi, e stays e") << QList<int>{Qt::Key_2, Qt::Key_P, Qt::Key_E} << "2pe"
                                               << "2πe" << true;
        QTest::newRow("fraction in brackets")
            << QList<int>{Qt::Key_ParenLeft, Qt::Key_1, Qt::Key_Slash, Qt::Key_2, Qt::Key_ParenRight}
            << "(1/2)"
            << "(1/2)" << true;
        // Minus toggles the sign of the whole field, so "4" followed by minus gives "-4".
        QTest::newRow("minus toggles the sign") << QList<int>{Qt::Key_4, Qt::Key_Minus} << "4-"
                                                << "-4" << true;
        // The "_" only fills Backspace's slot in `texts`; physicalKeys sends Backspace with empty
        // text.
        QTest::newRow("backspace deletes") << QList<int>{Qt::Key_4, Qt::Key_2, Qt::Key_Backspace} << "42_"
                                           << "4" << true;
        // x is refused, so handleKey returns false for it, but 7 is still typed, giving "7" and
        // allUsed false.
        QTest::newRow("letters refused") << QList<int>{Qt::Key_X, Qt::Key_7} << "x7"
                                         << "7" << false;
    }

    void physicalKeys() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, texts);
        QFETCH(QString, expected);
        QFETCH(bool, allUsed);

        QVERIFY(screen().focusField(field(QStringLiteral("tTextField"))));
        bool used = true;
        for (int i = 0; i < keys.size(); ++i) {
            // texts[i] belongs to keys[i], so `texts` must be at least as long as `keys`.
            const QString text = keys[i] == Qt::Key_Backspace ? QString() : QString(texts[i]);
            // handleKey is called before the `&&`, so every key is still sent after one has been
            // refused.
            used = screen().handleKey(keys[i], text) && used;
        }
        QCOMPARE(field(QStringLiteral("tTextField"))->text(), expected);
        QCOMPARE(used, allUsed);
    }

    // Presses the keys of `sequence` ("Shift+Left, 9") in the focused field.
    void press(const QString& sequence) {
        // Parses a comma-separated sequence such as "Shift+Left, 9", which QKeySequence can hold
        // up to four combinations of.
        const QKeySequence keys = QKeySequence::fromString(sequence);
        for (int i = 0; i < keys.count(); ++i) {
            const QKeyCombination combination = keys[i];
            const int key = int(combination.key());
            // Printable ASCII keys carry their character in lower case, because Qt key codes for
            // letters are upper-case. A Ctrl combination carries no text, so "Ctrl+A" arrives as
            // key A with empty text, as from a keyboard.
            const QString text = key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde &&
                                         !(combination.keyboardModifiers() & Qt::ControlModifier)
                                     ? QString(QChar(key)).toLower()
                                     : QString();
            // The return value is ignored; tests that need it call handleKey directly.
            screen().handleKey(key, text, int(combination.keyboardModifiers()));
        }
    }

    // The desktop caret keys move the caret without selecting; Shift selects from where the
    // caret stood; a typed key replaces only a real selection.
    void caretKeys_data() {
        // Columns: text, anchor and cursor given separately so a selection can run backwards, the
        // key sequence, and then the resulting text, selection start, selection end and cursor
        // position.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("caret");

        QTest::newRow("Left at the end moves one back") << "1234" << 4 << 4 << "Left"
                                                        << "1234" << 3 << 3 << 3;
        QTest::newRow("Home then a key inserts in front") << "1234" << 4 << 4 << "Home, 9"
                                                          << "91234" << 1 << 1 << 1;
        QTest::newRow("End from the start") << "1234" << 0 << 0 << "End"
                                            << "1234" << 4 << 4 << 4;
        QTest::newRow("Right stops at the end") << "12" << 2 << 2 << "Right"
                                                << "12" << 2 << 2 << 2;
        QTest::newRow("Left stops at the start") << "12" << 0 << 0 << "Left"
                                                 << "12" << 0 << 0 << 0;
        // Two Shift+Left presses from 4 select 2..4 and leave the cursor at 2.
        QTest::newRow("Shift+Left selects backwards") << "1234" << 4 << 4 << "Shift+Left, Shift+Left"
                                                      << "1234" << 2 << 4 << 2;
        QTest::newRow("selection then a key replaces it") << "1234" << 4 << 4 << "Shift+Left, 7"
                                                          << "1237" << 4 << 4 << 4;
        QTest::newRow("Shift+Home selects to the start") << "1234" << 3 << 3 << "Shift+Home"
                                                         << "1234" << 0 << 3 << 0;
        // A backward selection with anchor 4 and cursor 1: Shift+Right moves the cursor to 2,
        // shrinking the selection to 2..4.
        QTest::newRow("Shift+Right shrinks a backward selection") << "1234" << 4 << 1 << "Shift+Right"
                                                                  << "1234" << 2 << 4 << 2;
        // A plain Left or Right with a selection only collapses it, to its start or end, without
        // moving further.
        QTest::newRow("Left collapses to the selection's start") << "1234" << 1 << 3 << "Left"
                                                                 << "1234" << 1 << 1 << 1;
        QTest::newRow("Right collapses to the selection's end") << "1234" << 3 << 1 << "Right"
                                                                << "1234" << 3 << 3 << 3;
        // In "12/34", Ctrl+Left from 5 stops at 3, the start of "34"; a second press reaches 0.
        QTest::newRow("Ctrl+Left jumps a number") << "12/34" << 5 << 5 << "Ctrl+Left"
                                                  << "12/34" << 3 << 3 << 3;
        QTest::newRow("Ctrl+Left twice to the start") << "12/34" << 5 << 5 << "Ctrl+Left, Ctrl+Left"
                                                      << "12/34" << 0 << 0 << 0;
        QTest::newRow("Ctrl+Right to the next number") << "12/34" << 0 << 0 << "Ctrl+Right"
                                                       << "12/34" << 3 << 3 << 3;
        // In "2.5/34", Ctrl+Shift+Left from 6 selects just "34", as 4..6.
        QTest::newRow("Ctrl+Shift+Left selects a number") << "2.5/34" << 6 << 6 << "Ctrl+Shift+Left"
                                                          << "2.5/34" << 4 << 6 << 4;
        QTest::newRow("Delete removes after the caret") << "123" << 1 << 1 << "Del"
                                                        << "13" << 1 << 1 << 1;
        QTest::newRow("Delete at the end changes nothing") << "123" << 3 << 3 << "Del"
                                                           << "123" << 3 << 3 << 3;
        QTest::newRow("Delete removes the selection") << "1234" << 1 << 3 << "Del"
                                                      << "14" << 1 << 1 << 1;
        // Delete at 0 removes both UTF-16 units of the first code point, leaving "1".
        QTest::newRow("Delete keeps a surrogate pair whole") << QString::fromUtf8("\xF0\x9D\x9B\x91"
                                                                                  "1")
                                                             << 0 << 0 << "Del"
                                                             << "1" << 0 << 0 << 0;
        // Ctrl+A selects the whole text, so 7 replaces it: "7" with the caret at 1.
        QTest::newRow("Ctrl+A then a key replaces all") << "123" << 1 << 1 << "Ctrl+A, 7"
                                                        << "7" << 1 << 1 << 1;
        // The selection is removed first, and the sign key then gives a lone "-".
        QTest::newRow("sign key with a selection") << "123" << 0 << 3 << "Ctrl+A, -"
                                                   << "-" << 1 << 1 << 1;
    }

    void caretKeys() {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, caret);

        InputField* f = field(QStringLiteral("n0TextField"));
        f->setText(text);
        QVERIFY(screen().focusField(f));
        f->select(anchor, cursor);
        press(keys);
        QCOMPARE(f->text(), expected);
        QCOMPARE(f->selectionStart(), start);
        QCOMPARE(f->selectionEnd(), end);
        QCOMPARE(f->cursorPosition(), caret);
    }

    // Undo takes back the last edit in whichever field it was made, and focuses that field;
    // keys typed in a row are one edit. Redo does it again; a new edit forgets what was undone.
    void undoAndRedo() {
        // Trace: "12" in n0 is one edit and "3" in t is another. The caret move splits "4" off as
        // a third, so t reads "43".
        type(QStringLiteral("n0TextField"), QStringLiteral("12"));
        type(QStringLiteral("tTextField"), QStringLiteral("3"));
        press(QStringLiteral("Left, 4")); // a caret move starts a new edit
        QCOMPARE(field("tTextField")->text(), QStringLiteral("43"));

        // Each undo takes back one edit: "43" goes to "3", then to empty, then n0 becomes empty
        // and takes the focus.
        press(QStringLiteral("Ctrl+Z"));
        QCOMPARE(field("tTextField")->text(), QStringLiteral("3"));
        press(QStringLiteral("Ctrl+Z"));
        QCOMPARE(field("tTextField")->text(), QString());
        press(QStringLiteral("Ctrl+Z"));
        QCOMPARE(field("n0TextField")->text(), QString());
        QCOMPARE(screen().currentTextField(), field("n0TextField"));
        // With nothing left to undo, Ctrl+Z is refused.
        QVERIFY(!screen().handleKey(Qt::Key_Z, QString(), Qt::ControlModifier)); // nothing left

        // Ctrl+Shift+Z and Ctrl+Y both redo. Redo restores n0 "12" with the caret at its end, then
        // t "3" with the focus moved to t.
        press(QStringLiteral("Ctrl+Shift+Z"));
        QCOMPARE(field("n0TextField")->text(), QStringLiteral("12"));
        QCOMPARE(field("n0TextField")->cursorPosition(), 2);
        press(QStringLiteral("Ctrl+Y"));
        QCOMPARE(field("tTextField")->text(), QStringLiteral("3"));
        QCOMPARE(screen().currentTextField(), field("tTextField"));

        press(QStringLiteral("9"));
        // The new edit "9" empties the redo history, so Ctrl+Shift+Z is refused and t stays "39".
        QVERIFY(!screen().handleKey(Qt::Key_Z, QString(), Qt::ControlModifier | Qt::ShiftModifier));
        QCOMPARE(field("tTextField")->text(), QStringLiteral("39"));

        // Clear starts afresh: nothing to undo into the old input.
        screen().clear();
        QVERIFY(!screen().undo());
    }

    // A pasted text is typed as the keypad would type it; what no key types is left out.
    void paste_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("leftOut");

        // Columns: the field's text and selection, the pasted text, the resulting text, and the
        // characters left out.
        QTest::newRow("fraction") << "" << 0 << 0 << "3/4"
                                  << "3/4"
                                  << "";
        QTest::newRow("pi") << "" << 0 << 0 << "2π"
                            << "2π"
                            << "";
        QTest::newRow("p types pi") << "" << 0 << 0 << "2p"
                                    << "2π"
                                    << "";
        // A decimal comma is typed as a point.
        QTest::newRow("decimal comma") << "" << 0 << 0 << "1,5"
                                       << "1.5"
                                       << "";
        QTest::newRow("blanks and line end skipped") << "" << 0 << 0 << " 12 \n"
                                                     << "12"
                                                     << "";
        // Characters no key types are left out, in their order: "1x2€" gives "12", with "x€"
        // dropped.
        QTest::newRow("letters left out") << "" << 0 << 0 << "1x2€"
                                          << "12"
                                          << "x€";
        // When nothing can be typed, the field keeps its text.
        QTest::newRow("nothing usable") << "7" << 1 << 1 << "abc"
                                        << "7"
                                        << "abc";
        QTest::newRow("at the caret") << "14" << 1 << 1 << "23"
                                      << "1234"
                                      << "";
        QTest::newRow("replaces the selection") << "1234" << 1 << 3 << "9"
                                                << "194"
                                                << "";
        // The typographic minus works as the sign key, so it toggles the sign: "5" becomes "-5".
        QTest::newRow("typographic minus is the sign key") << "5" << 1 << 1 << "\u2212"
                                                           << "-5"
                                                           << "";
    }

    void paste() {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        QFETCH(QString, leftOut);

        InputField* f = field(QStringLiteral("n0TextField"));
        f->setText(text);
        QVERIFY(screen().focusField(f));
        f->select(anchor, cursor);
        QGuiApplication::clipboard()->setText(pasted);
        press(QStringLiteral("Ctrl+V"));
        QCOMPARE(f->text(), expected);
        // The dropped characters are checked on KeypadKey::keysForText itself, apart from the
        // field.
        QCOMPARE(KeypadKey::keysForText(pasted).dropped, leftOut);
    }

    // Ctrl+C and Ctrl+X take the selection; without one the clipboard keeps what it had. A paste
    // is one edit for undo.
    void copyCutAndUndoPaste() {
        QClipboard* clipboard = QGuiApplication::clipboard();
        InputField* f = field(QStringLiteral("n0TextField"));
        f->setText(QStringLiteral("1234"));
        QVERIFY(screen().focusField(f));
        clipboard->setText(QStringLiteral("before"));
        press(QStringLiteral("Ctrl+C"));
        // Without a selection, Ctrl+C leaves the clipboard's "before" in place.
        QCOMPARE(clipboard->text(), QStringLiteral("before"));

        f->select(1, 3);
        press(QStringLiteral("Ctrl+C"));
        QCOMPARE(clipboard->text(), QStringLiteral("23"));
        QCOMPARE(f->text(), QStringLiteral("1234"));
        press(QStringLiteral("Ctrl+X"));
        QCOMPARE(f->text(), QStringLiteral("14"));
        // End moves the caret to 2 in "14", and the paste of "23" gives "1423".
        press(QStringLiteral("End, Ctrl+V"));
        QCOMPARE(f->text(), QStringLiteral("1423"));
        // The first undo takes the whole paste back as one edit. The second undoes the cut and
        // restores the selection 1..3.
        press(QStringLiteral("Ctrl+Z"));
        QCOMPARE(f->text(), QStringLiteral("14"));
        press(QStringLiteral("Ctrl+Z"));
        QCOMPARE(f->text(), QStringLiteral("1234"));
        QCOMPARE(f->selectionStart(), 1);
        QCOMPARE(f->selectionEnd(), 3);
    }

    // Typing works at once: the first empty field that can be edited has the focus.
    void firstEmptyFieldFocused() {
        // With n0 filled, the first empty field is nT, which is then focused and editing.
        field("n0TextField")->setText(QStringLiteral("5"));
        screen().focusFirstEmptyField();
        QCOMPARE(screen().currentTextField(), field("nTTextField"));
        QVERIFY(field("nTTextField")->isEditing());

        // After clear, every field is empty again, so n0 takes the focus and the next key goes
        // there.
        screen().clear();
        QCOMPARE(screen().currentTextField(), field("n0TextField"));
        press(QStringLiteral("8"));
        QCOMPARE(field("n0TextField")->text(), QStringLiteral("8"));
    }

    // Tab goes through the fields and answers false past the last one, so that the window's
    // focus chain takes the keyboard on to the buttons.
    void tabLeavesTheFieldsAfterTheLast() {
        // Shown order: n0 and nT come first, then t, then arp last. Tab from t reaches arp.
        QVERIFY(screen().focusField(field("tTextField")));
        QVERIFY(screen().handleKey(Qt::Key_Tab, QStringLiteral("\t")));
        QCOMPARE(screen().currentTextField(), field("arpTextField"));
        // Past the last field Tab is refused, and so is Backtab before the first.
        QVERIFY(!screen().handleKey(Qt::Key_Tab, QStringLiteral("\t")));
        QVERIFY(screen().focusField(field("n0TextField")));
        QVERIFY(!screen().handleKey(Qt::Key_Backtab, QString(), Qt::ShiftModifier));
    }

    void tabSkipsTheGreyedField() {
        field(QStringLiteral("n0TextField"))->setText(QStringLiteral("1"));
        field(QStringLiteral("nTTextField"))->setText(QStringLiteral("2"));
        field(QStringLiteral("arpTextField"))->setText(QStringLiteral("3"));
        // With three fields filled, updateFields disables the fourth (t), and a disabled field
        // can't be focused.
        screen().updateFields();
        QVERIFY(!field(QStringLiteral("tTextField"))->isEnabled());
        QVERIFY(!screen().focusField(field(QStringLiteral("tTextField"))));

        QVERIFY(screen().focusField(field(QStringLiteral("nTTextField"))));
        // Tab from nT skips the disabled t and lands on arp. Backtab goes back to nT, and arp
        // stops editing.
        QVERIFY(screen().handleKey(Qt::Key_Tab, QStringLiteral("\t")));
        QCOMPARE(screen().currentTextField(), field(QStringLiteral("arpTextField")));
        QVERIFY(screen().handleKey(Qt::Key_Backtab, QString(), Qt::ShiftModifier));
        QCOMPARE(screen().currentTextField(), field(QStringLiteral("nTTextField")));
        QVERIFY(!field(QStringLiteral("arpTextField"))->isEditing());
    }

    void updateFields_data() {
        QTest::addColumn<QStringList>("filled");
        QTest::addColumn<QStringList>("disabled");

        // Only exactly three filled fields disable the remaining one. Fewer than three, or all
        // four, leave every field enabled.
        QTest::newRow("none filled") << QStringList{} << QStringList{};
        QTest::newRow("two filled") << QStringList{"n0TextField", "tTextField"} << QStringList{};
        QTest::newRow("growth missing")
            << QStringList{"n0TextField", "nTTextField", "tTextField"} << QStringList{"arpTextField"};
        QTest::newRow("time missing")
            << QStringList{"n0TextField", "nTTextField", "arpTextField"} << QStringList{"tTextField"};
        QTest::newRow("all four filled")
            << QStringList{"n0TextField", "nTTextField", "tTextField", "arpTextField"} << QStringList{};
    }

    void updateFields() {
        QFETCH(QStringList, filled);
        QFETCH(QStringList, disabled);

        for (const QString& id : filled)
            field(id)->setText(QStringLiteral("2"));
        screen().updateFields();
        for (InputField* f : screen().allFields())
            QCOMPARE(f->isEnabled(), !disabled.contains(f->identifier()));
    }

    // Typing through the keypad updates which fields are enabled without calling updateFields:
    // after three fields, arp is greyed.
    void deletingADigitEnablesAllFields() {
        type(QStringLiteral("n0TextField"), QStringLiteral("100"));
        type(QStringLiteral("nTTextField"), QStringLiteral("800"));
        type(QStringLiteral("tTextField"), QStringLiteral("3"));
        QVERIFY(!field(QStringLiteral("arpTextField"))->isEnabled());

        // The focus is still on t after typing, so this backspace empties it. With two fields
        // filled, every field is enabled again.
        screen().deleteBackward();
        for (InputField* f : screen().allFields())
            QVERIFY2(f->isEnabled(), qPrintable(f->identifier()));
    }

    // Sorted by character code: 'a' < 'n' < 't', and within the n fields '0' (0x30) comes before
    // 'T' (0x54).
    void identifiersSortedByCharacterCode() {
        QCOMPARE(CalculationRunner::identifiersInRequestOrder(screen().allFields()),
                 QStringList({"arpTextField", "n0TextField", "nTTextField", "tTextField"}));
    }

    void successfulCalculation() {
        // Mode 2 is the percentage mode (see modePicturesAndPlaceholders_data), which the summary
        // shows as a = 1 + 20/100.
        screen().setMode(2);
        type(QStringLiteral("arpTextField"), QStringLiteral("20"));
        type(QStringLiteral("n0TextField"), QStringLiteral("1000"));
        type(QStringLiteral("tTextField"), QStringLiteral("5"));
        // An older record is added first, so the new one must land on top.
        history().addCalculation(Calculation{QStringLiteral("older"), {}, {}, {}}, true);

        screen().calculate();

        QCOMPARE(history().count(), 2);
        const Calculation record = history().calculations().first();
        QCOMPARE(record._latexString,
                 QStringLiteral("N\\left(t\\right) = 1000 \\cdot a^{5} \\quad  a = 1 + \\frac{20}{100}"));
        // The empty nT field is stored as an empty string, not left out.
        QCOMPARE(
            record.inputParameters,
            (QMap<QString, QString>{
                {"arpTextField", "20"}, {"n0TextField", "1000"}, {"nTTextField", ""}, {"tTextField", "5"}}));
        QCOMPARE(record.setupParameter.value("inputCalculationSelection").toInt(), 2);
        QCOMPARE(record.setupParameter.value("appKey").toString(), QStringLiteral("EGD"));
        // The stored record holds no steps, while the solution page shows them.
        QVERIFY(record.solutionSteps.isEmpty());

        QVERIFY(solution().solutionSteps().size() > 1);
        const auto firstSteps = solution().solutionSteps();
        QCOMPARE(solution().chartSteps().size(), size_t(1));
        QCOMPARE(solution().manualImageName(), QStringLiteral("egd_info"));
        // On success the container switches to its second tab; a failed calculation stays on tab
        // 0.
        QCOMPARE(m_stack->tabs->selectedIndex(), 1);

        QVERIFY(!isCalculating());
        for (InputField* f : screen().allFields())
            QCOMPARE(f->fieldState(), InputField::Normal);

        // The same input again: one record, moved back to the top.
        history().addCalculation(Calculation{QStringLiteral("newer"), {}, {}, {}}, true);
        // The same input again does not add a record. The count is 3 (older, newer, and this one),
        // with this one moved back above "newer".
        screen().calculate();
        QCOMPARE(history().count(), 3);
        QCOMPARE(history().calculations().first()._latexString, record._latexString);
        QCOMPARE(history().calculations().at(1)._latexString, QStringLiteral("newer"));
        // Each calculation shows its own steps, nothing left over from the one before.
        QVERIFY(solution().solutionSteps() == firstSteps);
    }

    void failingCalculation_data() {
        // The texts follow identifiersInRequestOrder: arp, n0, nT, t.
        QTest::addColumn<QStringList>("texts"); // arp, n0, nT, t
        QTest::addColumn<QString>("errorCode");
        QTest::addColumn<int>("state");

        // Only two fields filled: the message names too few values, and the empty fields are
        // marked Missing.
        QTest::newRow("two fields") << QStringList{"", "100", "", "3"} << "notEnoughInputValues"
                                    << int(InputField::Missing);
        // "2.." can't be read, so the field is marked Wrong.
        QTest::newRow("unreadable growth")
            << QStringList{"2..", "100", "", "3"} << "inputParameterError" << int(InputField::Wrong);
    }

    void failingCalculation() {
        QFETCH(QStringList, texts);
        QFETCH(QString, errorCode);
        QFETCH(int, state);

        // Only the not-enough message is translated. Every other key comes back as itself, so the
        // other message starts with its error code.
        AppTextCatalogue::setTextLookup([](const std::string& key, const std::string&) {
            return key == "notEnoughInputValues" ? std::string("Fill in three of the four fields.") : key;
        });
        const QStringList ids = CalculationRunner::identifiersInRequestOrder(screen().allFields());
        for (int i = 0; i < 4; ++i)
            field(ids[i])->setText(texts[i]);
        QSignalSpy shown(&m_stack->errors, &FieldErrorMarker::messageShown);

        screen().calculate();

        QCOMPARE(history().count(), 0);
        QCOMPARE(m_stack->tabs->selectedIndex(), 0);
        QVERIFY(!isCalculating());
        QCOMPARE(shown.count(), 1);
        // For the untranslated code, only the start is checked, since pieces may follow the code.
        if (errorCode == "notEnoughInputValues")
            QCOMPARE(shown.first().first().toString(), QStringLiteral("Fill in three of the four fields."));
        else
            QVERIFY(shown.first().first().toString().startsWith(errorCode));
        bool anyMarked = false;
        for (int i = 0; i < 4; ++i) {
            InputField* f = field(ids[i]);
            QCOMPARE(f->text(), texts[i]); // texts are kept
            if (f->fieldState() != InputField::Normal) {
                QCOMPARE(int(f->fieldState()), state);
                anyMarked = true;
            }
        }
        QVERIFY(anyMarked);
        // Both empty fields, arp and nT, are marked Missing.
        if (errorCode == "notEnoughInputValues") {
            QCOMPARE(field("arpTextField")->fieldState(), InputField::Missing);
            QCOMPARE(field("nTTextField")->fieldState(), InputField::Missing);
        }

        // The next calculation starts from normal colours.
        field("arpTextField")->setText("2");
        // With arp "2", n0 100 and t 3, three fields are filled, so this calculation succeeds and
        // every mark is cleared.
        field("nTTextField")->setText("");
        screen().calculate();
        for (InputField* f : screen().allFields())
            QCOMPARE(f->fieldState(), InputField::Normal);
    }

    // A field's mark goes as soon as its text changes; the other marks stay until the next
    // calculation.
    void markGoesWhenItsTextChanges_data() {
        // Columns: the four texts in request order, the field edited after the failed calculation,
        // the key typed, and the field still expected to be Missing.
        QTest::addColumn<QStringList>("texts"); // arp, n0, nT, t
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("key"); // "" deletes backward
        QTest::addColumn<QString>("stillMarked");

        QTest::newRow("missing field typed into") << QStringList{"", "100", "", "3"} << "arpTextField"
                                                  << "2"
                                                  << "nTTextField";
        // Backspace turns "2.." into "2.". The text changed, so the Wrong mark goes even though
        // the text is still unreadable.
        QTest::newRow("wrong field shortened") << QStringList{"2..", "100", "", "3"} << "arpTextField"
                                               << ""
                                               << "";
        QTest::newRow("wrong field typed into") << QStringList{"2..", "100", "", "3"} << "arpTextField"
                                                << "5"
                                                << "";
    }

    void markGoesWhenItsTextChanges() {
        QFETCH(QStringList, texts);
        QFETCH(QString, edited);
        QFETCH(QString, key);
        QFETCH(QString, stillMarked);

        const QStringList ids = CalculationRunner::identifiersInRequestOrder(screen().allFields());
        for (int i = 0; i < 4; ++i)
            field(ids[i])->setText(texts[i]);
        screen().calculate();
        // The edited field must be marked before the edit, or the check below would prove nothing.
        QVERIFY(field(edited)->fieldState() != InputField::Normal);

        QVERIFY(screen().focusField(field(edited)));
        if (key.isEmpty())
            screen().deleteBackward();
        else
            screen().insertKey(key);

        QCOMPARE(field(edited)->fieldState(), InputField::Normal);
        if (!stillMarked.isEmpty())
            QCOMPARE(field(stillMarked)->fieldState(), InputField::Missing);
    }

    void errorMessageArguments_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");

        // The § sign separates a message into pieces: the first is the key and the rest are
        // arguments for %0, %1 in order.
        const QString s(QChar(0x00A7));
        QTest::newRow("key only") << "K"
                                  << "value %0 and %1";
        QTest::newRow("one argument") << "K" + s + "x"
                                      << "value x and %1";
        QTest::newRow("two arguments") << "K" + s + "x" + s + "y"
                                       << "value x and y";
        // A leading separator and doubled separators make empty pieces, which are dropped, leaving
        // key K and argument x.
        QTest::newRow("empty pieces dropped") << s + "K" + s + s + "x"
                                              << "value x and %1";
        // Three arguments for two placeholders: none are filled in, and the text stays as looked
        // up.
        QTest::newRow("too many arguments") << "K" + s + "x" + s + "y" + s + "z"
                                            << "value %0 and %1";
        // An unknown key comes back from the lookup as itself, and its arguments are not shown.
        QTest::newRow("unknown key shows the key") << "Other" + s + "x"
                                                   << "Other";
        // Only separators leave no key, so no message is shown at all.
        QTest::newRow("nothing") << s + s << "";
    }

    void errorMessageArguments() {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        AppTextCatalogue::setTextLookup([](const std::string& key, const std::string&) {
            return key == "K" ? std::string("value %0 and %1") : key;
        });
        QSignalSpy shown(&m_stack->errors, &FieldErrorMarker::messageShown);
        m_stack->errors.showErrorMessage(message);
        // messageShown is emitted once, or not at all when the expected text is empty.
        QCOMPARE(shown.count(), expected.isEmpty() ? 0 : 1);
        if (!expected.isEmpty())
            QCOMPARE(shown.first().first().toString(), expected);
    }

    void clearAfterCalculation() {
        // With arp, n0 and nT filled, t is the one computed.
        type(QStringLiteral("arpTextField"), QStringLiteral("2"));
        type(QStringLiteral("n0TextField"), QStringLiteral("100"));
        type(QStringLiteral("nTTextField"), QStringLiteral("800"));
        screen().calculate();
        QVERIFY(solution().hasSolution());
        // The unfinished input and a selected record are both stored, so clear has to remove both
        // from memory and from the store.
        screen().storeCurrentInput();
        history().setCurrentSelectedCalculation(history().calculations().first());

        screen().clear();

        for (InputField* f : screen().allFields()) {
            QVERIFY(f->text().isEmpty());
            QVERIFY(f->isEnabled());
        }
        QVERIFY(!solution().hasSolution());
        QVERIFY(!history().currentCalculation());
        QVERIFY(!history().currentSelectedCalculation());
        QVERIFY(!m_stack->store->contains(CalculationHistory::currentCalculationKey));
        QVERIFY(!m_stack->store->contains(CalculationHistory::currentSelectedCalculationKey));
        QCOMPARE(m_stack->tabs->selectedIndex(), 0);
        // Clear leaves the history list alone: the one record from above remains.
        QCOMPARE(history().count(), 1); // the history itself stays
    }

    // The first calculate fails and marks the empty fields. Clear while calculating then only
    // resets the colours and keeps the text "5".
    void clearWhileCalculatingOnlyResetsColours() {
        field("n0TextField")->setText("5");
        screen().calculate(); // marks the empty fields
        setCalculating(true);
        screen().clear();
        setCalculating(false);
        QCOMPARE(field("n0TextField")->text(), QStringLiteral("5"));
        for (InputField* f : screen().allFields())
            QCOMPARE(f->fieldState(), InputField::Normal);
    }

    void unfinishedInputSurvivesRestart() {
        type(QStringLiteral("n0TextField"), QStringLiteral("2"));
        // Leaving the screen stores the unfinished input. Only fields with text are saved, so the
        // map holds n0 alone.
        screen().setActive(false);
        QCOMPARE(history().currentCalculation()->inputParameters,
                 (QMap<QString, QString>{{"n0TextField", "2"}}));

        restart();

        QCOMPARE(field("n0TextField")->text(), QStringLiteral("2"));
        QVERIFY(field("tTextField")->text().isEmpty());
        // The unfinished input is not consumed by the restart; it stays until cleared.
        QVERIFY(history().currentCalculation()); // stays until cleared
    }

    // The unfinished input keeps its growth mode: a rate typed as 3/4 must not come back as a
    // factor after a restart.
    void unfinishedInputKeepsItsMode() {
        // Mode 1 is the rate mode, whose arp placeholder is "r".
        screen().setMode(1);
        type(QStringLiteral("arpTextField"), QStringLiteral("3/4"));
        screen().setActive(false);
        QCOMPARE(history().currentCalculation()->setupParameter.value("inputCalculationSelection").toInt(),
                 1);

        restart();

        QCOMPARE(screen().selectedMode(), 1);
        QCOMPARE(field("arpTextField")->placeholder(), QStringLiteral("r"));
        QCOMPARE(field("arpTextField")->text(), QStringLiteral("3/4"));
    }

    // An input stored before the mode was kept with it comes back in the first mode, as it did.
    void unfinishedInputWithoutModeRestoresAsBefore() {
        // A stored input with no setupParameter restores in mode 0.
        history().setCurrentCalculation(Calculation{QString(), {{"arpTextField", "3/4"}}, {}, {}});

        restart();

        QCOMPARE(screen().selectedMode(), 0);
        QCOMPARE(field("arpTextField")->text(), QStringLiteral("3/4"));
    }

    void reopenedHistoryEntryRestoresModeAndTexts() {
        Calculation picked;
        picked._latexString = QStringLiteral("x");
        picked.inputParameters = {{"arpTextField", "0.2"}, {"n0TextField", "50"}, {"tTextField", "4"}};
        picked.setupParameter = {{"inputCalculationSelection", 1}, {"appKey", "EGD"}};
        // Both an unfinished input and a selected record are stored; after the restart the
        // selected one fills the fields.
        history().setCurrentCalculation(Calculation{QString(), {{"nTTextField", "9"}}, {}, {}});
        history().setCurrentSelectedCalculation(picked);

        restart();

        QCOMPARE(screen().selectedMode(), 1);
        QCOMPARE(screen().modeImageName(), QStringLiteral("egd_ui_b"));
        QCOMPARE(field("arpTextField")->placeholder(), QStringLiteral("r"));
        QCOMPARE(field("arpTextField")->text(), QStringLiteral("0.2"));
        QCOMPARE(field("n0TextField")->text(), QStringLiteral("50"));
        QCOMPARE(field("tTextField")->text(), QStringLiteral("4"));
        QVERIFY(field("nTTextField")->text().isEmpty());
        // nT stays empty and disabled because the other three fields are filled.
        QVERIFY(!field("nTTextField")->isEnabled());
        QVERIFY(!history().currentSelectedCalculation());
        QVERIFY(!m_stack->store->contains(CalculationHistory::currentSelectedCalculationKey));
        // The picked input is the unfinished input now, not what was stored before.
        QVERIFY(history().currentCalculation());
        QCOMPARE(history().currentCalculation()->inputParameters, picked.inputParameters);
    }

    // A stored mode that names none (a damaged file) leaves the default: a segment stays
    // selected and Calculate stores a record with its summary.
    void storedModeNamingNoModeKeepsTheDefault_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("mode");

        // Rows: the stored mode and the mode expected after the restart. A stored 2 is kept, while
        // 7, 3 and -1 fall back to 0.
        QTest::newRow("percentage") << 2 << 2;
        QTest::newRow("7") << 7 << 0;
        QTest::newRow("3") << 3 << 0;
        QTest::newRow("-1") << -1 << 0;
    }

    void storedModeNamingNoModeKeepsTheDefault() {
        QFETCH(int, stored);
        QFETCH(int, mode);
        Calculation input;
        input.inputParameters = {{"arpTextField", "2"}, {"n0TextField", "100"}, {"tTextField", "3"}};
        input.setupParameter = {{"inputCalculationSelection", stored}};
        history().setCurrentCalculation(input);

        restart();

        QCOMPARE(screen().selectedMode(), mode);
        // Whatever was stored, a mode picture is shown, and Calculate stores a record carrying a
        // summary and the mode in use.
        QVERIFY(!screen().modeImageName().isEmpty());
        screen().calculate();
        QCOMPARE(history().count(), 1);
        QVERIFY(!history().calculations().first()._latexString.isEmpty());
        QCOMPARE(history().calculations().first().setupParameter.value("inputCalculationSelection").toInt(),
                 mode);
    }

    void analyticsEvents() {
        // The analytics log is shared, so it is removed first and only this test's events are
        // counted.
        QFile log(Analytics::shared().log().filePath());
        log.remove();
        field("n0TextField")->setText("100");
        // With n0 alone filled, this calculate fails and logs an error event. The next, with three
        // fields, succeeds.
        screen().calculate();
        field("arpTextField")->setText("2");
        field("tTextField")->setText("3");
        screen().calculate();
        screen().clear();

        QVERIFY(log.open(QIODevice::ReadOnly));
        QList<QJsonObject> events;
        // One JSON object per line; empty lines, such as after the last newline, are skipped.
        for (const QByteArray& line : log.readAll().split('\n')) {
            if (!line.isEmpty())
                events.append(QJsonDocument::fromJson(line).object());
        }
        QCOMPARE(events.size(), 3);
        QCOMPARE(events[0]["event"].toString(), QStringLiteral("tarn_got_error"));
        QCOMPARE(events[0]["parameters"].toObject()["error_case"].toString(),
                 QStringLiteral("notEnoughInputValues"));
        QCOMPARE(events[1]["event"].toString(), QStringLiteral("tarn_calculate"));
        const QJsonObject calculated = events[1]["parameters"].toObject();
        QVERIFY(calculated["solutionStepsCount"].toInt() > 1);
        // The reported step count must match the length of the steps array.
        QCOMPARE(calculated["solutionSteps"].toArray().size(), calculated["solutionStepsCount"].toInt());
        QCOMPARE(calculated["solutionSteps"].toArray()[0].toObject()["latexString"].toString(),
                 QStringLiteral("N(t) = 100 \\cdot 2^{3}"));
        QCOMPARE(events[2]["event"].toString(), QStringLiteral("tapped_clear"));
        // The clear event carries no parameters key at all.
        QVERIFY(!events[2].contains("parameters"));
    }

    void modePicturesAndPlaceholders_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("placeholder");
        // Rows: mode number, mode picture name, and arp placeholder.
        QTest::newRow("factor") << 0 << "egd_ui_a"
                                << "a";
        QTest::newRow("rate") << 1 << "egd_ui_b"
                              << "r";
        QTest::newRow("percentage") << 2 << "egd_ui_c"
                                    << "p";
    }

    void modePicturesAndPlaceholders() {
        QFETCH(int, mode);
        QFETCH(QString, image);
        QFETCH(QString, placeholder);
        screen().setMode(mode);
        QCOMPARE(screen().modeImageName(), image);
        QCOMPARE(field("arpTextField")->placeholder(), placeholder);
    }
};

// All test setup is done by runScreenTest; this test asks for no resources.
int main(int argc, char* argv[]) {
    return egd::testing::runScreenTest<CalculateControllerTest>(argc, argv, nullptr, nullptr,
                                                                egd::testing::Resources::None);
}
#include "CalculateControllerTest.moc"
