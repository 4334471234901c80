#pragma once
#include "Calculation.h"
#include "InputField.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace egd {

class CalculationHistory;
class CalculationRunner;
class FieldAvailability;
class FieldEditor;
class FieldErrorMarker;
class PageContainer;
class ScreenStack;

// What the calculate page works with: the shared history and marker and availability of its
// own by default; tests hand in their own.
struct CalculatePageCollaborators {
    CalculationHistory* calculationHistory = nullptr;
    FieldErrorMarker* errorMarker = nullptr;
    FieldAvailability* availability = nullptr;
};

// The calculate screen: four input fields edited only through the keypad, the growth mode,
// the Calculate and Clear actions. The page restores the last input when it is made; the QML
// page lays this state out, sets `active` while it is shown and forwards its events.
class CalculateController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app's controllers")
    Q_PROPERTY(egd::InputField* arpTextField READ arpTextField CONSTANT)
    Q_PROPERTY(egd::InputField* n0TextField READ n0TextField CONSTANT)
    Q_PROPERTY(egd::InputField* nTTextField READ nTTextField CONSTANT)
    Q_PROPERTY(egd::InputField* tTextField READ tTextField CONSTANT)
    Q_PROPERTY(egd::InputField* currentTextField READ currentTextField NOTIFY currentTextFieldChanged)
    Q_PROPERTY(int selectedMode READ selectedMode NOTIFY selectedModeChanged)
    Q_PROPERTY(QString modeImageName READ modeImageName NOTIFY selectedModeChanged)
    Q_PROPERTY(QString fillInText READ fillInText NOTIFY textsChanged)
    Q_PROPERTY(QString toolbarTitle READ toolbarTitle NOTIFY textsChanged)
    Q_PROPERTY(QString clearTitle READ clearTitle NOTIFY textsChanged)
    Q_PROPERTY(QString tabTitle READ tabTitle NOTIFY textsChanged)
    Q_PROPERTY(QVariantList keypadKeys READ keypadKeys CONSTANT)
    Q_PROPERTY(bool calculating READ calculating NOTIFY calculatingChanged)
    // True while the page is on screen: it then owns the toolbar; leaving stores the input.
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    using Collaborators = CalculatePageCollaborators;

    // A page of `tabs` under `toolbar`; without tabs no solution is shown and Clear reaches the
    // solution page by a notification.
    CalculateController(PageContainer* tabs, ScreenStack* toolbar, const Collaborators& collaborators = {},
                        QObject* parent = nullptr);
    explicit CalculateController(const Collaborators& collaborators = {}, QObject* parent = nullptr);
    ~CalculateController() override;

    static constexpr int requiredAmountOfTextFields = 3;

    InputField* arpTextField() const { return m_arp; }
    InputField* n0TextField() const { return m_n0; }
    InputField* nTTextField() const { return m_nT; }
    InputField* tTextField() const { return m_t; }
    InputField* currentTextField() const;
    // Fields in screen order.
    const QList<InputField*>& allFields() const { return m_allFields; }

    int selectedMode() const { return m_selectedMode; }
    QString modeImageName() const;
    QString fillInText() const { return m_fillInText; }
    QString toolbarTitle() const { return m_toolbarTitle; }
    QString clearTitle() const { return m_clearTitle; }
    QString tabTitle() const { return m_tabTitle; }
    QVariantList keypadKeys() const;
    bool calculating() const;
    bool isActive() const { return m_active; }
    void setActive(bool active);

    // The keypad's key at the caret of the focused field.
    Q_INVOKABLE void insertKey(const QString& title);
    Q_INVOKABLE void deleteBackward();
    // Solves the fields' input and shows the solution; ignored while a calculation runs.
    Q_INVOKABLE void calculate();
    // Empties the fields and the solution.
    Q_INVOKABLE void clear();
    Q_INVOKABLE void showManual();
    // The growth mode: 0 factor a, 1 rate r, 2 percentage p.
    Q_INVOKABLE void setMode(int index);
    // Focuses a field; `caret` -1 puts the caret at the end. Disabled fields are refused.
    Q_INVOKABLE bool focusField(egd::InputField* field, int caret = -1);
    // Focuses the first empty field that can be edited, so that typing works at once.
    Q_INVOKABLE void focusFirstEmptyField();
    // A physical key: returns whether it was used. Same rules as the on-screen keys, plus the
    // desktop editing keys (caret moves, selection, Delete, clipboard, undo and redo). Tab moves
    // through the fields and answers false past the last one, so the focus can go on.
    Q_INVOKABLE bool handleKey(int key, const QString& text, int modifiers = 0);
    Q_INVOKABLE bool undo();
    Q_INVOKABLE bool redo();

    // Enables and disables the fields by how many are filled.
    void updateFields();
    // Keeps the unfinished input for the next calculate page.
    void storeCurrentInput();

signals:
    void currentTextFieldChanged();
    void selectedModeChanged();
    void textsChanged();
    void calculatingChanged();
    void activeChanged();
    // A solution was handed to the solution page.
    void solutionShown();
    // The field being edited should have the keyboard focus (after Clear, say), even when it
    // was being edited before.
    void fieldFocusRequested();

private:
    void restoreInput();
    void applyStoredMode(const Calculation& record);
    void prepareToolbar();
    void toolbarButtonTriggered();
    void setCalculating(bool calculating);

    PageContainer* m_tabs = nullptr;
    ScreenStack* m_toolbar = nullptr;
    CalculationHistory* m_history = nullptr;
    FieldErrorMarker* m_errors = nullptr;
    FieldAvailability* m_availability = nullptr;
    InputField* m_arp = nullptr;
    InputField* m_n0 = nullptr;
    InputField* m_nT = nullptr;
    InputField* m_t = nullptr;
    QList<InputField*> m_allFields;
    FieldEditor* m_editor = nullptr;
    std::unique_ptr<CalculationRunner> m_runner;
    bool m_active = false;
    int m_selectedMode = 0;
    QString m_fillInText;
    QString m_toolbarTitle;
    QString m_clearTitle;
    QString m_tabTitle;
};

} // namespace egd
