#pragma once
// A small strict JSON reader for one batch line. Header-only: the command links no JSON library.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace egd::cli::json {

// Declared ahead so Value can name vector<Member> before Member is defined.
struct Member;

// Value holds vectors of itself, so its special members are defined below, where Member is
// complete: a standard library may check a vector's element type when the vector's destructor
// or copy is instantiated, which an implicit definition inside the class would do too early.
struct Value {
    enum class Type { null, boolean, number, string, array, object };
    Type type = Type::null;
    // Meaningful only when type is boolean; it stays false for the false literal and for every
    // other type.
    bool boolean = false;
    std::string text; // a string's contents, or a number as written
    // An array's elements in order; empty for every other type the reader builds.
    std::vector<Value> items;
    // An object's members in input order, with repeated names stored side by side rather than
    // merged.
    std::vector<Member> members;

    Value();
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    // The member of that name; with a repeated name the last one counts.
    const Value* find(std::string_view key) const;
};

struct Member {
    std::string name;
    Value value;
};

inline Value::Value() = default;
inline Value::Value(const Value& other) = default;
inline Value::Value(Value&& other) noexcept = default;
inline Value& Value::operator=(const Value& other) = default;
inline Value& Value::operator=(Value&& other) noexcept = default;
inline Value::~Value() = default;

inline const Value* Value::find(std::string_view key) const {
    // A linear scan from the back. A value the reader built as anything but an object has no
    // members, so the result is nullptr.
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (it->name == key)
            return &it->value;
    return nullptr;
}

// On success value is set and error is empty; on failure only error is filled.
struct ParseResult {
    std::optional<Value> value;
    std::string error; // what went wrong and at which byte offset, when value is absent
};

// One code point as UTF-8; also used for texts the layout hands back as code points.
inline void appendUtf8(std::string& out, std::uint32_t cp) {
    // Chooses 1 to 4 bytes by range: U+00E9 gives 0xC3 0xA9. Surrogate values are not filtered
    // here; parseString replaces them first.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A JSON number as the plain decimal it denotes, without an exponent: "1.5E3" is "1500", "2e-5"
// is "0.00002", "-0.25e1" is "-2.5"; a number without an exponent is returned as written. Absent
// when the plain form would be longer than maxLength characters ("1e999999").
inline std::optional<std::string> plainDecimal(std::string_view number, std::size_t maxLength) {
    // Expects a valid JSON number as parseNumber accepts it; the characters after the exponent
    // sign are taken to be decimal digits.
    const std::size_t e = number.find_first_of("eE");
    if (e == std::string_view::npos)
        return std::string(number);
    std::string_view mantissa = number.substr(0, e);
    std::string_view exponentText = number.substr(e + 1);
    const bool negative = !mantissa.empty() && mantissa.front() == '-';
    if (negative)
        mantissa.remove_prefix(1);
    const bool negativeExponent = !exponentText.empty() && exponentText.front() == '-';
    if (!exponentText.empty() && (exponentText.front() == '-' || exponentText.front() == '+'))
        exponentText.remove_prefix(1);
    // The exponent's size is bounded by the length allowed, so a huge one never overflows.
    std::size_t shift = 0;
    for (char c : exponentText) {
        shift = shift * 10 + static_cast<std::size_t>(c - '0');
        if (shift > maxLength)
            return std::nullopt;
    }
    // The mantissa's digits without its point: '1.5' gives '15', with the point after one digit.
    const std::size_t point = mantissa.find('.');
    std::string digits(mantissa.substr(0, point));
    if (point != std::string_view::npos)
        digits.append(mantissa.substr(point + 1));
    // Where the point stands in `digits`, counted from the left; may run past either end.
    const long long at = static_cast<long long>(point == std::string_view::npos ? mantissa.size() : point) +
                         (negativeExponent ? -static_cast<long long>(shift) : static_cast<long long>(shift));
    // `at` is the point's position after the shift: for '2e-5' it is 1 - 5 = -4, for '1.5E3' it is
    // 1 + 3 = 4. Bounding it by maxLength also bounds the zeros padded below.
    if (at > static_cast<long long>(maxLength) || -at > static_cast<long long>(maxLength))
        return std::nullopt;
    // Padding moves the point inside the digits. '2' with at -4 becomes '000002', split into the
    // whole part '0' and the fraction '00002'. '15' with at 4 becomes '1500'.
    if (at <= 0)
        digits.insert(0, static_cast<std::size_t>(-at) + 1, '0');
    else if (at > static_cast<long long>(digits.size()))
        digits.append(static_cast<std::size_t>(at) - digits.size(), '0');
    const std::size_t wholeLength = at <= 0 ? 1 : static_cast<std::size_t>(at);
    std::string whole = digits.substr(0, wholeLength);
    std::string fraction = digits.substr(wholeLength);
    // Leading zeros go but at least one digit stays: '0012' gives '12', '000' gives '0'.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string out = negative ? "-" : "";
    out += whole;
    if (!fraction.empty())
        out += "." + fraction;
    // A long mantissa can exceed the limit even with a small shift.
    if (out.size() > maxLength)
        return std::nullopt;
    return out;
}

class Reader {
public:
    // Nesting deeper than this is refused rather than risking the stack on hostile input.
    static constexpr int kMaxDepth = 64;

    // The only entry point. The Reader lives only for this call, so its view into `text` never
    // outlives the text.
    static ParseResult parse(std::string_view text) {
        Reader reader(text);
        Value value;
        if (!reader.parseValue(value, 0))
            return {std::nullopt, reader.m_error};
        reader.skipBlanks();
        // Anything but blanks after the first value fails: '1 2' stops at byte 2.
        if (reader.m_pos != text.size())
            return {std::nullopt, reader.failure("unexpected text after the value")};
        return {std::move(value), {}};
    }

private:
    explicit Reader(std::string_view text) : m_text(text) {}

    // Records the message with the current offset and returns it. fail wraps it so each parser can
    // return false in one statement.
    std::string failure(const char* what) {
        m_error = std::string(what) + " at byte " + std::to_string(m_pos);
        return m_error;
    }
    bool fail(const char* what) {
        failure(what);
        return false;
    }

    void skipBlanks() {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' ||
                                         m_text[m_pos] == '\n' || m_text[m_pos] == '\r'))
            ++m_pos;
    }

    bool consumeWord(std::string_view word) {
        // substr clamps at the end, so text cut short inside a literal compares unequal and fails.
        if (m_text.substr(m_pos, word.size()) != word)
            return fail("invalid literal");
        m_pos += word.size();
        return true;
    }

    bool parseValue(Value& out, int depth) {
        // The top value is depth 0 and each container adds one for its contents, so a value at
        // depth 65 is refused.
        if (depth > kMaxDepth)
            return fail("nesting too deep");
        skipBlanks();
        if (m_pos >= m_text.size())
            return fail("unexpected end");
        switch (m_text[m_pos]) {
        case '{':
            return parseObject(out, depth);
        case '[':
            return parseArray(out, depth);
        case '"':
            out.type = Value::Type::string;
            return parseString(out.text);
        case 't':
            out.type = Value::Type::boolean;
            out.boolean = true;
            return consumeWord("true");
        case 'f':
            out.type = Value::Type::boolean;
            return consumeWord("false");
        case 'n':
            out.type = Value::Type::null;
            return consumeWord("null");
        // Any other first character is tried as a number, which reports 'invalid value' when it
        // cannot start one.
        default:
            out.type = Value::Type::number;
            return parseNumber(out.text);
        }
    }

    bool parseObject(Value& out, int depth) {
        out.type = Value::Type::object;
        ++m_pos;
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == '}') {
            ++m_pos;
            return true;
        }
        while (true) {
            skipBlanks();
            if (m_pos >= m_text.size() || m_text[m_pos] != '"')
                return fail("expected a member name");
            std::string key;
            if (!parseString(key))
                return false;
            skipBlanks();
            if (m_pos >= m_text.size() || m_text[m_pos] != ':')
                return fail("expected ':'");
            ++m_pos;
            Value member;
            if (!parseValue(member, depth + 1))
                return false;
            out.members.push_back({std::move(key), std::move(member)});
            skipBlanks();
            if (m_pos < m_text.size() && m_text[m_pos] == ',') {
                ++m_pos;
                continue;
            }
            if (m_pos < m_text.size() && m_text[m_pos] == '}') {
                ++m_pos;
                return true;
            }
            return fail("expected ',' or '}'");
        }
    }

    bool parseArray(Value& out, int depth) {
        out.type = Value::Type::array;
        ++m_pos;
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == ']') {
            ++m_pos;
            return true;
        }
        while (true) {
            Value item;
            // A trailing comma ends here too: in [1,] the ']' is tried as a number and fails as an
            // invalid value.
            if (!parseValue(item, depth + 1))
                return false;
            out.items.push_back(std::move(item));
            skipBlanks();
            if (m_pos < m_text.size() && m_text[m_pos] == ',') {
                ++m_pos;
                continue;
            }
            if (m_pos < m_text.size() && m_text[m_pos] == ']') {
                ++m_pos;
                return true;
            }
            return fail("expected ',' or ']'");
        }
    }

    std::optional<std::uint32_t> parseHex4() {
        // Needs four characters left and consumes them as it checks them, so a caller that must
        // back out restores m_pos itself.
        if (m_pos + 4 > m_text.size())
            return std::nullopt;
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = m_text[m_pos++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= std::uint32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= std::uint32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= std::uint32_t(c - 'A' + 10);
            else
                return std::nullopt;
        }
        return v;
    }

    // Raw bytes pass through as they are (the input reader copes with any bytes); escapes are
    // decoded, a lone surrogate becomes U+FFFD.
    bool parseString(std::string& out) {
        // Called with m_pos on the opening quote; on success m_pos is just past the closing one.
        ++m_pos;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (c == '"') {
                ++m_pos;
                return true;
            }
            // Raw control bytes below 0x20 must be escaped in JSON; bytes from 0x80 up pass
            // through unchecked.
            if (static_cast<unsigned char>(c) < 0x20)
                return fail("control character in a string");
            if (c != '\\') {
                out += c;
                ++m_pos;
                continue;
            }
            // A backslash as the last byte leaves the loop and reports an unterminated string.
            if (++m_pos >= m_text.size())
                break;
            const char e = m_text[m_pos++];
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                auto cp = parseHex4();
                if (!cp)
                    return fail("invalid \\u escape");
                if (*cp >= 0xD800 && *cp <= 0xDBFF && m_text.substr(m_pos, 2) == "\\u") {
                    const std::size_t save = m_pos;
                    m_pos += 2;
                    auto low = parseHex4();
                    if (low && *low >= 0xDC00 && *low <= 0xDFFF)
                        cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
                    else
                        m_pos = save;
                }
                appendUtf8(out, (*cp >= 0xD800 && *cp <= 0xDFFF) ? 0xFFFD : *cp);
                break;
            }
            default:
                return fail("invalid escape");
            }
        }
        return fail("unterminated string");
    }

    bool parseNumber(std::string& out) {
        const std::size_t start = m_pos;
        const auto digits = [&] {
            const std::size_t from = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9')
                ++m_pos;
            return m_pos > from;
        };
        // Follows JSON's grammar: an optional minus, then a lone 0 or a run of digits, an optional
        // fraction and an optional exponent. A leading plus does not start a number.
        if (m_pos < m_text.size() && m_text[m_pos] == '-')
            ++m_pos;
        // A lone 0 ends the integer part, so in '01' the '1' is left over and fails in whichever
        // rule follows the value.
        if (m_pos < m_text.size() && m_text[m_pos] == '0')
            ++m_pos;
        else if (!digits())
            return fail("invalid value");
        if (m_pos < m_text.size() && m_text[m_pos] == '.') {
            ++m_pos;
            if (!digits())
                return fail("invalid number");
        }
        if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
            ++m_pos;
            if (m_pos < m_text.size() && (m_text[m_pos] == '+' || m_text[m_pos] == '-'))
                ++m_pos;
            if (!digits())
                return fail("invalid number");
        }
        // The validated text is kept verbatim, so 1.50 and 1.5 remain different strings.
        out.assign(m_text.substr(start, m_pos - start));
        return true;
    }

    // A view of the caller's text. m_pos is the byte offset every error reports, and m_error holds
    // the last message.
    std::string_view m_text;
    std::size_t m_pos = 0;
    std::string m_error;
};

} // namespace egd::cli::json
