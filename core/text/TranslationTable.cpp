/*
 * Reads a Qt Linguist TS document with plain string searches rather than a full XML parser.
 * element finds the TS element and then each message in turn. attribute pulls out the message id
 * and the translation's type, and decode resolves entities in every value kept. Messages are
 * stored by id, and text hands back only translations marked finished. An unfinished or missing
 * translation therefore yields the empty string, which callers treat as no entry.
 */
#include "TranslationTable.h"

#include <cstdint>
#include <cstdlib>

namespace egd {
namespace {

// Encodes one code point as UTF-8 in one to four bytes; for example, 0xE9 gives the bytes 0xC3
// 0xA9. The only caller passes values from 1 to 0x10FFFF.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// XML character data with its five named entities and numeric references resolved.
std::string decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only an '&' with a ';' at most ten characters later is treated as a reference; any other
        // character, or a stray '&', is copied as it is.
        const std::size_t end = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
        if (end == std::string_view::npos || end - i > 10) {
            out += text[i];
            continue;
        }
        const std::string_view name = text.substr(i + 1, end - i - 1);
        if (name == "amp")
            out += '&';
        else if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (name.size() > 1 && name[0] == '#') {
            // For example, &#233; and &#xE9; both give the code 0xE9.
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string digits(name.substr(hex ? 2 : 1));
            char* stop = nullptr;
            const unsigned long code = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
            // An empty number, trailing non-digits, zero, or a value beyond U+10FFFF leaves the
            // reference as written.
            if (digits.empty() || *stop || code == 0 || code > 0x10FFFF) {
                out += text.substr(i, end - i + 1);
            } else {
                appendUtf8(out, std::uint32_t(code));
            }
        } else {
            out += text.substr(i, end - i + 1);
        }
        // Set to the ';' so that the loop's increment moves past the whole reference.
        i = end;
    }
    return out;
}

// The value of attribute `name` in a start tag's text, if present.
std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
    // A match counts only when whitespace precedes it, so "id" inside "xid" is skipped. Spaces may
    // sit on either side of the '=', the value may use either quote, and an unclosed quote yields
    // none.
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n');
        std::size_t eq = at + name.size();
        while (eq < tag.size() && tag[eq] == ' ')
            ++eq;
        if (wordStart && eq < tag.size() && tag[eq] == '=') {
            std::size_t quote = eq + 1;
            while (quote < tag.size() && tag[quote] == ' ')
                ++quote;
            if (quote < tag.size() && (tag[quote] == '"' || tag[quote] == '\'')) {
                const std::size_t close = tag.find(tag[quote], quote + 1);
                if (close == std::string_view::npos)
                    return std::nullopt;
                return decode(tag.substr(quote + 1, close - quote - 1));
            }
        }
        at += name.size();
    }
    return std::nullopt;
}

// The start tag of element `name` inside `text` from `from`, its content and the position after
// the element; none when it is absent.
struct Element {
    std::string_view startTag;
    std::string_view content;
    std::size_t end = 0;
};

std::optional<Element> element(std::string_view text, std::string_view name, std::size_t from = 0) {
    const std::string open = "<" + std::string(name);
    std::size_t at = from;
    while ((at = text.find(open, at)) != std::string_view::npos) {
        // The character after the name must end it, so a search for "source" skips a tag such as
        // "<sourcefile".
        const char next = at + open.size() < text.size() ? text[at + open.size()] : '\0';
        if (next == '>' || next == ' ' || next == '/' || next == '\t' || next == '\n')
            break;
        at += open.size();
    }
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::size_t tagEnd = text.find('>', at);
    if (tagEnd == std::string_view::npos)
        return std::nullopt;
    Element found;
    found.startTag = text.substr(at, tagEnd - at);
    // A self-closing tag has no content and ends right after its '>'.
    if (text[tagEnd - 1] == '/') { // <translation/>
        found.end = tagEnd + 1;
        return found;
    }
    const std::string close = "</" + std::string(name) + ">";
    // The content runs up to the first closing tag of that name.
    const std::size_t closeAt = text.find(close, tagEnd + 1);
    if (closeAt == std::string_view::npos)
        return std::nullopt;
    found.content = text.substr(tagEnd + 1, closeAt - tagEnd - 1);
    found.end = closeAt + close.size();
    return found;
}

} // namespace

std::optional<TranslationTable> TranslationTable::read(std::string_view tsText) {
    const auto ts = element(tsText, "TS");
    if (!ts)
        return std::nullopt;
    TranslationTable table;
    // A TS element without a language attribute gives an empty language.
    table.m_language = attribute(ts->startTag, "language").value_or("");
    std::size_t from = 0;
    while (const auto message = element(ts->content, "message", from)) {
        // Moving from to the message's end reads each message once and ends the loop after the
        // last one.
        from = message->end;
        const auto id = attribute(message->startTag, "id");
        // Lookups go by id, so a message with no id, or an empty one, is skipped.
        if (!id || id->empty())
            continue;
        Message entry;
        if (const auto source = element(message->content, "source"))
            entry.source = decode(source->content);
        if (const auto comment = element(message->content, "extracomment"))
            entry.comment = decode(comment->content);
        if (const auto translation = element(message->content, "translation")) {
            // A translation with a type attribute, or with no text, stays unfinished and is never
            // returned by text.
            entry.translation = decode(translation->content);
            // Only a translation without a type is finished.
            entry.finished = !attribute(translation->startTag, "type") && !entry.translation.empty();
        }
        // A later message with the same id replaces the earlier one.
        table.m_messages[*id] = std::move(entry);
    }
    return table;
}

std::string TranslationTable::text(const std::string& id) const {
    const auto it = m_messages.find(id);
    return it != m_messages.end() && it->second.finished ? it->second.translation : std::string();
}

} // namespace egd
