#pragma once
// Name generators for parameterised tests, so that test lists show what each case is.
#include <gtest/gtest.h>

#include <string>

namespace egd::test {

// The case's own `name` member.
struct CaseName {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};

} // namespace egd::test
