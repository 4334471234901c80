#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace egd {

// A tutorial link of the video service, read into what its embedded player needs: the video id
// and the player variables, in the order they are sent.
struct VideoLink {
    std::string videoId;
    std::vector<std::pair<std::string, std::string>> playerVariables;

    bool operator==(const VideoLink&) const = default;
};

// The service's web origin from the "videoServiceHost" setting: a host name (with an optional
// port) is served over https. An http origin is taken only for a loopback host (127.0.0.1,
// localhost), which is how a player is tried against a local page. Anything else: none.
std::optional<std::string> videoServiceOrigin(std::string_view hostSetting);

// Reads a watch link (origin + "/watch?v=" id, "&"-separated parts after it, the last one
// possibly "t=" digits "s") or a shorts link (origin + "/shorts/" id). None when the link has
// neither form or its id is not exactly 11 characters long.
std::optional<VideoLink> readVideoLink(std::string_view link, std::string_view origin);

// The service's embed page for the link: origin + "/embed/" + id with the player variables,
// "enablejsapi" = 1 and the host page's origin, so that the player reports to that page.
std::string videoEmbedUrl(std::string_view origin, const VideoLink& link, std::string_view hostPageOrigin);

} // namespace egd
