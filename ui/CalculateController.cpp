/*
 * Drives the input page of a growth calculation. It has four input fields, three growth modes
 * chosen by index, editing through keypad taps or the hardware keyboard, solving through solve(),
 * and handing the steps to the solution page at index 1 of its tab container. The lifecycle calls
 * run in a fixed order: viewDidLoad collects the fields, registers them with the error and
 * text-field managers and restores the stored input; viewWillAppear sets the toolbar;
 * viewWillDisappear stores the input again. The process-wide calculating flag blocks editing,
 * clearing and a second calculation while a calculation runs.
 */
#include "CalculateController.h"

#include "Analytics.h"
#include "PageContainer.h"
#include "ScreenStack.h"
#include "CalculationHistory.h"
#include "ErrorManager.h"
#include "InputField.h"
#include "KeypadKey.h"
#include "NotificationCenter.h"
#include "NotificationNames.h"
#include "SolutionController.h"
#include "TextFieldManager.h"
#include "UiText.h"
#include "OverlayController.h"
#include "isCalculating.h"
#include "AppTextCatalogue.h"
#include "output/LatexWriter.h"
#include "solver/Solve.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>

namespace egd {

namespace {

// There is one row per growth mode, indexed by the selected mode 0..2. Each row holds the picture
// name for the mode and the placeholder of the growth field.
struct ModeRow {
    const char* imageName;
    const char* placeholder;
};
const ModeRow modeRows[] = {{"egd_ui_a", "a"}, {"egd_ui_b", "r"}, {"egd_ui_c", "p"}};

QString toQString(const std::string& text) { return QString::fromStdString(text); }

// This is the identifier of the trailing button this page puts in the toolbar.
// toolbarButtonTriggered compares against it to tell this button from one set by another page.
const QString clearButtonIdentifier = QStringLiteral("toolbarRemoveButton");

// Turns the solution steps into title/latexString maps for the analytics event, keeping their
// order.
QVariantList stepMaps(const std::vector<SolutionStep>& steps)
{
    QVariantList list;
    list.reserve(qsizetype(steps.size()));
    for (const SolutionStep& step : steps) {
        list.append(QVariantMap{{QStringLiteral("title"), toQString(step.title)},
                                {QStringLiteral("latexString"), toQString(step.latexString)}});
    }
    return list;
}

} // namespace

// All collaborators are null here, so each one falls back to its shared instance.
CalculateController::CalculateController(QObject* parent)
    : CalculateController(Collaborators{}, parent)
{
}

CalculateController::CalculateController(const Collaborators& collaborators, QObject* parent)
    : QObject(parent), m_with(collaborators)
{
    // Any collaborator left null is replaced by its shared instance, so a caller may supply only
    // some of them.
    if (!m_with.calculationHistory)
        m_with.calculationHistory = &CalculationHistory::shared();
    if (!m_with.errorManager)
        m_with.errorManager = &ErrorManager::shared();
    if (!m_with.textFieldManager)
        m_with.textFieldManager = &TextFieldManager::shared();

    // The fields in the order the page shows them: N0, N(t), t, then the growth.
    m_n0 = new InputField(QStringLiteral("n0TextField"), this);
    m_nT = new InputField(QStringLiteral("nTTextField"), this);
    m_t = new InputField(QStringLiteral("tTextField"), this);
    m_arp = new InputField(QStringLiteral("arpTextField"), this);
    m_n0->setPlaceholder(QStringLiteral("N₀"));
    m_nT->setPlaceholder(QStringLiteral("N(t)"));
    m_t->setPlaceholder(QStringLiteral("t"));
    // The growth field starts with the placeholder of mode 0; applyMode replaces it.
    m_arp->setPlaceholder(QString::fromLatin1(modeRows[0].placeholder));
}

CalculateController::~CalculateController() = default;

QString CalculateController::modeImageName() const
{
    // A mode outside 0..2, for example a stored 5, yields an empty name.
    if (m_selectedMode < 0 || m_selectedMode > 2)
        return {};
    return QString::fromLatin1(modeRows[m_selectedMode].imageName);
}

QVariantList CalculateController::keypadKeys() const { return KeypadKey::model(); }

bool CalculateController::calculating() const { return isCalculating(); }

PageContainer* CalculateController::tabContainer() const
{
    // This is non-null only while a PageContainer is the parent; otherwise tab titles, solution
    // display and tab selection are skipped.
    return qobject_cast<PageContainer*>(parent());
}

ScreenStack* CalculateController::toolbarController() const
{
    PageContainer* tabs = tabContainer();
    // The toolbar is expected to be the container's parent. Any other parent yields null.
    return tabs ? qobject_cast<ScreenStack*>(tabs->parent()) : nullptr;
}

void CalculateController::prepareToolbar()
{
    ScreenStack* toolbar = toolbarController();
    if (!toolbar)
        return;
    toolbar->setTitle(m_toolbarTitle);
    toolbar->setTrailingButton(m_clearTitle, clearButtonIdentifier);
    // prepareToolbar runs on every viewWillAppear. UniqueConnection keeps one press from calling
    // the handler several times.
    connect(toolbar, &ScreenStack::trailingButtonTriggered, this,
            &CalculateController::toolbarButtonTriggered, Qt::UniqueConnection);
}

void CalculateController::toolbarButtonTriggered()
{
    // The solution page puts its own button there while it is shown.
    ScreenStack* toolbar = toolbarController();
    // The handler acts only while the button shown is this page's clear button.
    if (toolbar && toolbar->trailingButtonIdentifier() == clearButtonIdentifier)
        handleClearAllButton();
}

// ---- entry points

void CalculateController::tappedKeypadButtonWithValue(const QString& title) { insertKeypadValue(title); }

void CalculateController::tappedDeleteButton() { deleteBackward(); }

void CalculateController::tappedCalculateButton()
{
    // A calculate tap or Return during a calculation is dropped rather than queued.
    if (!isCalculating())
        calculate();
}

void CalculateController::tappedManualButton() { OverlayController::shared().showManual(QStringLiteral("egd_info")); }

void CalculateController::handleClearAllButton() { clearAll(); }

void CalculateController::segmentedControlValueChanged(int index) { applyMode(index); }

bool CalculateController::textFieldShouldBeginEditing(InputField* field, int caret)
{
    // The call rejects null, any field not collected by collectTextFields (so every field before
    // viewDidLoad), and disabled fields.
    if (!field || !m_allFields.contains(field) || !field->isEnabled())
        return false;
    setCurrentTextField(field);
    // A negative caret means the end of the text, for example 3 for "120".
    field->setCaret(caret < 0 ? int(field->text().size()) : caret);
    return true;
}

bool CalculateController::handleKey(int key, const QString& text, int modifiers)
{
    const auto mods = Qt::KeyboardModifiers(modifiers);
    // Shortcuts with Ctrl, Alt or Meta are left unhandled. Shift alone still passes, and with Tab
    // it reverses the direction.
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key) {
    case Qt::Key_Backspace:
        deleteBackward();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        tappedCalculateButton();
        return true;
    case Qt::Key_Tab:
        moveFocus(mods & Qt::ShiftModifier ? -1 : 1);
        return true;
    case Qt::Key_Backtab:
        moveFocus(-1);
        return true;
    default:
        break;
    }
    // Any other key is handled only when its text matches a keypad key, so typed characters take
    // the same insertion path as taps.
    if (const KeypadKey* keypadKey = KeypadKey::forKeyText(text)) {
        insertKeypadValue(keypadKey->title);
        return true;
    }
    return false;
}

// ---- lifecycle

void CalculateController::viewDidLoad()
{
    // A calculation picked from the history brings its mode along. A missing or non-integer value
    // keeps the current mode.
    if (const auto selected = m_with.calculationHistory->currentSelectedCalculation()) {
        const auto mode = selected->setupParameter.value(QStringLiteral("inputCalculationSelection"));
        bool isInt = false;
        const int index = mode.toInt(&isInt);
        if (mode.isValid() && isInt)
            applyMode(index);
    }
    m_fillInText = localizedText(QStringLiteral("Fill in your given numbers:"),
                                 QStringLiteral("Fill in your given numbers:"));
    // The fields must be collected before configureTextFields and restoreInput, because both walk
    // m_allFields.
    collectTextFields();
    m_tabTitle = localizedText(QStringLiteral("Input"), QStringLiteral("Pagebar title for main calculate view"));
    if (PageContainer* tabs = tabContainer())
        tabs->setTabTitle(this, m_tabTitle, true);
    configureTextFields();
    restoreInput();
    emit textsChanged();
    // This is set last so that a viewWillDisappear arriving before the load has finished cannot
    // store empty fields over the saved input.
    m_loaded = true;
    // A desktop user closes the window without leaving the screen; keep the input all the same.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &CalculateController::storeCurrentInput, Qt::UniqueConnection);
}

void CalculateController::viewWillAppear()
{
    m_clearTitle = localizedText(QStringLiteral("Clear"), QStringLiteral("Clear"));
    m_toolbarTitle = localizedText(QStringLiteral("Calculate Title"),
                                   QStringLiteral("Toolbar title for calculate view"));
    emit textsChanged();
    prepareToolbar();
    updateFields();
}

void CalculateController::viewDidAppear() {}

void CalculateController::viewWillDisappear()
{
    if (m_loaded)
        storeCurrentInput();
}

void CalculateController::collectTextFields()
{
    // m_allFields keeps screen order for tabbing. m_allIds is the order in which values go to the
    // solver and into the stored record.
    m_allFields = {m_n0, m_nT, m_t, m_arp};
    m_allIds.clear();
    for (InputField* field : m_allFields)
        m_allIds.append(field->identifier());
    // The sorted order is arpTextField, n0TextField, nTTextField, tTextField, so request.fields[0]
    // is the growth value.
    std::sort(m_allIds.begin(), m_allIds.end()); // by UTF-16 code: "0" before "T"
}

void CalculateController::configureTextFields()
{
    // The managers' lists are rebuilt rather than appended to, so a new page replaces the previous
    // page's fields.
    m_with.errorManager->allFields.clear();
    m_with.textFieldManager->allFields.clear();
    for (InputField* field : m_allFields) {
        m_with.errorManager->allFields.append(field);
        m_with.textFieldManager->allFields.append(field);
        field->setFieldState(InputField::Normal);
    }
    m_with.textFieldManager->requiredAmountOfFields = requiredAmountOfTextFields;
}

void CalculateController::restoreInput()
{
    // A calculation selected in the history takes precedence over the unfinished input and is
    // consumed here, so the next restore falls back to the current calculation.
    std::optional<Calculation> source = m_with.calculationHistory->currentSelectedCalculation();
    if (source) {
        m_with.calculationHistory->setCurrentSelectedCalculation(std::nullopt);
    } else {
        source = m_with.calculationHistory->currentCalculation();
    }
    if (!source)
        return;
    for (InputField* field : m_allFields) {
        const auto it = source->inputParameters.constFind(field->identifier());
        // A field missing from the source is emptied, so no earlier text survives.
        field->setText(it == source->inputParameters.constEnd() ? QString() : it.value());
    }
}

// ---- mode and editing

void CalculateController::applyMode(int index)
{
    // The signal fires only on a change. The placeholder and field update always run.
    if (m_selectedMode != index) {
        m_selectedMode = index;
        emit selectedModeChanged();
    }
    // An index outside 0..2 keeps the previous placeholder.
    if (index >= 0 && index <= 2)
        m_arp->setPlaceholder(QString::fromLatin1(modeRows[index].placeholder));
    updateFields();
}

void CalculateController::setCurrentTextField(InputField* field)
{
    if (m_current == field)
        return;
    // The previous field ends editing before the new one begins, so at most one field is editing
    // at a time.
    if (m_current)
        m_current->endEditing();
    m_current = field;
    if (field)
        field->beginEditing();
    emit currentTextFieldChanged();
}

void CalculateController::moveFocus(int step)
{
    // Tab order is screen order; the greyed field of the missing quantity is skipped.
    const int count = int(m_allFields.size());
    if (count == 0)
        return;
    // Without a current field, the start lies just outside the list. Forward the first step lands
    // on index 0; backward with count 4 it is ((4-1)%4+4)%4 = 3, the last field.
    int index = m_current ? int(m_allFields.indexOf(m_current.data())) : (step > 0 ? -1 : count);
    // There are at most count tries. If every field is disabled or hidden, focus stays where it
    // was.
    for (int tries = 0; tries < count; ++tries) {
        index = ((index + step) % count + count) % count;
        InputField* candidate = m_allFields.at(index);
        if (candidate->isEnabled() && !candidate->isHidden()) {
            textFieldShouldBeginEditing(candidate);
            return;
        }
    }
}

void CalculateController::setTextOnFieldsWithIdentifier(const QString& identifier, const QString& text)
{
    for (InputField* field : m_allFields) {
        if (field->identifier() == identifier)
            field->setText(text);
    }
}

void CalculateController::insertKeypadValue(const QString& title)
{
    InputField* field = m_current;
    if (isCalculating() || !field || !field->isEditing())
        return;

    // A selection is replaced: its characters are removed first, and the caret sits at its start.
    const int caret = field->selectionStart();
    QString text = field->text();
    text.remove(caret, field->selectionEnd() - caret);

    int delta = 1;
    // The sign key toggles: "12" becomes "-12" with the caret moved right one place, and "-12"
    // becomes "12" with the caret moved left one place.
    if (title == QLatin1String("-")) {
        // The sign key toggles the sign wherever the caret stands.
        if (text.contains(QLatin1Char('-'))) {
            text.remove(QLatin1Char('-'));
            delta = -1;
        } else {
            text.insert(0, QLatin1Char('-'));
        }
    } else {
        text.insert(caret, title);
    }
    // The text is written by identifier, so every field sharing that identifier shows the same
    // text.
    setTextOnFieldsWithIdentifier(field->identifier(), text);
    // The clamp keeps the caret inside the text. For example, caret 0 after the sign is removed
    // stays at 0.
    field->setCaret(std::clamp(caret + delta, 0, int(text.size())));
    updateFields();
}

void CalculateController::deleteBackward()
{
    InputField* field = m_current;
    if (isCalculating() || !field || field->text().isEmpty() || !field->isEditing())
        return;
    int start = field->selectionStart();
    const int end = field->selectionEnd();
    // With the caret at the start and no selection, there is nothing before it to delete.
    if (start == 0 && end == 0)
        return;

    QString text = field->text();
    // Without a selection, the character before the caret is removed. In "a😀" with the caret at 3,
    // start 2 is a low surrogate and 1 a high one, so both units go and the caret lands at 1.
    if (start == end) {
        start -= 1;
        // Never leave half of a surrogate pair behind (restored texts may hold any character).
        if (start > 0 && text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate())
            start -= 1;
    }
    text.remove(start, end - start);
    setTextOnFieldsWithIdentifier(field->identifier(), text);
    field->setCaret(start);
    updateFields();
}

void CalculateController::updateFields() { m_with.textFieldManager->updateFields(); }

// ---- calculation

void CalculateController::setCalculating(bool calculating)
{
    // The flag is process-wide, so the signal fires only when this call really changes it.
    if (isCalculating() == calculating)
        return;
    egd::setCalculating(calculating);
    emit calculatingChanged();
}

void CalculateController::resetFieldStates()
{
    for (const QPointer<InputField>& field : m_with.errorManager->allFields) {
        if (field)
            field->setFieldState(InputField::Normal);
    }
}

void CalculateController::calculate()
{
    // While the flag is set, keypad input, deletion and a second calculate are ignored. Every
    // return path below clears it again.
    setCalculating(true);
    resetFieldStates();

    QStringList inputs;
    // There is one input per sorted identifier. A hidden field, or an identifier with no field,
    // contributes an empty string.
    for (const QString& identifier : m_allIds) {
        QString text;
        for (InputField* field : m_allFields) {
            if (field->identifier() == identifier && !field->isHidden()) {
                text = field->text();
                break;
            }
        }
        inputs.append(text);
    }
    // Before collectTextFields has run there are no identifiers, so nothing is solved.
    if (inputs.size() != 4) {
        setCalculating(false);
        return;
    }

    CalculationRequest request;
    // A stored mode number that names no mode is passed on as it is: nothing is solved then.
    request.mode = static_cast<GrowthMode>(m_selectedMode);
    // Each value goes to the solver paired with its identifier, in the sorted order.
    for (int i = 0; i < 4; ++i)
        request.fields[i] = {inputs[i].toStdString(), m_allIds[i].toStdString()};
    request.texts = AppTextCatalogue::current();
    const CalculationOutcome outcome = solve(request);

    // Only fields whose identifiers the solver names are marked. Without error ids, the message
    // shows with no field marked.
    if (outcome.errorCode) {
        QStringList errorIds;
        for (const std::string& id : outcome.errorIds.value_or(std::vector<std::string>{}))
            errorIds.append(toQString(id));
        QList<InputField*> marked;
        for (InputField* field : m_allFields) {
            if (errorIds.contains(field->identifier()))
                marked.append(field);
        }
        m_with.errorManager->showError(toQString(*outcome.errorCode), marked);
        setCalculating(false);
        return;
    }

    // The history record keeps the inputs by identifier, together with the mode, so that
    // viewDidLoad and restoreInput can rebuild this page from it.
    Calculation record;
    record._latexString = toQString(LatexWriter::cleanLatex(outcome.latexString.value_or(std::string())));
    for (int i = 0; i < 4; ++i)
        record.inputParameters.insert(m_allIds[i], inputs[i]);
    record.setupParameter = {{QStringLiteral("inputCalculationSelection"), m_selectedMode},
                             {QStringLiteral("appKey"), QStringLiteral("EGD")}};
    m_with.calculationHistory->addCalculation(record, true);

    const std::vector<SolutionStep> solution = outcome.solutionSteps.value_or(std::vector<SolutionStep>{});
    // The result is ignored. With no steps nothing is shown, but the record above has already been
    // added.
    showSolution(solution, outcome.chartSteps.value_or(std::vector<ChartStep>{}), QStringLiteral("egd_info"));
    const QVariantList steps = stepMaps(solution);
    logEvent(QStringLiteral("tarn_calculate"),
             {{QStringLiteral("solutionSteps"), steps},
              {QStringLiteral("solutionStepsCount"), int(steps.size())}});

    setCalculating(false);
}

bool CalculateController::showSolution(const std::vector<SolutionStep>& steps,
                                           const std::vector<ChartStep>& chartSteps,
                                           const QString& manualImageName)
{
    PageContainer* tabs = tabContainer();
    // The call gives up without a container, without a solution page at index 1, or with an empty
    // step list. In those cases the tab does not switch.
    if (!tabs)
        return false;
    auto* solution = qobject_cast<SolutionController*>(tabs->page(1));
    if (!solution || steps.empty())
        return false;
    solution->setSolutionSteps(steps);
    solution->setChartSteps(chartSteps);
    solution->setManualImageName(manualImageName);
    emit solutionShown();
    // The tab switches only after the solution page holds the new steps.
    tabs->select(1);
    return true;
}

void CalculateController::clearAll()
{
    // The event is logged and the field states are reset even during a calculation; only the
    // clearing below is blocked.
    logEvent(QStringLiteral("tapped_clear"), {});
    resetFieldStates();
    if (isCalculating())
        return;

    PageContainer* tabs = tabContainer();
    // The solution is cleared directly when its page is reachable. Otherwise the clear is
    // announced through a notification.
    if (auto* solution = tabs ? qobject_cast<SolutionController*>(tabs->page(1)) : nullptr)
        solution->clearSolution();
    else
        NotificationCenter::shared().post(QString::fromLatin1(NotificationName::clearCurrentCalculation));

    for (InputField* field : m_allFields)
        field->setText(QString(QLatin1String("")));
    updateFields();
    // Both history slots are emptied, so a later restoreInput finds nothing and the fields stay
    // empty.
    m_with.calculationHistory->setCurrentCalculation(std::nullopt);
    m_with.calculationHistory->setCurrentSelectedCalculation(std::nullopt);
    if (tabs)
        tabs->select(0);
}

void CalculateController::storeCurrentInput()
{
    // Only non-empty texts with identifiers are recorded. An empty field leaves no key, and
    // restoreInput then empties that field.
    Calculation record;
    for (InputField* field : m_allFields) {
        if (!field->text().isEmpty() && !field->identifier().isEmpty())
            record.inputParameters.insert(field->identifier(), field->text());
    }
    // Every tab switch lands here; an unchanged input needs no synchronous write to disk.
    if (m_with.calculationHistory->currentCalculation() == record)
        return;
    m_with.calculationHistory->setCurrentCalculation(record);
}

} // namespace egd
