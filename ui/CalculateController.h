#pragma once
#include "InputField.h"
#include "chart/ChartData.h"
#include "output/SolutionStep.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace egd {

class PageContainer;
class ScreenStack;
class CalculationHistory;
class ErrorManager;
class FractionArithmetic;
class LatexWriter;
class TextFieldManager;

// The calculate screen: four input fields edited only through the keypad, the growth mode,
// the Calculate and Clear actions. The QML page lays this state out and forwards its events.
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

public:
    // Shared collaborators by default; tests hand in their own.
    struct Collaborators {
        CalculationHistory* calculationHistory = nullptr;
        ErrorManager* errorManager = nullptr;
        TextFieldManager* textFieldManager = nullptr;
        LatexWriter* outputHelper = nullptr;
        FractionArithmetic* basicOperationHelper = nullptr;
    };

    explicit CalculateController(QObject* parent = nullptr);
    CalculateController(const Collaborators& collaborators, QObject* parent = nullptr);
    ~CalculateController() override;

    static constexpr int requiredAmountOfTextFields = 3;

    InputField* arpTextField() const { return m_arp; }
    InputField* n0TextField() const { return m_n0; }
    InputField* nTTextField() const { return m_nT; }
    InputField* tTextField() const { return m_t; }
    InputField* currentTextField() const { return m_current; }
    // Fields in screen order, and their identifiers sorted ascending.
    const QList<InputField*>& allFields() const { return m_allFields; }
    const QStringList& allIds() const { return m_allIds; }

    int selectedMode() const { return m_selectedMode; }
    QString modeImageName() const;
    QString fillInText() const { return m_fillInText; }
    QString toolbarTitle() const { return m_toolbarTitle; }
    QString clearTitle() const { return m_clearTitle; }
    QString tabTitle() const { return m_tabTitle; }
    QVariantList keypadKeys() const;
    bool calculating() const;

    // The tab container the screen is a page of (its parent, when that is one); without one
    // no solution is shown and Clear reaches the solution page by a notification.
    PageContainer* tabContainer() const;
    // The toolbar container around that tab container, if any.
    ScreenStack* toolbarController() const;

    // Entry points of the page.
    Q_INVOKABLE void tappedKeypadButtonWithValue(const QString& title);
    Q_INVOKABLE void tappedDeleteButton();
    Q_INVOKABLE void tappedCalculateButton();
    Q_INVOKABLE void tappedManualButton();
    Q_INVOKABLE void handleClearAllButton();
    Q_INVOKABLE void segmentedControlValueChanged(int index);
    // Focuses a field; `caret` -1 puts the caret at the end. Disabled fields are refused.
    Q_INVOKABLE bool textFieldShouldBeginEditing(egd::InputField* field, int caret = -1);
    // A physical key: returns whether it was used. Same rules as the on-screen keys.
    Q_INVOKABLE bool handleKey(int key, const QString& text, int modifiers = 0);

    Q_INVOKABLE void viewDidLoad();
    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void viewDidAppear();
    Q_INVOKABLE void viewWillDisappear();

    void applyMode(int index);
    void insertKeypadValue(const QString& title);
    void deleteBackward();
    void calculate();
    void clearAll();
    void storeCurrentInput();
    void updateFields();

signals:
    void currentTextFieldChanged();
    void selectedModeChanged();
    void textsChanged();
    void calculatingChanged();
    // A solution was handed to the solution page.
    void solutionShown();

private slots:
    void toolbarButtonTriggered();

private:
    void prepareToolbar();
    void collectTextFields();
    void configureTextFields();
    void restoreInput();
    void setCalculating(bool calculating);
    void setCurrentTextField(InputField* field);
    void moveFocus(int step);
    void setTextOnFieldsWithIdentifier(const QString& identifier, const QString& text);
    void resetFieldStates();
    void resetSharedCalculationState();
    bool showSolution(const std::vector<SolutionStep>& steps, const std::vector<ChartStep>& chartSteps,
                      const QString& manualImageName);

    Collaborators m_with;
    InputField* m_arp = nullptr;
    InputField* m_n0 = nullptr;
    InputField* m_nT = nullptr;
    InputField* m_t = nullptr;
    QPointer<InputField> m_current;
    QList<InputField*> m_allFields;
    QStringList m_allIds;
    bool m_loaded = false;
    int m_selectedMode = 0;
    QString m_fillInText;
    QString m_toolbarTitle;
    QString m_clearTitle;
    QString m_tabTitle;
};

} // namespace egd
