/*
 * Keeps a guarded list of fields and a required count. On each update it enables every shown
 * field, then disables the shown empty ones once at least the required number hold text.
 */
#include "FieldAvailability.h"

#include "InputField.h"

namespace egd {

FieldAvailability::FieldAvailability(QObject* parent) : QObject(parent) {}

void FieldAvailability::setFields(const QList<InputField*>& fields, int requiredCount) {
    m_fields.clear();
    for (InputField* field : fields)
        m_fields.append(field);
    m_requiredCount = requiredCount;
}

void FieldAvailability::update() {
    if (m_requiredCount <= 0)
        return;

    QList<InputField*> emptyFields;
    int filled = 0;
    for (const QPointer<InputField>& field : m_fields) {
        if (!field || field->isHidden())
            continue;
        field->setEnabled(true);
        if (field->text().isEmpty())
            emptyFields.append(field);
        else
            ++filled;
    }
    // With 2 required and three fields of which two are filled, the empty third is disabled; with
    // only one filled, all three stay enabled.
    if (filled >= m_requiredCount) {
        for (InputField* field : emptyFields)
            field->setEnabled(false);
    }
}

} // namespace egd
