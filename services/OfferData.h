#pragma once
#include <QMap>
#include <QString>

namespace egd {

// One offer of the "offers" document.
struct OfferData {
    QMap<QString, QString> buttonTexts; // by language code
    QString offerId;

    friend bool operator==(const OfferData&, const OfferData&) = default;
};

} // namespace egd
