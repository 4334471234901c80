#pragma once
#include <QList>
#include <QObject>
#include <QPointer>

namespace egd {

class InputField;

// Enables, disables and greys the input fields by how many of them are filled: once the
// required number is filled, the remaining empty field is the quantity to be computed.
class TextFieldManager : public QObject {
    Q_OBJECT

public:
    explicit TextFieldManager(QObject* parent = nullptr);

    // The process-wide instance, created on first use.
    static TextFieldManager& shared();

    // Guarded: a rebuilt screen stack releases the fields of the old calculate screen.
    QList<QPointer<InputField>> allFields;
    int requiredAmountOfFields = 0;

    void updateFields();
};

} // namespace egd
