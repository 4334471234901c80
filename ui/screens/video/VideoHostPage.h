#pragma once
#include <QString>
#include <QUrl>

namespace egd {

// The page an embedded player runs in: our own small page, loaded from memory, that holds the
// service's embed page in a frame and turns the player's "onReady" message into the page title
// readyTitle. Only messages from the service's origin and from that frame count.
namespace VideoHostPage {

inline constexpr const char* readyTitle = "egd-player-ready";

// The host page's own address: nothing is fetched from it, it only gives the page an origin
// of the service's scheme (an https page may not frame an http one).
QUrl baseUrl(const QString& serviceOrigin);
QString html(const QString& embedUrl, const QString& serviceOrigin);

} // namespace VideoHostPage
} // namespace egd
