/*
 * Turns a QVariant tree into an XML property-list document. document() writes the declaration and
 * the <plist> wrapper and passes the root to appendValue, which recurses through maps, hashes and
 * lists and writes scalars through appendText, appendSimple and realText. isRepresentable walks
 * the same types separately and reports why a value could not be written and read back.
 * appendValue never calls it and writes an empty <string> for any type it does not handle, so a
 * value has to pass isRepresentable before document() for the output to match it.
 */
#include "PropertyListWriter.h"

#include <QDateTime>
#include <QMetaType>

#include <cmath>
#include <limits>

namespace egd {
namespace {

// XML 1.0 cannot carry most control characters, not even as character references.
bool isXmlCharacter(char16_t c) {
    // Below 0x20 only tab, LF and CR are allowed; surrogates pass here and are checked as pairs by
    // isXmlText.
    if (c < 0x20)
        return c == u'\t' || c == u'\n' || c == u'\r';
    // U+FFFE and U+FFFF are the two BMP code units XML's Char range leaves out besides controls
    // and lone surrogates.
    return c != 0xFFFE && c != 0xFFFF;
}

bool isXmlText(const QString& text) {
    const qsizetype size = text.size();
    const QChar* data = text.constData();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        // A high surrogate must be followed by a low one; together they form a code point above
        // U+FFFF, which XML accepts, so both units are consumed.
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= size || !QChar::isLowSurrogate(data[i + 1].unicode()))
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c) || !isXmlCharacter(c)) {
            return false;
        }
    }
    return true;
}

void appendText(QByteArray& out, const QString& text) {
    // Most texts are plain ASCII: copy them byte by byte without a temporary buffer.
    const qsizetype start = out.size();
    // The buffer grows by one byte per UTF-16 unit up front, so ASCII text is written in place
    // with no second allocation.
    out.resize(start + text.size());
    char* to = out.data() + start;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // On the first character that needs escaping or is not ASCII, the bytes written so far are
        // discarded and the whole text is redone. For "a<b", 'a' is written, '<' truncates back to
        // start, and the slow path emits "a&lt;b". Quotes stay unescaped because text only ever
        // goes into element content.
        if (u >= 0x80 || u == u'&' || u == u'<' || u == u'>' || u == u'\r') {
            out.resize(start);
            QString escaped;
            escaped.reserve(text.size() + 16);
            for (QChar e : text) {
                switch (e.unicode()) {
                case u'&':
                    escaped += QLatin1String("&amp;");
                    break;
                case u'<':
                    escaped += QLatin1String("&lt;");
                    break;
                case u'>':
                    escaped += QLatin1String("&gt;");
                    break;
                // A literal CR would come back as LF after XML line-end normalisation.
                case u'\r':
                    escaped += QLatin1String("&#13;");
                    break;
                default:
                    escaped += e;
                }
            }
            out += escaped.toUtf8();
            return;
        }
        *to++ = char(u);
    }
}

// The body is copied unescaped; callers pass only digits, number text, base64 or ISO dates, which
// contain no markup characters.
void appendSimple(QByteArray& out, const char* tag, const QByteArray& body) {
    out += '<';
    out += tag;
    out += '>';
    out += body;
    out += "</";
    out += tag;
    out += ">\n";
}

QByteArray realText(double d) {
    if (std::isnan(d))
        return "nan";
    if (std::isinf(d))
        return d > 0 ? "+infinity" : "-infinity";
    // max_digits10 (17) significant digits make the text parse back to the same double; 0.1 is
    // written as "0.10000000000000001". The spellings for NaN and infinity above are ones the
    // reader's real() accepts.
    return QByteArray::number(d, 'g', std::numeric_limits<double>::max_digits10);
}

void appendValue(QByteArray& out, const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::QVariantMap: {
        // QVariantMap iterates in key order, so dictionaries come out with sorted keys and the
        // same input always gives the same bytes.
        const QVariantMap map = value.toMap();
        if (map.isEmpty()) {
            out += "<dict/>\n";
            return;
        }
        out += "<dict>\n";
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            out += "<key>";
            appendText(out, it.key());
            out += "</key>\n";
            appendValue(out, it.value());
        }
        out += "</dict>\n";
        return;
    }
    case QMetaType::QVariantHash: {
        // Copying into a QVariantMap sorts the hash keys, so a hash is written exactly like a map
        // with the same entries.
        QVariantMap sorted;
        const QVariantHash hash = value.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            sorted.insert(it.key(), it.value());
        appendValue(out, sorted);
        return;
    }
    case QMetaType::QVariantList:
    // toList turns each QString into its own QVariant, so every item is written as a <string>.
    case QMetaType::QStringList: {
        const QVariantList list = value.toList();
        if (list.isEmpty()) {
            out += "<array/>\n";
            return;
        }
        out += "<array>\n";
        for (const QVariant& item : list)
            appendValue(out, item);
        out += "</array>\n";
        return;
    }
    case QMetaType::QString: {
        out += "<string>";
        appendText(out, value.toString());
        out += "</string>\n";
        return;
    }
    case QMetaType::Bool:
        out += value.toBool() ? "<true/>\n" : "<false/>\n";
        return;
    // All three types fit in qint64, so one conversion serves them all.
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        appendSimple(out, "integer", QByteArray::number(value.toLongLong()));
        return;
    case QMetaType::ULongLong:
        // isRepresentable refuses values above qint64's maximum, which the reader's toLongLong
        // could not take back.
        appendSimple(out, "integer", QByteArray::number(value.toULongLong()));
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        appendSimple(out, "real", realText(value.toDouble()));
        return;
    case QMetaType::QDateTime:
        // The format's dates are whole seconds (YYYY-MM-DDTHH:MM:SSZ): other readers refuse a
        // whole file over a fraction. The reader takes both.
        appendSimple(out, "date", value.toDateTime().toUTC().toString(Qt::ISODate).toLatin1());
        return;
    case QMetaType::QByteArray:
        appendSimple(out, "data", value.toByteArray().toBase64());
        return;
    default:
        // An invalid QVariant lands here as well and is written as <string></string>.
        appendSimple(out, "string", QByteArray());
    }
}

} // namespace

// levels is how deep the value may still go, and each step down passes levels - 1. With levels 2,
// a map of scalars passes (the scalars are checked at 1), but a map holding a list of scalars
// fails, because the scalars reach 0. reason is written only by the check that fails.
bool PropertyListWriter::isRepresentable(const QVariant& value, QString* reason, int levels) {
    auto fail = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (levels < 1)
        return fail(QStringLiteral("values nested more than %1 levels deep").arg(maximumLevels));
    const int inner = levels - 1;
    switch (value.metaType().id()) {
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!isXmlText(it.key()))
                return fail(QStringLiteral("a dictionary key holds a character XML cannot carry"));
            if (!isRepresentable(it.value(), reason, inner))
                return false;
        }
        return true;
    }
    case QMetaType::QVariantHash: {
        const QVariantHash hash = value.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
            if (!isXmlText(it.key()))
                return fail(QStringLiteral("a dictionary key holds a character XML cannot carry"));
            if (!isRepresentable(it.value(), reason, inner))
                return false;
        }
        return true;
    }
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        for (const QVariant& item : list)
            if (!isRepresentable(item, reason, inner))
                return false;
        return true;
    }
    case QMetaType::QStringList: {
        // A QStringList's items are not checked through the recursion, so their level is checked
        // here: with inner below 1, a non-empty list fails as a QVariantList of strings would,
        // while an empty one passes.
        if (inner < 1 && !value.toStringList().isEmpty())
            return fail(QStringLiteral("values nested more than %1 levels deep").arg(maximumLevels));
        const QStringList list = value.toStringList();
        for (const QString& item : list)
            if (!isXmlText(item))
                return fail(QStringLiteral("a string holds a character XML cannot carry"));
        return true;
    }
    case QMetaType::QString:
        return isXmlText(value.toString()) ||
               fail(QStringLiteral("a string holds a character XML cannot carry"));
    case QMetaType::ULongLong:
        return value.toULongLong() <= quint64(std::numeric_limits<qint64>::max()) ||
               fail(QStringLiteral("an integer does not fit 64 signed bits"));
    case QMetaType::QDateTime: {
        // Only what the reader takes back: four-digit years of the common era.
        const QDateTime date = value.toDateTime();
        if (!date.isValid())
            return fail(QStringLiteral("an invalid date"));
        const QDateTime utc = date.toUTC();
        // Formatting and parsing the UTC time must give back the same instant; QDateTime's ==
        // compares instants, so the original's time zone does not cause a mismatch.
        const bool readable =
            utc.date().year() >= 1 && utc.date().year() <= 9999 &&
            QDateTime::fromString(utc.toString(Qt::ISODateWithMs), Qt::ISODateWithMs) == date;
        return readable || fail(QStringLiteral("a date outside the years 1 to 9999"));
    }
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    // NaN and the infinities are included; realText writes them as words.
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QByteArray:
        return true;
    default:
        return fail(
            QStringLiteral("values of type %1 cannot be stored")
                .arg(QString::fromLatin1(value.metaType().name() ? value.metaType().name() : "invalid")));
    }
}

QByteArray PropertyListWriter::document(const QVariant& root) {
    QByteArray out;
    out.reserve(4096);
    // The reader skips attributes on <plist>, so the version attribute does not affect reading.
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    appendValue(out, root);
    out += "</plist>\n";
    return out;
}

} // namespace egd
