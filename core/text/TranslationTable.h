#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace egd {

// One language's string table read from an ID-based Linguist file (.ts), without Qt: the id of
// every finished message and its translation. Unfinished, vanished and obsolete messages count as
// missing, as they do once the table is compiled for the app.
class TranslationTable {
public:
    struct Message {
        std::string source;
        std::string comment;
        std::string translation;
        bool finished = false;
    };

    // None when the text is not a Linguist file.
    static std::optional<TranslationTable> read(std::string_view tsText);

    // The file's language attribute ("de", "zh_CN").
    const std::string& language() const { return m_language; }
    // Every message by id, finished or not.
    const std::map<std::string, Message>& messages() const { return m_messages; }
    // The finished translation of `id`, or empty.
    std::string text(const std::string& id) const;

private:
    std::string m_language;
    std::map<std::string, Message> m_messages;
};

} // namespace egd
