#pragma once
// Names parameterised cases after their formula, so that test lists read "frac_1_2_0" rather
// than a bare index: letters and digits kept, everything else one underscore, the index last
// to keep names unique.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <type_traits>

namespace egd::math::test {

struct LatexCaseName {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const {
        std::string name;
        for (const char c : std::string(latexOf(info.param))) {
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
            else if (!name.empty() && name.back() != '_')
                name += '_';
            if (name.size() >= 40)
                break;
        }
        if (name.empty())
            name = "empty";
        if (name.back() != '_')
            name += '_';
        return name + std::to_string(info.index);
    }

private:
    template <class Case> static const char* latexOf(const Case& c) {
        if constexpr (std::is_convertible_v<Case, const char*>)
            return c;
        else
            return c.latex;
    }
};

} // namespace egd::math::test
