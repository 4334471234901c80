/*
 * Turns the remote configuration texts into typed values and stops at the first mismatch. Each
 * public decoder creates a Decoding, parses the bytes and walks the JSON with its typed readers.
 * Each reader either fills its output or writes "path: reason" to the caller's error and returns
 * false, and every caller stops at the first false and returns nullopt. Paths grow as the walk
 * descends, e.g. "apps[2].appURL: key not found" or "k[0].buttonTexts.de: expected a string".
 * decodeListsByKey serves the ads and offers documents, which share the shape of named lists of
 * objects.
 */
#include "RemoteConfigDecoder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringDecoder>

#include <cmath>

namespace egd {
namespace {

// Collects the first failure with the path where it happened.
class Decoding {
public:
    // A null error pointer only turns off the message; decoding fails the same way.
    explicit Decoding(QString* error) : m_error(error) {}

    // Overwrites any earlier message; because callers stop at the first false, the message kept is
    // the first failure. An empty path gives the reason alone.
    bool fail(const QString& path, const QString& why) {
        if (m_error)
            *m_error = path.isEmpty() ? why : path + QStringLiteral(": ") + why;
        return false;
    }

    std::optional<QJsonValue> parse(const QByteArray& json) {
        // Empty input fails with its own message before any parsing.
        if (json.isEmpty()) {
            fail({}, QStringLiteral("empty document"));
            return std::nullopt;
        }
        // The UTF-8 check runs before the JSON parse, so bad bytes are reported as an encoding
        // fault rather than as a parse offset.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        (void)QString(utf8(json));
        if (utf8.hasError()) {
            fail({}, QStringLiteral("not valid UTF-8"));
            return std::nullopt;
        }
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            // The offset is the parser's position in the input.
            fail({}, QStringLiteral("invalid JSON at offset %1: %2")
                         .arg(parseError.offset)
                         .arg(parseError.errorString()));
            return std::nullopt;
        }
        // Both arrays and objects are returned, so each caller's own object() check reports a
        // wrong root type at the empty path.
        if (document.isArray())
            return QJsonValue(document.array());
        return QJsonValue(document.object());
    }

    // Each typed reader below leaves `out` untouched when it fails.
    bool object(const QJsonValue& value, const QString& path, QJsonObject& out) {
        if (!value.isObject())
            return fail(path, QStringLiteral("expected an object"));
        out = value.toObject();
        return true;
    }

    bool array(const QJsonValue& value, const QString& path, QJsonArray& out) {
        if (!value.isArray())
            return fail(path, QStringLiteral("expected an array"));
        out = value.toArray();
        return true;
    }

    bool string(const QJsonValue& value, const QString& path, QString& out) {
        if (!value.isString())
            return fail(path, QStringLiteral("expected a string"));
        out = value.toString();
        return true;
    }

    bool boolean(const QJsonValue& value, const QString& path, bool& out) {
        if (!value.isBool())
            return fail(path, QStringLiteral("expected a boolean"));
        out = value.toBool();
        return true;
    }

    bool integer(const QJsonValue& value, const QString& path, qint64& out) {
        const double number = value.toDouble();
        // Only finite whole numbers within the bound pass: 3 and -3.0 pass, while 2.5 and "3"
        // fail; toInteger() then converts the number exactly.
        if (!value.isDouble() || !std::isfinite(number) || std::trunc(number) != number ||
            std::abs(number) > 9.007199254740992e15)
            return fail(path, QStringLiteral("expected an integer"));
        out = value.toInteger();
        return true;
    }

    // A required member: fails with "key not found" when absent.
    bool member(const QJsonObject& object, const char* key, const QString& path, QJsonValue& out) {
        // A member that is present but null counts as found; the typed reader then rejects it.
        const auto it = object.constFind(QLatin1String(key));
        if (it == object.constEnd())
            return fail(path + QLatin1Char('.') + QLatin1String(key), QStringLiteral("key not found"));
        out = *it;
        return true;
    }

    bool requiredString(const QJsonObject& object, const char* key, const QString& path, QString& out) {
        QJsonValue value;
        // The value's path includes the key, e.g. "apps[0].storeURL: expected a string"; an absent
        // key gives the same path with "key not found".
        return member(object, key, path, value) &&
               string(value, path + QLatin1Char('.') + QLatin1String(key), out);
    }

    // Every member value must be a string; entries read before a failure stay in `out`, which the
    // callers then drop.
    bool stringMap(const QJsonValue& value, const QString& path, QMap<QString, QString>& out) {
        QJsonObject object;
        if (!this->object(value, path, object))
            return false;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            QString text;
            if (!string(it.value(), path + QLatin1Char('.') + it.key(), text))
                return false;
            out.insert(it.key(), text);
        }
        return true;
    }

    bool stringList(const QJsonValue& value, const QString& path, QStringList& out) {
        QJsonArray items;
        if (!array(value, path, items))
            return false;
        for (qsizetype i = 0; i < items.size(); ++i) {
            QString text;
            // Indexes are written into the path, e.g. "apps[0].appIdentifiers[1]".
            if (!string(items.at(i), path + QStringLiteral("[%1]").arg(i), text))
                return false;
            out.append(text);
        }
        return true;
    }

    // Fields are checked in a fixed order, so when several are faulty, the first one in this order
    // is reported.
    bool app(const QJsonValue& value, const QString& path, AppMetaData& out) {
        QJsonObject object;
        QJsonValue field;
        if (!this->object(value, path, object))
            return false;
        if (!member(object, "appIdentifiers", path, field) ||
            !stringList(field, path + QStringLiteral(".appIdentifiers"), out.appIdentifiers))
            return false;
        if (!member(object, "appName", path, field) ||
            !stringMap(field, path + QStringLiteral(".appName"), out.appName))
            return false;
        if (!requiredString(object, "appURL", path, out.appURL) ||
            !requiredString(object, "appURLPro", path, out.appURLPro) ||
            !requiredString(object, "ratingURL", path, out.ratingURL) ||
            !requiredString(object, "ratingURLPro", path, out.ratingURLPro) ||
            !requiredString(object, "storeURL", path, out.storeURL) ||
            !requiredString(object, "storeURLPro", path, out.storeURLPro))
            return false;
        // isMultiApp alone is optional: absent or null leaves it empty, and any other non-boolean
        // fails.
        const QJsonValue multi = object.value(QLatin1String("isMultiApp"));
        if (!multi.isUndefined() && !multi.isNull()) {
            bool flag = false;
            if (!boolean(multi, path + QStringLiteral(".isMultiApp"), flag))
                return false;
            out.isMultiApp = flag;
        }
        if (!member(object, "shouldShow", path, field) ||
            !boolean(field, path + QStringLiteral(".shouldShow"), out.shouldShow))
            return false;
        // calculationsUntilInterstitial must be a whole number as integer() defines it.
        return member(object, "calculationsUntilInterstitial", path, field) &&
               integer(field, path + QStringLiteral(".calculationsUntilInterstitial"),
                       out.calculationsUntilInterstitial);
    }

private:
    QString* m_error;
};

// Decodes `json` as an object whose every value is a list of T read by `item`.
template <typename T, typename ItemReader>
std::optional<QMap<QString, QList<T>>> decodeListsByKey(const QByteArray& json, QString* error,
                                                        ItemReader item) {
    // Decodes into a fresh map; any failure anywhere returns nullopt, never a partial map.
    Decoding decoding(error);
    const std::optional<QJsonValue> root = decoding.parse(json);
    QJsonObject object;
    if (!root || !decoding.object(*root, {}, object))
        return std::nullopt;
    QMap<QString, QList<T>> result;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        QJsonArray items;
        // Each top-level key names a list, and its path is the key itself, e.g. "k: expected an
        // array".
        if (!decoding.array(it.value(), it.key(), items))
            return std::nullopt;
        QList<T> list;
        for (qsizetype i = 0; i < items.size(); ++i) {
            // T is default-constructed and then filled by `item`, which returns false on the first
            // missing or mistyped field.
            T value;
            QJsonObject entry;
            const QString path = it.key() + QStringLiteral("[%1]").arg(i);
            if (!decoding.object(items.at(i), path, entry) || !item(decoding, entry, path, value))
                return std::nullopt;
            list.append(value);
        }
        result.insert(it.key(), list);
    }
    return result;
}

} // namespace

std::optional<AllAppMetaData> RemoteConfigDecoder::decodeApps(const QByteArray& json, QString* error) {
    Decoding decoding(error);
    const std::optional<QJsonValue> root = decoding.parse(json);
    QJsonObject object;
    QJsonValue appsValue;
    QJsonArray items;
    // The root must be an object with an "apps" array; with the empty path, a missing key is
    // reported as ".apps: key not found".
    if (!root || !decoding.object(*root, {}, object) ||
        !decoding.member(object, "apps", QString(), appsValue) ||
        !decoding.array(appsValue, QStringLiteral("apps"), items))
        return std::nullopt;
    AllAppMetaData all;
    // Elements are read by app() in order; the first bad one ends the whole decode.
    for (qsizetype i = 0; i < items.size(); ++i) {
        AppMetaData app;
        if (!decoding.app(items.at(i), QStringLiteral("apps[%1]").arg(i), app))
            return std::nullopt;
        all.apps.append(app);
    }
    return all;
}

std::optional<AdsByKey> RemoteConfigDecoder::decodeAds(const QByteArray& json, QString* error) {
    return decodeListsByKey<AdData>(
        json, error, [](Decoding& d, const QJsonObject& entry, const QString& path, AdData& out) {
            // Each ad needs all three fields as strings; discountNumber is a string too, not a
            // number.
            return d.requiredString(entry, "imageName", path, out.imageName) &&
                   d.requiredString(entry, "linkingString", path, out.linkingString) &&
                   d.requiredString(entry, "discountNumber", path, out.discountNumber);
        });
}

std::optional<OffersByKey> RemoteConfigDecoder::decodeOffers(const QByteArray& json, QString* error) {
    return decodeListsByKey<OfferData>(
        json, error, [](Decoding& d, const QJsonObject& entry, const QString& path, OfferData& out) {
            QJsonValue texts;
            // Each offer needs a buttonTexts object of strings and an offerId string.
            return d.member(entry, "buttonTexts", path, texts) &&
                   d.stringMap(texts, path + QStringLiteral(".buttonTexts"), out.buttonTexts) &&
                   d.requiredString(entry, "offerId", path, out.offerId);
        });
}

std::optional<VideoTutorials> RemoteConfigDecoder::decodeVideoTutorials(const QByteArray& json,
                                                                        QString* error) {
    // The shape is topic key to language key to a list of link strings; the first link of "en"
    // under "EGD" has the path "EGD.en[0]".
    Decoding decoding(error);
    const std::optional<QJsonValue> root = decoding.parse(json);
    QJsonObject topics;
    if (!root || !decoding.object(*root, {}, topics))
        return std::nullopt;
    VideoTutorials result;
    for (auto topic = topics.constBegin(); topic != topics.constEnd(); ++topic) {
        QJsonObject languages;
        // An empty topic object gives an empty language map, which is still inserted.
        if (!decoding.object(topic.value(), topic.key(), languages))
            return std::nullopt;
        QMap<QString, QStringList> byLanguage;
        for (auto language = languages.constBegin(); language != languages.constEnd(); ++language) {
            QStringList links;
            if (!decoding.stringList(language.value(), topic.key() + QLatin1Char('.') + language.key(),
                                     links))
                return std::nullopt;
            byLanguage.insert(language.key(), links);
        }
        result.insert(topic.key(), byLanguage);
    }
    return result;
}

} // namespace egd
