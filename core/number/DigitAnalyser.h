#pragma once
#include <string_view>

namespace egd {

class DigitAnalyser {
public:
    // The larger number of fraction digits of two number texts. A fraction part (the text after
    // the last ".") counts only when it reads as a whole number; 0 when neither counts.
    static int countDecimalPlaces(std::string_view a, std::string_view b);
};

} // namespace egd
