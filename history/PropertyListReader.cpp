/*
 * Parses an XML property list into nested QVariants: dict becomes a QVariantMap, array a
 * QVariantList, and the leaf elements a QString, qint64, double, UTC QDateTime, QByteArray or
 * bool. A file-local Parser walks one QXmlStreamReader. document() checks the <plist> root and
 * takes exactly one value, value() picks a conversion by element name and recurses through
 * dictionary() and array() with a depth that grows by one per level, and every failure passes
 * through fail(), which keeps only the first message. read() is the entry point and hands that
 * message to the caller.
 */
#include "PropertyListReader.h"

#include <QDateTime>
#include <QXmlStreamReader>

#include <limits>

namespace egd {
namespace {

class Parser {
public:
    explicit Parser(const QByteArray& xml) : m_reader(xml) {}

    std::optional<QVariant> document()
    {
        if (!m_reader.readNextStartElement())
            return fail(QStringLiteral("no root element"));
        if (m_reader.name() != QLatin1String("plist"))
            return fail(QStringLiteral("the root element is not <plist>"));
        // readNextStartElement returns false on </plist>, so an empty <plist></plist> fails here.
        if (!m_reader.readNextStartElement())
            return fail(QStringLiteral("the property list holds no value"));
        // The root value counts as depth 1.
        std::optional<QVariant> root = value(1);
        if (!root)
            return std::nullopt;
        // After value() the reader stands on the value's end element, so a second start element
        // inside <plist> is the only way this succeeds.
        if (m_reader.readNextStartElement())
            return fail(QStringLiteral("more than one value in <plist>"));
        // Reads to the end so that broken XML after </plist> still shows up as a reader error
        // below.
        while (!m_reader.atEnd())
            m_reader.readNext();
        if (m_reader.hasError())
            return fail(m_reader.errorString());
        return root;
    }

    QString error() const { return m_error; }

private:
    // Nested failures return up through callers that call fail() again, so only the first,
    // innermost message is kept. The reader's own error wins over `why`, which is why callers may
    // pass an empty reason when the reader failed. Returns nullopt so a caller can write `return
    // fail(...)`.
    std::optional<QVariant> fail(const QString& why)
    {
        if (m_error.isEmpty()) {
            const QString where = QStringLiteral(" (line %1, column %2)")
                                      .arg(m_reader.lineNumber())
                                      .arg(m_reader.columnNumber());
            m_error = (m_reader.hasError() ? m_reader.errorString() : why) + where;
        }
        return std::nullopt;
    }

    std::optional<QString> text()
    {
        // With the reader's default behaviour, a child element inside a leaf is a reader error.
        QString body = m_reader.readElementText();
        if (m_reader.hasError())
            return std::nullopt;
        return body;
    }

    // The reader stands on the start element of a value.
    std::optional<QVariant> value(int depth)
    {
        // The check runs before anything inside the element is read, so nesting deeper than
        // maximumDepth stops the recursion at that depth.
        if (depth > PropertyListReader::maximumDepth)
            return fail(QStringLiteral("values nested too deeply"));
        const QStringView tag = m_reader.name();
        if (tag == QLatin1String("dict"))
            return dictionary(depth);
        if (tag == QLatin1String("array"))
            return array(depth);
        if (tag == QLatin1String("true") || tag == QLatin1String("false")) {
            // Decided before text() moves the reader past the element that `tag` views.
            const bool flag = tag == QLatin1String("true");
            const std::optional<QString> body = text();
            // <true/> or <true> </true> passes; any other content fails.
            if (!body || !body->trimmed().isEmpty())
                return fail(QStringLiteral("a boolean element with content"));
            return QVariant(flag);
        }
        // Copied because the view from name() refers to the reader's current token, which text()
        // replaces.
        const QString name = tag.toString();
        const std::optional<QString> body = text();
        if (!body)
            return fail(QString());
        if (name == QLatin1String("string"))
            return QVariant(*body);
        if (name == QLatin1String("integer")) {
            bool ok = false;
            // Surrounding whitespace is ignored: " 7 " gives 7, while "1.5" or a number outside
            // the qint64 range fails.
            const qint64 number = body->trimmed().toLongLong(&ok);
            if (!ok)
                return fail(QStringLiteral("not an integer: %1").arg(body->left(40)));
            return QVariant(number);
        }
        if (name == QLatin1String("real"))
            return real(body->trimmed());
        if (name == QLatin1String("date")) {
            QDateTime date = QDateTime::fromString(body->trimmed(), Qt::ISODateWithMs);
            if (!date.isValid())
                return fail(QStringLiteral("not a date: %1").arg(body->left(40)));
            return QVariant(date.toUTC());
        }
        if (name == QLatin1String("data")) {
            QByteArray base64 = body->toLatin1();
            // Base64 in <data> is usually wrapped over lines, so whitespace is dropped. Any other
            // stray byte makes the decoder abort, and toLatin1 turns characters outside Latin-1
            // into '?', which then fails as well.
            base64.replace(' ', "").replace('\n', "").replace('\t', "").replace('\r', "");
            auto decoded = QByteArray::fromBase64Encoding(
                base64, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                return fail(QStringLiteral("invalid base64 in <data>"));
            return QVariant(*decoded);
        }
        return fail(QStringLiteral("unknown element <%1>").arg(name));
    }

    std::optional<QVariant> real(const QString& body)
    {
        // The special spellings are matched exactly and case-sensitively before the general parse.
        if (body == QLatin1String("nan"))
            return QVariant(std::numeric_limits<double>::quiet_NaN());
        if (body == QLatin1String("+infinity") || body == QLatin1String("inf"))
            return QVariant(std::numeric_limits<double>::infinity());
        if (body == QLatin1String("-infinity") || body == QLatin1String("-inf"))
            return QVariant(-std::numeric_limits<double>::infinity());
        bool ok = false;
        const double number = body.toDouble(&ok);
        if (!ok)
            return fail(QStringLiteral("not a real number: %1").arg(body.left(40)));
        return QVariant(number);
    }

    std::optional<QVariant> dictionary(int depth)
    {
        QVariantMap map;
        // Entries must come as <key> followed by one value. The loop ends on </dict> or on a
        // reader error, which is told apart below.
        while (m_reader.readNextStartElement()) {
            if (m_reader.name() != QLatin1String("key"))
                return fail(QStringLiteral("a dictionary entry without <key>"));
            const std::optional<QString> key = text();
            if (!key)
                return fail(QString());
            if (!m_reader.readNextStartElement())
                return fail(QStringLiteral("the key \"%1\" has no value").arg(key->left(40)));
            std::optional<QVariant> item = value(depth + 1);
            if (!item)
                return std::nullopt;
            // A repeated key replaces the earlier value, so the last one wins.
            map.insert(*key, *item);
        }
        if (m_reader.hasError())
            return fail(QString());
        return QVariant(map);
    }

    std::optional<QVariant> array(int depth)
    {
        QVariantList list;
        // Items keep their document order.
        while (m_reader.readNextStartElement()) {
            std::optional<QVariant> item = value(depth + 1);
            if (!item)
                return std::nullopt;
            list.append(std::move(*item));
        }
        if (m_reader.hasError())
            return fail(QString());
        return QVariant(list);
    }

    QXmlStreamReader m_reader;
    QString m_error;
};

} // namespace

std::optional<QVariant> PropertyListReader::read(const QByteArray& xml, QString* error)
{
    Parser parser(xml);
    std::optional<QVariant> root = parser.document();
    // `error` may be null. It is written only when parsing failed.
    if (!root && error)
        *error = parser.error();
    return root;
}

} // namespace egd
