/*
 * Each accessor builds its constant once in a function-local static and returns a reference to it.
 * all() copies both into one list, π first.
 */
#include "NaturalConstant.h"

namespace egd {

const NaturalConstant& NaturalConstant::pi() {
    static const NaturalConstant c{"\xCF\x80", "\\pi", 3.141592653589793};
    return c;
}

const NaturalConstant& NaturalConstant::e() {
    static const NaturalConstant c{"e", "e", 2.718281828459045};
    return c;
}

const std::vector<NaturalConstant>& NaturalConstant::all() {
    static const std::vector<NaturalConstant> list{pi(), e()};
    return list;
}

} // namespace egd
