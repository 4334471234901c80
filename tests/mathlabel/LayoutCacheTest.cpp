/*
 * Checks LayoutCache's eviction by recency and its limit on key length. Each formula differs only
 * in box width, so every lookup can be told apart.
 */
#include "layout/LayoutCache.h"

#include <gtest/gtest.h>

namespace egd::math {
namespace {

std::shared_ptr<const Formula> formula(double width) {
    auto f = std::make_shared<Formula>();
    f->box.width = width;
    return f;
}

TEST(LayoutCache, EvictsTheLeastRecentlyUsedBeyondItsCapacity) {
    LayoutCache cache(2);
    cache.insert("a", formula(1));
    cache.insert("b", formula(2));
    ASSERT_NE(cache.find("a"), nullptr); // a is now more recent than b
    cache.insert("c", formula(3));
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.find("b"), nullptr);
    ASSERT_NE(cache.find("a"), nullptr);
    EXPECT_EQ(cache.find("c")->box.width, 3);
    cache.insert("a", formula(4)); // replaces, does not grow
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.find("a")->box.width, 4);
}

TEST(LayoutCache, KeepsNoHugeTexts) {
    LayoutCache cache(4, 10);
    // An 11-character key against the limit of 10 is not stored, and the cache stays empty.
    cache.insert(std::string(11, 'x'), formula(1));
    EXPECT_EQ(cache.size(), 0u);
}

} // namespace
} // namespace egd::math
