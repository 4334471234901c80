// The tutorial-video link rules: which links give a player, with which id and player variables,
// and the embed address built from them.
#include "video/VideoLink.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace egd {
namespace {

// The origin handed to readVideoLink. Only links that begin with exactly this scheme and host are
// read, so the same path on http, on another host or on the short-link host gives no player.
const std::string origin = "https://www.youtube.com";
using Variables = std::vector<std::pair<std::string, std::string>>;
// Every accepted link carries iv_load_policy=1 as its first player variable.
const Variables plain = {{"iv_load_policy", "1"}};
// A start time is added after it when the link's t part reads as seconds.
const Variables at90 = {{"iv_load_policy", "1"}, {"start", "90"}};

// One row of the link table. An empty `expected` means the link gives no player.
struct LinkCase {
    const char* name;
    std::string link;
    std::optional<VideoLink> expected;
};

class VideoLinkTable : public testing::TestWithParam<LinkCase> {};

// Compares the whole VideoLink, both the id and the ordered player variables, and names the
// failing link.
TEST_P(VideoLinkTable, ReadsIdAndPlayerVariables) {
    const LinkCase& c = GetParam();
    EXPECT_EQ(readVideoLink(c.link, origin), c.expected) << c.link;
}

// The rows fix these rules. The id must be exactly 11 characters, counted as characters rather
// than bytes: four two-byte letters and seven x pass. t becomes start only as digits followed by
// "s", and only as the last query part. Empty parts between '&' are skipped. A /shorts/ id takes
// the whole rest of the link, so a query after it makes it too long.
INSTANTIATE_TEST_SUITE_P(
    Links, VideoLinkTable,
    testing::Values(
        LinkCase{"Watch", origin + "/watch?v=dQw4w9WgXcQ", VideoLink{"dQw4w9WgXcQ", plain}},
        LinkCase{"WatchStartSeconds", origin + "/watch?v=dQw4w9WgXcQ&t=90s", VideoLink{"dQw4w9WgXcQ", at90}},
        LinkCase{"WatchStartAfterOtherParts", origin + "/watch?v=dQw4w9WgXcQ&list=PL1&&t=90s",
                 VideoLink{"dQw4w9WgXcQ", at90}},
        LinkCase{"WatchStartNotLast", origin + "/watch?v=dQw4w9WgXcQ&t=90s&list=PL1",
                 VideoLink{"dQw4w9WgXcQ", plain}},
        LinkCase{"WatchMinutesIgnored", origin + "/watch?v=dQw4w9WgXcQ&t=1m30s",
                 VideoLink{"dQw4w9WgXcQ", plain}},
        LinkCase{"WatchNoSecondsSuffix", origin + "/watch?v=dQw4w9WgXcQ&t=90",
                 VideoLink{"dQw4w9WgXcQ", plain}},
        LinkCase{"WatchEmptyStart", origin + "/watch?v=dQw4w9WgXcQ&t=s", VideoLink{"dQw4w9WgXcQ", plain}},
        LinkCase{"WatchSignedStartIgnored", origin + "/watch?v=dQw4w9WgXcQ&t=-5s",
                 VideoLink{"dQw4w9WgXcQ", plain}},
        LinkCase{"WatchEmptyPartsDropped", origin + "/watch?v=&&dQw4w9WgXcQ",
                 VideoLink{"dQw4w9WgXcQ", plain}},
        LinkCase{"WatchId10", origin + "/watch?v=dQw4w9WgXc&t=90s", std::nullopt},
        LinkCase{"WatchId12", origin + "/watch?v=dQw4w9WgXcQQ", std::nullopt},
        LinkCase{"WatchNoId", origin + "/watch?v=", std::nullopt},
        LinkCase{"WatchIdCountsCharactersNotBytes",
                 origin + "/watch?v=\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4xxxxxxx",
                 VideoLink{"\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4xxxxxxx", plain}},
        LinkCase{"Shorts", origin + "/shorts/abcdefghijk", VideoLink{"abcdefghijk", plain}},
        LinkCase{"ShortsKeepsWholeRest", origin + "/shorts/abcdefghijk?t=9s", std::nullopt},
        LinkCase{"ShortsId10", origin + "/shorts/abcdefghij", std::nullopt},
        LinkCase{"OtherHost", "https://example.com/watch?v=dQw4w9WgXcQ", std::nullopt},
        LinkCase{"PlainHttp", "http://www.youtube.com/watch?v=dQw4w9WgXcQ", std::nullopt},
        LinkCase{"ShortLinkForm", "https://youtu.be/dQw4w9WgXcQ", std::nullopt},
        LinkCase{"NotALink", "dQw4w9WgXcQ", std::nullopt}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

// A host setting and the origin it should give; nullopt means the setting is refused.
struct OriginCase {
    const char* name;
    std::string setting;
    std::optional<std::string> expected;
};

class VideoServiceOriginTable : public testing::TestWithParam<OriginCase> {};

// Each row's setting goes straight to videoServiceOrigin, and the result must equal the row's
// expected value.
TEST_P(VideoServiceOriginTable, HostSettingGivesOrigin) {
    EXPECT_EQ(videoServiceOrigin(GetParam().setting), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, VideoServiceOriginTable,
    testing::Values(OriginCase{"Host", "www.youtube.com", "https://www.youtube.com"},
                    OriginCase{"HttpsOrigin", "https://www.youtube.com", "https://www.youtube.com"},
                    OriginCase{"LoopbackHttp", "http://127.0.0.1:8123", "http://127.0.0.1:8123"},
                    OriginCase{"LocalhostHttp", "http://localhost:8123", "http://localhost:8123"},
                    OriginCase{"RemoteHttpRefused", "http://www.youtube.com", std::nullopt},
                    OriginCase{"LoopbackLookalikeRefused", "http://127.0.0.1.example.com", std::nullopt},
                    OriginCase{"PathRefused", "www.youtube.com/evil", std::nullopt},
                    OriginCase{"UserInfoRefused", "evil.com@www.youtube.com", std::nullopt},
                    OriginCase{"Empty", "", std::nullopt}),
    [](const testing::TestParamInfo<OriginCase>& info) { return std::string(info.param.name); });

// The embed address starts with enablejsapi=1, then the player variables in their order, then the
// page origin percent-encoded as a query value. With an empty origin, as in the second check, no
// origin part is added. The id is percent-encoded, so '/', '?', '#', quotes and angle brackets
// stay inside the one path segment.
TEST(VideoEmbedUrl, CarriesPlayerVariablesAndHostOrigin) {
    EXPECT_EQ(videoEmbedUrl(origin, VideoLink{"dQw4w9WgXcQ", at90}, "https://egd.invalid"),
              "https://www.youtube.com/embed/dQw4w9WgXcQ?enablejsapi=1&iv_load_policy=1&start=90"
              "&origin=https%3A%2F%2Fegd.invalid");
    // An id is outside text: it stays one path segment whatever it holds.
    EXPECT_EQ(videoEmbedUrl(origin, VideoLink{"a/b?c#d\"e<f>", plain}, ""),
              "https://www.youtube.com/embed/a%2Fb%3Fc%23d%22e%3Cf%3E?enablejsapi=1&iv_load_policy=1");
}

} // namespace
} // namespace egd
