/*
 * Drives the calculate page. It has four InputFields edited through a FieldEditor, a
 * FieldAvailability that enables fields by how many are filled, and a CalculationRunner that
 * solves and records results. On construction the input is restored from the history, and a
 * calculation picked from the history takes precedence over the unfinished one. The input is
 * stored back when the page becomes inactive, its container closes or the app quits, and only when
 * it differs from the history's copy. Calculate hands a solution to the solution page and switches
 * tabs; Clear empties the fields, the history state and the solution, then refocuses.
 */
#include "CalculateController.h"

#include "Analytics.h"
#include "AnalyticsEvents.h"
#include "CalculationHistory.h"
#include "CalculationInProgress.h"
#include "CalculationRunner.h"
#include "EditingKey.h"
#include "FieldAvailability.h"
#include "FieldEditor.h"
#include "FieldErrorMarker.h"
#include "KeypadKey.h"
#include "NotificationCenter.h"
#include "NotificationNames.h"
#include "OverlayController.h"
#include "PageContainer.h"
#include "RatingPrompt.h"
#include "ScreenStack.h"
#include "SolutionController.h"
#include "UiText.h"
#include "solver/GrowthMode.h"

#include <QCoreApplication>

namespace egd {

namespace {

// One row per growth mode, indexed by the mode number: the image the page shows and the
// placeholder of the growth field.
struct ModeRow {
    const char* imageName;
    const char* placeholder;
};
// Indexed by mode 0 to 2. Readers check that range first, because a mode set from QML can fall
// outside it.
const ModeRow modeRows[] = {{"egd_ui_a", "a"}, {"egd_ui_b", "r"}, {"egd_ui_c", "p"}};

// Names the trailing toolbar button this page sets, so a trigger from it can be told apart from
// the solution page's button.
const QString clearButtonIdentifier = QStringLiteral("toolbarRemoveButton");
// The mode of a record: of a calculation in the history and, since it decides what a typed
// growth value means, of the unfinished input too.
const QString modeKey = QStringLiteral("inputCalculationSelection");
const QString manualImageName = QStringLiteral("egd_info");

} // namespace

// Delegates with null tabs and toolbar, which is why every use of m_tabs and m_toolbar below is
// guarded.
CalculateController::CalculateController(const Collaborators& collaborators, QObject* parent)
    : CalculateController(nullptr, nullptr, collaborators, parent) {}

CalculateController::CalculateController(PageContainer* tabs, ScreenStack* toolbar,
                                         const Collaborators& collaborators, QObject* parent)
    : QObject(parent), m_tabs(tabs), m_toolbar(toolbar), m_history(collaborators.calculationHistory),
      m_errors(collaborators.errorMarker), m_availability(collaborators.availability) {
    // Missing collaborators are filled in: the shared history, and a marker and availability
    // parented to this object so they are deleted with it. Injected ones are not reparented.
    if (!m_history)
        m_history = &CalculationHistory::shared();
    if (!m_errors)
        m_errors = new FieldErrorMarker(this);
    if (!m_availability)
        m_availability = new FieldAvailability(this);
    // Made only after the defaults above are in place, since the runner is built from references
    // to the history and the marker.
    m_runner = std::make_unique<CalculationRunner>(*m_history, *m_errors);

    // The fields in the order the page shows them: N0, N(t), t, then the growth.
    m_n0 = new InputField(QStringLiteral("n0TextField"), this);
    m_nT = new InputField(QStringLiteral("nTTextField"), this);
    m_t = new InputField(QStringLiteral("tTextField"), this);
    m_arp = new InputField(QStringLiteral("arpTextField"), this);
    m_n0->setPlaceholder(QStringLiteral("N₀"));
    m_nT->setPlaceholder(QStringLiteral("N(t)"));
    m_t->setPlaceholder(QStringLiteral("t"));
    // Starts with mode 0's placeholder, matching the initial m_selectedMode; setMode changes it
    // later.
    m_arp->setPlaceholder(QString::fromLatin1(modeRows[0].placeholder));
    // The editor and the availability rules receive the fields in this order.
    m_allFields = {m_n0, m_nT, m_t, m_arp};

    m_editor = new FieldEditor(m_allFields, this);
    connect(m_editor, &FieldEditor::currentFieldChanged, this, &CalculateController::currentTextFieldChanged);
    // Every edit re-evaluates which fields are enabled.
    connect(m_editor, &FieldEditor::edited, this, &CalculateController::updateFields);
    // The availability rules get the fields and the count of 3 that must be filled.
    m_availability->setFields(m_allFields, requiredAmountOfTextFields);

    m_fillInText = localizedText(QStringLiteral("Fill in your given numbers:"),
                                 QStringLiteral("Fill in your given numbers:"));
    m_tabTitle =
        localizedText(QStringLiteral("Input"), QStringLiteral("Pagebar title for main calculate view"));
    m_clearTitle = localizedText(QStringLiteral("Clear"), QStringLiteral("Clear"));
    m_toolbarTitle =
        localizedText(QStringLiteral("Calculate Title"), QStringLiteral("Toolbar title for calculate view"));
    // Only a page inside a container names its tab and listens for the container closing.
    if (m_tabs) {
        m_tabs->setTabTitleAt(PageContainer::CalculatePage, m_tabTitle, true);
        // The stack is replaced: the input must be stored before the next page restores it.
        connect(m_tabs, &PageContainer::closing, this, &CalculateController::storeCurrentInput);
    }
    if (m_toolbar)
        connect(m_toolbar, &ScreenStack::trailingButtonTriggered, this,
                &CalculateController::toolbarButtonTriggered);
    // Runs after the fields and editor exist, since restoring writes into the fields and may store
    // the input back.
    restoreInput();

    // A desktop user closes the window without leaving the screen; keep the input all the same.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &CalculateController::storeCurrentInput);
}

CalculateController::~CalculateController() = default;

InputField* CalculateController::currentTextField() const {
    return m_editor->currentField();
}

QString CalculateController::modeImageName() const {
    // A mode outside the three rows gives an empty image name instead of reading past the table.
    if (m_selectedMode < 0 || m_selectedMode > 2)
        return {};
    return QString::fromLatin1(modeRows[m_selectedMode].imageName);
}

QVariantList CalculateController::keypadKeys() const {
    return KeypadKey::model();
}

bool CalculateController::calculating() const {
    return isCalculating();
}

// A calculation picked from the history is consumed by resetting it to none, so it loads only
// once. Without a pick, the unfinished input is reloaded instead.
void CalculateController::restoreInput() {
    std::optional<Calculation> source = m_history->currentSelectedCalculation();
    const bool picked = source.has_value();
    if (picked) {
        applyStoredMode(*source);
        m_history->setCurrentSelectedCalculation(std::nullopt);
    } else {
        source = m_history->currentCalculation();
        // An input stored without its mode (by an older version) is read in the first mode.
        if (source)
            applyStoredMode(*source);
    }
    // Error states are reset even when nothing is stored, so a new page starts without marks.
    for (InputField* field : m_allFields)
        field->setFieldState(InputField::Normal);
    if (!source)
        return;
    // Every field is written, so a field missing from the record becomes empty rather than keeping
    // old text.
    for (InputField* field : m_allFields) {
        const auto it = source->inputParameters.constFind(field->identifier());
        field->setText(it == source->inputParameters.constEnd() ? QString() : it.value());
    }
    // The page this one replaces stored its own input on closing; from now on the picked
    // calculation is the unfinished input (also for the next start after a crash).
    if (picked)
        storeCurrentInput();
}

// The mode is taken only when it converts to an int that growthModeFromNumber accepts. For
// example, a stored 1 selects mode 1, while a missing key or the text "x" keeps the current mode.
void CalculateController::applyStoredMode(const Calculation& record) {
    const auto mode = record.setupParameter.value(modeKey);
    bool isInt = false;
    const int index = mode.toInt(&isInt);
    // A mode that names none (a damaged or foreign file) leaves the default.
    if (mode.isValid() && isInt && growthModeFromNumber(index))
        setMode(index);
}

// Writes of the same value are ignored, so rebinding active from QML does not store the input
// again or rerun the rating countdown.
void CalculateController::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
    if (active) {
        // On becoming active the page takes the toolbar back, since another page may have changed
        // it, refreshes field availability and counts down the rating prompt.
        prepareToolbar();
        updateFields();
        RatingPrompt::shared().countDownAndPresent(this);
    } else {
        storeCurrentInput();
    }
}

void CalculateController::prepareToolbar() {
    if (!m_toolbar)
        return;
    m_toolbar->setTitle(m_toolbarTitle);
    m_toolbar->setTrailingButton(m_clearTitle, clearButtonIdentifier);
}

// Connected only when a toolbar exists, so m_toolbar is non-null here.
void CalculateController::toolbarButtonTriggered() {
    // The solution page puts its own button there while it is shown.
    if (m_toolbar->trailingButtonIdentifier() == clearButtonIdentifier)
        clear();
}

void CalculateController::insertKey(const QString& title) {
    m_editor->insertKey(title);
}

void CalculateController::deleteBackward() {
    m_editor->deleteBackward();
}

bool CalculateController::focusField(InputField* field, int caret) {
    return m_editor->focusField(field, caret);
}

void CalculateController::showManual() {
    OverlayController::shared().showManual(manualImageName);
}

void CalculateController::focusFirstEmptyField() {
    m_editor->focusFirstEmptyField();
    emit fieldFocusRequested();
}

bool CalculateController::undo() {
    return m_editor->undo();
}

bool CalculateController::redo() {
    return m_editor->redo();
}

// The order matters. Editing keys are tried first with their modifiers, then any other key held
// with Control, Alt or Meta is refused. After that come Backspace, Return or Enter, and Tab, and
// last plain text that matches a keypad key.
bool CalculateController::handleKey(int key, const QString& text, int modifiers) {
    const auto mods = Qt::KeyboardModifiers(modifiers);
    if (const std::optional<EditingKey> editingKey = EditingKey::forKey(key, mods))
        return m_editor->apply(*editingKey);
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key) {
    case Qt::Key_Backspace:
        m_editor->deleteBackward();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        calculate();
        return true;
    case Qt::Key_Tab:
        // Shift+Tab can arrive as Key_Tab with Shift held or as Key_Backtab; both move back one
        // field.
        return m_editor->moveFocus(mods & Qt::ShiftModifier ? -1 : 1, false);
    case Qt::Key_Backtab:
        return m_editor->moveFocus(-1, false);
    default:
        break;
    }
    // Text such as "5" is inserted under its keypad title. Text with no keypad key goes unused,
    // and false is returned.
    if (const KeypadKey* keypadKey = KeypadKey::forKeyText(text)) {
        m_editor->insertKey(keypadKey->title);
        return true;
    }
    return false;
}

// The index is stored and signalled even when out of range, but the placeholder changes only for 0
// to 2. Availability is refreshed either way.
void CalculateController::setMode(int index) {
    if (m_selectedMode != index) {
        m_selectedMode = index;
        emit selectedModeChanged();
    }
    if (index >= 0 && index <= 2)
        m_arp->setPlaceholder(QString::fromLatin1(modeRows[index].placeholder));
    updateFields();
}

void CalculateController::updateFields() {
    m_availability->update();
}

// The flag itself is process-wide in CalculationInProgress; this wrapper adds the change signal
// and skips writes that change nothing.
void CalculateController::setCalculating(bool calculating) {
    if (isCalculating() == calculating)
        return;
    egd::setCalculating(calculating);
    emit calculatingChanged();
}

// Runs synchronously, with the flag set and cleared around run() to block re-entry. A success with
// no steps, or a page without tabs, shows nothing, although the runner has already recorded the
// result in the history.
void CalculateController::calculate() {
    if (isCalculating())
        return;
    setCalculating(true);
    const std::optional<CalculationRunner::Solution> solution = m_runner->run(m_allFields, m_selectedMode);
    if (solution && m_tabs && !solution->steps.empty()) {
        // The steps are handed over before the tab switch, so the solution page already has its
        // content when it is selected.
        SolutionController* page = m_tabs->solutionController();
        page->setSolutionSteps(solution->steps);
        page->setChartSteps(solution->chartSteps);
        page->setSolvedQuantity(solution->solved);
        page->setManualImageName(manualImageName);
        emit solutionShown();
        m_tabs->select(PageContainer::SolutionPage);
    }
    setCalculating(false);
}

// The clear event is logged and the error marks are removed even while a calculation runs;
// everything after the guard is skipped in that case.
void CalculateController::clear() {
    logEvent(QString::fromLatin1(AnalyticsEvent::tappedClear), {});
    FieldErrorMarker::clearMarks(m_allFields);
    if (isCalculating())
        return;

    if (m_tabs)
        m_tabs->solutionController()->clearSolution();
    else
        NotificationCenter::shared().post(QString::fromLatin1(NotificationName::clearCurrentCalculation));

    // Each field gets an empty non-null string; updateFields then recomputes availability for the
    // empty input.
    for (InputField* field : m_allFields)
        field->setText(QString(QLatin1String("")));
    updateFields();
    // Both the unfinished and the picked calculation are reset, so the next page restores nothing.
    m_history->setCurrentCalculation(std::nullopt);
    m_history->setCurrentSelectedCalculation(std::nullopt);
    if (m_tabs)
        m_tabs->select(PageContainer::CalculatePage);
    // The edit history is cleared so that undo cannot bring back the cleared text.
    m_editor->clearEditHistory();
    focusFirstEmptyField();
}

// Only non-empty fields with an identifier are stored, plus the mode. For example, N₀ holding
// "100" in mode 2 gives one input parameter and a mode of 2.
void CalculateController::storeCurrentInput() {
    Calculation record;
    for (InputField* field : m_allFields) {
        if (!field->text().isEmpty() && !field->identifier().isEmpty())
            record.inputParameters.insert(field->identifier(), field->text());
    }
    record.setupParameter.insert(modeKey, m_selectedMode);
    // Every tab switch lands here; an unchanged input needs no synchronous write to disk.
    if (m_history->currentCalculation() == record)
        return;
    m_history->setCurrentCalculation(record);
}

} // namespace egd
