#pragma once
#include "AdData.h"
#include "AppMetaData.h"
#include "OfferData.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace egd {

using AdsByKey = QMap<QString, QList<AdData>>;
using OffersByKey = QMap<QString, QList<OfferData>>;
// topic code -> language code -> video links
using VideoTutorials = QMap<QString, QMap<QString, QStringList>>;

// Strict decoders of the remote-configuration documents (UTF-8 JSON). A missing required key
// or a value of the wrong JSON type rejects the whole document; unknown keys are ignored.
// On rejection `error` names the offending path, e.g. "apps[2].shouldShow: key not found".
class RemoteConfigDecoder {
public:
    static std::optional<AllAppMetaData> decodeApps(const QByteArray& json, QString* error = nullptr);
    static std::optional<AdsByKey> decodeAds(const QByteArray& json, QString* error = nullptr);
    static std::optional<OffersByKey> decodeOffers(const QByteArray& json, QString* error = nullptr);
    static std::optional<VideoTutorials> decodeVideoTutorials(const QByteArray& json,
                                                              QString* error = nullptr);
};

} // namespace egd
