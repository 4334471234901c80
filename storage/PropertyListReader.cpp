#include "PropertyListReader.h"

#include <QDateTime>
#include <QStringDecoder>

#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace egd {
namespace {

// A small XML reader for the property-list subset: elements without attributes (except on
// <plist>), character and entity references, CDATA, comments, the XML declaration and a
// DOCTYPE without internal subset (so no entity can expand). It is several times faster than a
// general XML reader on the large history documents and rejects anything else as malformed.
//
// Recovering, a value that cannot be read is left out of its container and the reading goes on
// after its end tag; damage to the structure (a document cut short, a tag out of place) ends the
// reading there, and every open container keeps what it read before.
class Parser {
public:
    explicit Parser(const QByteArray& xml, bool recover = false)
        : m_begin(xml.constData()), m_p(xml.constData()), m_end(xml.constData() + xml.size()),
          m_recover(recover) {}

    std::optional<QVariant> document() {
        if (m_end - m_p >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0)
            m_p += 3;
        if (!skipMisc(true))
            return std::nullopt;
        Tag root;
        if (!openTag(root) || root.name != "plist" || root.closed)
            return fail("the root element is not <plist>");
        Tag tag;
        if (!skipMisc(false) || !openTag(tag))
            return fail("the property list holds no value");
        std::optional<QVariant> value = this->value(tag, 1);
        if (!value) {
            if (!m_recover || !m_broken)
                return std::nullopt;
            // The root value itself was unreadable: nothing is left of it.
            m_dropped.append(m_error);
            return std::nullopt;
        }
        if (m_broken) {
            m_dropped.append(QStringLiteral("the rest of the document: %1").arg(m_error));
            return value;
        }
        if (!skipMisc(false) || !closeTag("plist"))
            return trailing(value, "more than one value in <plist>");
        if (!skipMisc(false) || m_p != m_end)
            return trailing(value, "content after </plist>");
        return value;
    }

    QString error() const { return m_error; }
    QStringList dropped() const { return m_dropped; }

private:
    struct Tag {
        QByteArrayView name; // points into the document
        bool closed = false; // <name/>
    };

    std::optional<QVariant> fail(const char* why) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1 (at byte %2)").arg(QLatin1String(why)).arg(m_p - m_begin);
        return std::nullopt;
    }

    bool failed(const char* why) {
        fail(why);
        return false;
    }

    // Damage to the structure: nothing after it can be placed.
    std::optional<QVariant> broken(const char* why) {
        m_broken = true;
        return fail(why);
    }

    bool brokenAt(const char* why) {
        broken(why);
        return false;
    }

    // After the one value of a recovered document: whatever follows is ignored.
    std::optional<QVariant> trailing(std::optional<QVariant> value, const char* why) {
        fail(why);
        if (!m_recover)
            return std::nullopt;
        m_dropped.append(QStringLiteral("what follows the value: %1").arg(m_error));
        return value;
    }

    // The path of the value being read, for naming what is left out.
    QString currentPath() const {
        QString path;
        for (const PathPart& part : m_path) {
            if (part.index >= 0)
                path += QStringLiteral("[%1]").arg(part.index);
            else
                path += path.isEmpty() ? part.key : QLatin1Char('.') + part.key;
        }
        return path.isEmpty() ? QStringLiteral("the root value") : path;
    }

    // The path is kept only when recovering, where it names what is left out.
    void enter(const QString& key, qsizetype index = -1) {
        if (m_recover)
            m_path.push_back({key, index});
    }
    void leave() {
        if (m_recover)
            m_path.pop_back();
    }

    // After a value of a container failed to read: in recovery, notes it as left out and moves
    // past its end tag. False when reading cannot go on (not recovering, or the structure is
    // damaged), and the container ends with what it has.
    bool dropValue(bool silently = false) {
        if (!m_recover || m_broken)
            return false;
        if (!silently)
            m_dropped.append(QStringLiteral("%1: %2").arg(currentPath(), m_error));
        m_error.clear();
        return m_consumed || skipRestOfElement();
    }

    // From inside an element to past its end tag, whatever it holds.
    bool skipRestOfElement() {
        int open = 1;
        while (m_p < m_end) {
            const void* found = std::memchr(m_p, '<', size_t(m_end - m_p));
            if (!found)
                break;
            m_p = static_cast<const char*>(found);
            if (startsWith("<!--")) {
                if (!skipPast("-->"))
                    break;
            } else if (startsWith("<![CDATA[")) {
                if (!skipPast("]]>"))
                    break;
            } else if (startsWith("<?")) {
                if (!skipPast("?>"))
                    break;
            } else if (startsWith("</")) {
                if (!skipPast(">"))
                    break;
                if (--open == 0) {
                    m_consumed = true;
                    return true;
                }
            } else {
                Tag tag;
                if (!openTag(tag))
                    return false;
                open += tag.closed ? 0 : 1;
            }
        }
        return brokenAt("the document ends inside an element");
    }

    // What a container returns when it cannot go on: in recovery what it has read so far. A list
    // keeps the items before the damage; a dictionary inside the document is one record, which
    // is left out whole rather than kept with some of its keys.
    std::optional<QVariant> partial(QVariant value, int depth) {
        if (!m_recover || !m_broken)
            return std::nullopt;
        if (depth > 1 && value.metaType().id() == QMetaType::QVariantMap) {
            m_dropped.append(QStringLiteral("%1: cut short").arg(currentPath()));
            return std::nullopt;
        }
        return value;
    }

    bool startsWith(const char* text) const {
        const size_t n = std::strlen(text);
        return size_t(m_end - m_p) >= n && std::memcmp(m_p, text, n) == 0;
    }

    bool skipPast(const char* terminator) {
        const size_t n = std::strlen(terminator);
        for (; size_t(m_end - m_p) >= n; ++m_p) {
            if (std::memcmp(m_p, terminator, n) == 0) {
                m_p += n;
                return true;
            }
        }
        m_p = m_end;
        return false;
    }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    // White space, comments and (in the prolog) the declaration and DOCTYPE.
    bool skipMisc(bool prolog) {
        for (;;) {
            while (m_p < m_end && isSpace(*m_p))
                ++m_p;
            if (startsWith("<!--")) {
                if (!skipPast("-->"))
                    return brokenAt("unterminated comment");
            } else if (prolog && startsWith("<?")) {
                if (!skipPast("?>"))
                    return brokenAt("unterminated declaration");
            } else if (prolog && startsWith("<!DOCTYPE")) {
                const char* start = m_p;
                if (!skipPast(">"))
                    return brokenAt("unterminated DOCTYPE");
                if (std::memchr(start, '[', size_t(m_p - start)))
                    return failed("DOCTYPE with an internal subset");
            } else {
                return true;
            }
        }
    }

    bool openTag(Tag& tag) {
        if (m_p >= m_end || *m_p != '<' || m_end - m_p < 2 || m_p[1] == '/')
            return brokenAt("expected a start tag");
        ++m_p;
        const char* name = m_p;
        while (m_p < m_end && !isSpace(*m_p) && *m_p != '>' && *m_p != '/')
            ++m_p;
        tag.name = QByteArrayView(name, m_p - name);
        if (tag.name.isEmpty())
            return brokenAt("a tag without a name");
        // Attributes are skipped; a quoted value may hold '>' or '/'.
        char quote = 0;
        for (; m_p < m_end; ++m_p) {
            const char c = *m_p;
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                tag.closed = m_p > name && m_p[-1] == '/';
                ++m_p;
                return true;
            }
        }
        return brokenAt("unterminated start tag");
    }

    bool closeTag(QByteArrayView name) {
        if (!startsWith("</"))
            return brokenAt("expected an end tag");
        m_p += 2;
        if (size_t(m_end - m_p) < size_t(name.size()) ||
            std::memcmp(m_p, name.constData(), size_t(name.size())) != 0)
            return brokenAt("mismatched end tag");
        m_p += name.size();
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
        if (m_p >= m_end || *m_p != '>')
            return brokenAt("malformed end tag");
        ++m_p;
        return true;
    }

    static bool isXmlCharacter(uint c) {
        if (c < 0x20)
            return c == '\t' || c == '\n' || c == '\r';
        return (c < 0xD800) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
    }

    bool appendUtf8(QString& out, const char* from, const char* to) {
        if (from == to)
            return true;
        bool ascii = true;
        for (const char* c = from; c < to; ++c) {
            if (uchar(*c) >= 0x80) {
                ascii = false;
                break;
            }
        }
        if (ascii) {
            out += QLatin1String(from, to - from);
        } else {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            QString decoded = utf8(QByteArrayView(from, to - from));
            if (utf8.hasError())
                return failed("text that is not UTF-8");
            out += decoded;
        }
        return true;
    }

    // Character data up to the next '<' that is not CDATA, with references resolved and line
    // ends normalised. Element content is not allowed inside.
    bool text(QString& out) {
        const char* run = m_p;
        while (m_p < m_end) {
            const char c = *m_p;
            if (c == '<') {
                if (!startsWith("<![CDATA["))
                    break;
                if (!appendUtf8(out, run, m_p))
                    return false;
                m_p += 9;
                const char* data = m_p;
                if (!skipPast("]]>"))
                    return brokenAt("unterminated CDATA");
                if (!appendUtf8(out, data, m_p - 3))
                    return false;
                run = m_p;
            } else if (c == '&') {
                if (!appendUtf8(out, run, m_p) || !reference(out))
                    return false;
                run = m_p;
            } else if (c == '\r') {
                if (!appendUtf8(out, run, m_p))
                    return false;
                out += QLatin1Char('\n');
                ++m_p;
                if (m_p < m_end && *m_p == '\n')
                    ++m_p;
                run = m_p;
            } else if (uchar(c) < 0x20 && c != '\t' && c != '\n') {
                return failed("a control character in text");
            } else {
                ++m_p;
            }
        }
        return appendUtf8(out, run, m_p);
    }

    bool reference(QString& out) {
        const char* semicolon = m_p;
        while (semicolon < m_end && *semicolon != ';' && semicolon - m_p < 12)
            ++semicolon;
        if (semicolon >= m_end || *semicolon != ';')
            return failed("malformed reference");
        const QByteArray name(m_p + 1, semicolon - m_p - 1);
        m_p = semicolon + 1;
        if (name == "amp")
            out += QLatin1Char('&');
        else if (name == "lt")
            out += QLatin1Char('<');
        else if (name == "gt")
            out += QLatin1Char('>');
        else if (name == "quot")
            out += QLatin1Char('"');
        else if (name == "apos")
            out += QLatin1Char('\'');
        else if (name.startsWith('#')) {
            bool ok = false;
            const uint code =
                name.startsWith("#x") ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
            if (!ok || !isXmlCharacter(code))
                return failed("a character reference to no valid character");
            const char32_t codePoint = code;
            out += QString::fromUcs4(&codePoint, 1);
        } else {
            return failed("an unknown entity");
        }
        return true;
    }

    // The text content of a simple element whose start tag was read.
    std::optional<QString> simpleBody(const Tag& tag) {
        QString body;
        if (tag.closed)
            return body;
        if (!plainText(body) && !text(body))
            return std::nullopt;
        if (!closeTag(tag.name))
            return std::nullopt;
        return body;
    }

    // Fast path for the common body: short ASCII without references, line ends or CDATA.
    // Keys and small values repeat in every record, so they share one QString each.
    bool plainText(QString& out) {
        const void* found = std::memchr(m_p, '<', size_t(m_end - m_p));
        if (!found)
            return false;
        const char* stop = static_cast<const char*>(found);
        if (m_end - stop < 2 || stop[1] != '/')
            return false;
        for (const char* c = m_p; c < stop; ++c) {
            const uchar u = uchar(*c);
            if (u >= 0x80 || u == '&' || (u < 0x20 && u != '\t' && u != '\n'))
                return false;
        }
        const std::string_view view(m_p, size_t(stop - m_p));
        m_p = stop;
        if (view.size() > 32) {
            out = QString::fromLatin1(view.data(), qsizetype(view.size()));
            return true;
        }
        const auto it = m_interned.find(view);
        if (it != m_interned.end()) {
            out = it->second;
            return true;
        }
        out = QString::fromLatin1(view.data(), qsizetype(view.size()));
        if (m_interned.size() < 4096)
            m_interned.emplace(view, out);
        return true;
    }

    std::optional<QVariant> value(const Tag& tag, int depth) {
        // Whether the element was read to its end tag, so that a value left out is not skipped twice.
        m_consumed = tag.closed;
        if (depth > PropertyListReader::maximumDepth)
            return fail("values nested too deeply");
        if (tag.name == "dict")
            return dictionary(tag, depth);
        if (tag.name == "array")
            return array(tag, depth);
        if (tag.name == "true" || tag.name == "false") {
            const std::optional<QString> body = simpleBody(tag);
            if (!body)
                return std::nullopt;
            m_consumed = true;
            if (!body->trimmed().isEmpty())
                return fail("a boolean element with content");
            return QVariant(tag.name == "true");
        }
        if (tag.name != "string" && tag.name != "integer" && tag.name != "real" && tag.name != "date" &&
            tag.name != "data")
            return fail("an unknown element");
        const std::optional<QString> body = simpleBody(tag);
        if (!body)
            return std::nullopt;
        m_consumed = true;
        if (tag.name == "string")
            return QVariant(*body);
        if (tag.name == "integer") {
            bool ok = false;
            const qint64 number = body->trimmed().toLongLong(&ok);
            if (!ok)
                return fail("not an integer");
            return QVariant(number);
        }
        if (tag.name == "real")
            return real(body->trimmed());
        if (tag.name == "date") {
            const QDateTime date = QDateTime::fromString(body->trimmed(), Qt::ISODateWithMs);
            if (!date.isValid())
                return fail("not a date");
            return QVariant(date.toUTC());
        }
        if (tag.name == "data") {
            QByteArray base64 = body->toLatin1();
            base64.replace(' ', "").replace('\n', "").replace('\t', "").replace('\r', "");
            auto decoded = QByteArray::fromBase64Encoding(
                base64, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                return fail("invalid base64 in <data>");
            return QVariant(*decoded);
        }
        return fail("an unknown element");
    }

    std::optional<QVariant> real(const QString& body) {
        if (body == QLatin1String("nan"))
            return QVariant(std::numeric_limits<double>::quiet_NaN());
        if (body == QLatin1String("+infinity") || body == QLatin1String("inf"))
            return QVariant(std::numeric_limits<double>::infinity());
        if (body == QLatin1String("-infinity") || body == QLatin1String("-inf"))
            return QVariant(-std::numeric_limits<double>::infinity());
        bool ok = false;
        const double number = body.toDouble(&ok);
        if (!ok)
            return fail("not a real number");
        return QVariant(number);
    }

    // Between the children of a container only white space and comments may stand.
    bool atEndOf(QByteArrayView name, bool& end) {
        if (!skipMisc(false))
            return false;
        end = startsWith("</");
        return !end || closeTag(name);
    }

    std::optional<QVariant> dictionary(const Tag& tag, int depth) {
        QVariantMap map;
        if (tag.closed)
            return QVariant(map);
        for (;;) {
            bool end = false;
            if (!atEndOf(tag.name, end))
                return partial(map, depth);
            if (end)
                return QVariant(map);
            Tag keyTag;
            if (!openTag(keyTag))
                return partial(map, depth);
            if (keyTag.name != "key") {
                broken("a dictionary entry without <key>");
                return partial(map, depth);
            }
            m_consumed = keyTag.closed;
            std::optional<QString> key = simpleBody(keyTag);
            if (!key) {
                enter(QStringLiteral("(an unreadable key)"));
                const bool skipped = dropValue();
                leave();
                if (!skipped)
                    return partial(map, depth);
            }
            Tag valueTag;
            if (!skipMisc(false) || !openTag(valueTag)) {
                broken("a key without a value");
                return partial(map, depth);
            }
            enter(key ? *key : QString());
            std::optional<QVariant> item = value(valueTag, depth + 1);
            const bool kept = item && key;
            if (kept)
                map.insert(*key, std::move(*item));
            // The value of an unreadable key is skipped without a second line.
            const bool goOn = item ? !m_broken : dropValue(!key);
            leave();
            if (!goOn)
                return partial(map, depth);
        }
    }

    std::optional<QVariant> array(const Tag& tag, int depth) {
        QVariantList list;
        if (tag.closed)
            return QVariant(list);
        for (qsizetype index = 0;; ++index) {
            bool end = false;
            if (!atEndOf(tag.name, end))
                return partial(list, depth);
            if (end)
                return QVariant(list);
            Tag itemTag;
            if (!openTag(itemTag))
                return partial(list, depth);
            enter(QString(), index);
            std::optional<QVariant> item = value(itemTag, depth + 1);
            if (item)
                list.append(std::move(*item));
            const bool goOn = item ? !m_broken : dropValue();
            leave();
            if (!goOn)
                return partial(list, depth);
        }
    }

    const char* m_begin;
    const char* m_p;
    const char* m_end;
    QString m_error;
    std::unordered_map<std::string_view, QString> m_interned;
    const bool m_recover;
    // The structure is damaged: reading ends, keeping what was read.
    bool m_broken = false;
    bool m_consumed = false;
    struct PathPart {
        QString key;
        qsizetype index = -1; // an item of a list
    };
    std::vector<PathPart> m_path;
    QStringList m_dropped;
};

} // namespace

std::optional<QVariant> PropertyListReader::read(const QByteArray& xml, QString* error) {
    Parser parser(xml);
    std::optional<QVariant> root = parser.document();
    if (!root && error)
        *error = parser.error();
    return root;
}

PropertyListReader::Recovered PropertyListReader::readRecovering(const QByteArray& xml) {
    Parser parser(xml, true);
    Recovered recovered;
    recovered.value = parser.document();
    recovered.dropped = parser.dropped();
    if (!recovered.value && recovered.dropped.isEmpty())
        recovered.dropped.append(parser.error());
    return recovered;
}

} // namespace egd
