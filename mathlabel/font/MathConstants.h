/*
 * Holds a font's MATH-table constants as plain doubles, read by the layout code without further
 * lookups. MathFont::fromData overwrites every field from the font through its table of member
 * pointers, so the defaults here apply only to a MathConstants built without a font. Adding a
 * field here also needs an entry in that table, or the field keeps its default.
 */
#pragma once
// The global constants of an OpenType MATH table, in font design units (percentages as given).
// Field names follow the table's own, so each can be looked up in the OpenType documentation.

namespace egd::math {

struct MathConstants {
    // A percentage, not a length: 70 sets first-level scripts at 70 percent of the base size, and
    // the next field does the same for second-level scripts.
    double scriptPercentScaleDown = 70;
    double scriptScriptPercentScaleDown = 50;
    double delimitedSubFormulaMinHeight = 0;
    double displayOperatorMinHeight = 0;
    double mathLeading = 0;
    double axisHeight = 0;
    double accentBaseHeight = 0;
    double flattenedAccentBaseHeight = 0;
    double subscriptShiftDown = 0;
    double subscriptTopMax = 0;
    double subscriptBaselineDropMin = 0;
    double superscriptShiftUp = 0;
    double superscriptShiftUpCramped = 0;
    double superscriptBottomMin = 0;
    double superscriptBaselineDropMax = 0;
    double subSuperscriptGapMin = 0;
    double superscriptBottomMaxWithSubscript = 0;
    double spaceAfterScript = 0;
    double upperLimitGapMin = 0;
    double upperLimitBaselineRiseMin = 0;
    double lowerLimitGapMin = 0;
    double lowerLimitBaselineDropMin = 0;
    double stackTopShiftUp = 0;
    double stackTopDisplayStyleShiftUp = 0;
    double stackBottomShiftDown = 0;
    double stackBottomDisplayStyleShiftDown = 0;
    double stackGapMin = 0;
    double stackDisplayStyleGapMin = 0;
    double fractionNumeratorShiftUp = 0;
    double fractionNumeratorDisplayStyleShiftUp = 0;
    double fractionDenominatorShiftDown = 0;
    double fractionDenominatorDisplayStyleShiftDown = 0;
    double fractionNumeratorGapMin = 0;
    double fractionNumDisplayStyleGapMin = 0;
    double fractionRuleThickness = 0;
    double fractionDenominatorGapMin = 0;
    double fractionDenomDisplayStyleGapMin = 0;
    double overbarVerticalGap = 0;
    double overbarRuleThickness = 0;
    double overbarExtraAscender = 0;
    double underbarVerticalGap = 0;
    double underbarRuleThickness = 0;
    double underbarExtraDescender = 0;
    double radicalVerticalGap = 0;
    double radicalDisplayStyleVerticalGap = 0;
    double radicalRuleThickness = 0;
    double radicalExtraAscender = 0;
    double radicalKernBeforeDegree = 0;
    double radicalKernAfterDegree = 0;
    // Like the two scale-downs, a percentage rather than a length in design units.
    double radicalDegreeBottomRaisePercent = 0;
};

} // namespace egd::math
