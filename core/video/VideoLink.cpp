/*
 * Turns the "videoServiceHost" setting into a web origin, reads watch and shorts links against
 * that origin into a VideoLink, and builds the player's embed URL from it. The origin from
 * videoServiceOrigin is the one passed to readVideoLink and videoEmbedUrl, so a link is only
 * recognised under the same host its player is later loaded from. The helpers in the anonymous
 * namespace hold no state.
 */
#include "video/VideoLink.h"

#include <algorithm>
#include <cctype>

namespace egd {

namespace {

constexpr std::size_t videoIdLength = 11;

// substr clamps its length, so a text shorter than the prefix compares unequal instead of
// throwing.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Characters, not bytes: a UTF-8 continuation byte does not start one.
std::size_t characterCount(std::string_view text) {
    // "é" is the two bytes C3 A9; only C3 starts a character, so it counts as one.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool isDecimalInteger(std::string_view text) {
    // 18 digits always fit the player's 64-bit seconds.
    return !text.empty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empty pieces from repeated or trailing separators are dropped: "a&&b&" gives {"a", "b"}, and an
// empty text gives no parts.
std::vector<std::string_view> nonEmptyParts(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty())
            parts.push_back(part);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return parts;
}

// "t=90s" gives "90": every "t=" removed, then the last character.
std::optional<std::string> startSeconds(std::string_view lastPart) {
    // lastPart is never empty here, because a watch link with no parts fails the id length check
    // first, so back() has a character to read. With a single part, the last part is the id
    // itself.
    if (!startsWith(lastPart, "t=") || lastPart.back() != 's')
        return std::nullopt;
    std::string seconds(lastPart);
    for (std::size_t at = seconds.find("t="); at != std::string::npos; at = seconds.find("t="))
        seconds.erase(at, 2);
    seconds.pop_back();
    if (!isDecimalInteger(seconds))
        return std::nullopt;
    return seconds;
}

bool isHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':';
}

// Percent-encodes everything but the unreserved characters, for a path segment or a query value.
std::string percentEncoded(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0x0F];
        }
    }
    return encoded;
}

} // namespace

std::optional<std::string> videoServiceOrigin(std::string_view hostSetting) {
    std::string_view scheme = "https://";
    if (startsWith(hostSetting, "http://")) {
        scheme = "http://";
        hostSetting.remove_prefix(scheme.size());
        const std::string_view host = hostSetting.substr(0, hostSetting.find(':'));
        if (host != "127.0.0.1" && host != "localhost")
            return std::nullopt;
    } else if (startsWith(hostSetting, "https://")) {
        hostSetting.remove_prefix(scheme.size());
    }
    if (hostSetting.empty() || hostSetting.front() == '.' || hostSetting.front() == ':' ||
        !std::all_of(hostSetting.begin(), hostSetting.end(), isHostCharacter))
        return std::nullopt;
    return std::string(scheme) + std::string(hostSetting);
}

std::optional<VideoLink> readVideoLink(std::string_view link, std::string_view origin) {
    if (origin.empty())
        return std::nullopt;
    const std::string watchPrefix = std::string(origin) + "/watch?v=";
    const std::string shortsPrefix = std::string(origin) + "/shorts/";
    VideoLink video;
    // Every link sends this variable, and it is sent first; "start" can only follow it.
    video.playerVariables = {{"iv_load_policy", "1"}};
    if (startsWith(link, watchPrefix)) {
        // "…/watch?v=abcdefghijk&t=90s" gives the id "abcdefghijk" and start "90". Parts between
        // the first and last are ignored.
        const std::vector<std::string_view> parts = nonEmptyParts(link.substr(watchPrefix.size()), '&');
        video.videoId = parts.empty() ? std::string() : std::string(parts.front());
        if (characterCount(video.videoId) != videoIdLength)
            return std::nullopt;
        if (const std::optional<std::string> start = startSeconds(parts.back()))
            video.playerVariables.emplace_back("start", *start);
        return video;
    }
    if (startsWith(link, shortsPrefix)) {
        // Everything after "/shorts/" is the id, so "…/shorts/abcdefghijk?x" fails the
        // 11-character check.
        video.videoId = std::string(link.substr(shortsPrefix.size()));
        if (characterCount(video.videoId) != videoIdLength)
            return std::nullopt;
        return video;
    }
    return std::nullopt;
}

std::string videoEmbedUrl(std::string_view origin, const VideoLink& link, std::string_view hostPageOrigin) {
    std::string url = std::string(origin) + "/embed/" + percentEncoded(link.videoId) + "?enablejsapi=1";
    for (const auto& [name, value] : link.playerVariables)
        url += '&' + name + '=' + percentEncoded(value);
    if (!hostPageOrigin.empty())
        url += "&origin=" + percentEncoded(hostPageOrigin);
    return url;
}

} // namespace egd
