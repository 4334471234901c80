#pragma once
#include <QString>

namespace egd {

// One cross-promotion ad of the "ads" document.
struct AdData {
    QString imageName;      // image asset base name; "_" and the language code follow
    QString linkingString;  // link opened when the user takes the offer
    QString discountNumber; // shown with a percent sign appended

    friend bool operator==(const AdData&, const AdData&) = default;
};

} // namespace egd
