#pragma once
#include <QList>
#include <QObject>
#include <QPointer>

namespace egd {

class InputField;

// Enables, disables and greys the input fields by how many of them are filled: once the
// required number is filled, the remaining empty field is the quantity to be computed.
class FieldAvailability : public QObject {
    Q_OBJECT

public:
    explicit FieldAvailability(QObject* parent = nullptr);

    // The fields to follow; nothing changes while `requiredCount` is not positive.
    void setFields(const QList<InputField*>& fields, int requiredCount);
    // Re-reads the fields' texts and enables or disables each one.
    void update();

private:
    // Guarded: a rebuilt screen stack releases the fields of the old calculate screen.
    QList<QPointer<InputField>> m_fields;
    int m_requiredCount = 0;
};

} // namespace egd
