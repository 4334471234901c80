#pragma once

// Names posted on the NotificationCenter. Observers re-read their source; no payload is sent.
namespace egd::NotificationName {

inline constexpr char didLoadMenu[] = "didLoadMenu";
inline constexpr char didLoadAds[] = "didLoadTarnAds";
inline constexpr char didLoadOffers[] = "didLoadOffers";
inline constexpr char didLoadVideoTutorialsData[] = "didLoadVideoTutorialsData";
inline constexpr char clearCurrentCalculation[] = "ClearCurrentCalculationNotification";

} // namespace egd::NotificationName
