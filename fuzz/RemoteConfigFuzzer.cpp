// The remote-configuration decoders on any document, each of the four on the same bytes: the
// catalogue of apps, the ads, the offers and the video tutorials.
#include "RemoteConfigDecoder.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using egd::RemoteConfigDecoder;
    const QByteArray json = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    RemoteConfigDecoder::decodeApps(json, &error);
    RemoteConfigDecoder::decodeAds(json, &error);
    RemoteConfigDecoder::decodeOffers(json, &error);
    RemoteConfigDecoder::decodeVideoTutorials(json, &error);
    return 0;
}
