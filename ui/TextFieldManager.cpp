/*
 * Applies the field quota. Each visible field is first re-enabled. Once the count of filled fields
 * reaches requiredAmountOfFields, the empty ones are disabled. With 3 required and 3 of 4 visible
 * fields filled, the fourth is disabled.
 */
#include "TextFieldManager.h"

#include "InputField.h"

#include <QPointer>

namespace egd {

TextFieldManager::TextFieldManager(QObject* parent) : QObject(parent) {}

TextFieldManager& TextFieldManager::shared()
{
    static TextFieldManager instance;
    return instance;
}

void TextFieldManager::updateFields()
{
    // A quota of zero or less leaves every field untouched.
    if (requiredAmountOfFields <= 0)
        return;

    QList<InputField*> emptyFields;
    int filled = 0;
    // Destroyed fields come back null through QPointer and are skipped along with hidden ones.
    for (const QPointer<InputField>& field : allFields) {
        if (!field || field->isHidden())
            continue;
        field->setEnabled(true);
        if (field->text().isEmpty())
            emptyFields.append(field);
        else
            ++filled;
    }
    if (filled >= requiredAmountOfFields) {
        for (InputField* field : emptyFields)
            field->setEnabled(false);
    }
}

} // namespace egd
