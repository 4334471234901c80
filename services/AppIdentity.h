#pragma once

namespace egd::AppIdentity {

// The running app's bundle identifier: how it finds itself in the maker's app catalogue.
inline constexpr char bundleIdentifier[] = "org.egd.growthanddecay";
// The calculator's topic code in the video document and its key in history records.
inline constexpr char topicCode[] = "EGD";

} // namespace egd::AppIdentity
