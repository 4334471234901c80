#pragma once
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

namespace egd {

class InputField;

// The undo and redo lists of a page's fields: each edit keeps the field's text and selection
// before and after it. Keys typed one after the other at the caret are one edit, as in any
// desktop text field.
class FieldEditHistory {
public:
    struct State {
        QString text;
        int anchor = 0;
        int cursor = 0;
        bool operator==(const State&) const = default;
    };
    struct Edit {
        QPointer<InputField> field;
        State before;
        State after;
        bool typing = false;
    };

    static State stateOf(const InputField& field);

    // An edit that changed nothing is not kept; a new edit forgets what was undone.
    void record(InputField* field, const State& before, const State& after, bool typing);
    // The edit to take back (its `before` is restored) or to do again (its `after`); none when
    // the list is empty or the edit's field is gone.
    std::optional<Edit> undo();
    std::optional<Edit> redo();
    void clear();
    // Ends the running typing edit: the next key starts a new one.
    void separate();

private:
    static constexpr std::size_t limit = 200;
    std::vector<Edit> m_undo;
    std::vector<Edit> m_redo;
};

} // namespace egd
