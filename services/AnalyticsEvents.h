/*
 * Event names and parameter keys shared by the callers of logEvent. The trailing comments name the
 * parameter keys each event is logged with. The strings are written as the "event" field and as
 * keys of the "parameters" object, and they are matched by exact text.
 */
#pragma once

// Event names for logEvent, with their parameter keys.
namespace egd::AnalyticsEvent {

// calculate, tappedShare and tappedHistoryItem make up Analytics::calculationEvents(). Renaming
// one changes which existing log lines forgetCalculations() removes.
inline constexpr char calculate[] = "tarn_calculate"; // solutionSteps, solutionStepsCount
inline constexpr char gotError[] = "tarn_got_error";  // error_case
inline constexpr char tappedClear[] = "tapped_clear";
inline constexpr char tappedShare[] = "tarn_tapped_share";           // solutionSteps, solutionStepsCount
inline constexpr char tappedHistoryItem[] = "tapped_history_item";   // calc_parameters, latex_string
inline constexpr char tappedHistoryClear[] = "tapped_history_clear"; // calc_count
inline constexpr char tappedHistoryDeleteSingleCalc[] = "tapped_history_delete_single_calc";
inline constexpr char tappedMenuButton[] = "tapped_menu_button";
inline constexpr char tappedMenuCalculate[] = "tapped_menu_calculate";
inline constexpr char tappedMenuHistory[] = "tapped_menu_history";
inline constexpr char tappedOnboarding[] = "tapped_onboarding";
inline constexpr char tappedPrivacyPolicy[] = "tapped_privacy_policy";
inline constexpr char tappedDiscord[] = "tapped_discord";
inline constexpr char tappedRateApp[] = "tapped_rate_app";
// These two names contain spaces and capitals, unlike the rest. Changing them means new lines no
// longer match lines already logged under the old text.
inline constexpr char tappedAppLink[] = "Tapped App Link";            // has_app, tarnApp
inline constexpr char tappedRatingInMenu[] = "Tapped Rating in Menu"; // tarnApp
inline constexpr char tappedRatedApp[] = "tapped_rated_app";          // app, rating
inline constexpr char tappedRatedAppCancel[] = "tapped_rated_app_cancel";

} // namespace egd::AnalyticsEvent

namespace egd::AnalyticsParameter {

// The values become JSON property names inside "parameters", so they must stay stable for logged
// data to be read consistently.
inline constexpr char solutionSteps[] = "solutionSteps";
inline constexpr char solutionStepsCount[] = "solutionStepsCount";
inline constexpr char errorCase[] = "error_case";
inline constexpr char calcParameters[] = "calc_parameters";
inline constexpr char latexString[] = "latex_string";
inline constexpr char calcCount[] = "calc_count";
inline constexpr char hasApp[] = "has_app";
inline constexpr char appName[] = "tarnApp";
inline constexpr char app[] = "app";
inline constexpr char rating[] = "rating";

} // namespace egd::AnalyticsParameter
