/*
 * Gives the layout tests one math font and one set of text faces, loaded once per suite, plus
 * helpers that turn a typeset box tree into absolute positions. collect walks the tree depth first
 * and adds each box's x offset and shift to its parent's position. placedBoxes therefore lists the
 * root first and then every descendant in document order, and withRole filters that list.
 * FontFixture loads the font in SetUpTestSuite and frees it in TearDownTestSuite, and SetUp skips
 * any test whose loading failed, so typeset and the other helpers can dereference m_font.
 */
#pragma once
// Loads the bundled math font for the Qt-free layout tests and offers box queries.
#include "font/MathFont.h"
#include "layout/Typesetter.h"
#include "parse/LatexParser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace egd::math::test {

// A box found in a tree, with its position relative to the root's origin (y down).
struct Placed {
    const Box* box;
    double x;
    double baseline; // y of its baseline; its top is baseline - height
    double top() const { return baseline - box->height; }
    double bottom() const { return baseline + box->depth; }
    double right() const { return x + box->width; }
};

inline void collect(const Box& box, double x, double baseline, std::vector<Placed>& out) {
    const double left = x + box.x;
    // y grows downward, so a positive shift lowers the box: a parent baseline of 0 with a shift of
    // 5 puts the child's baseline at 5.
    const double y = baseline + box.shift;
    // Parents are pushed before their children, so the first box found for a role is never inside
    // another box of that role.
    out.push_back({&box, left, y});
    for (const Box& child : box.children)
        collect(child, left, y, out);
}

inline std::vector<Placed> placedBoxes(const Box& root) {
    std::vector<Placed> all;
    collect(root, 0, 0, all);
    return all;
}

inline std::vector<Placed> withRole(const Box& root, BoxRole role) {
    std::vector<Placed> found;
    for (const Placed& p : placedBoxes(root))
        if (p.box->role == role)
            found.push_back(p);
    return found;
}

class FontFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream in(EGD_MATH_FONT_PATH, std::ios::binary);
        const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        m_font = MathFont::fromData(data.data(), data.size()).release();
        m_faces = new TextFaces();
        m_faceCount = m_faces->loadFolder(EGD_TEXT_FONT_DIR);
    }
    static void TearDownTestSuite() {
        delete m_font;
        m_font = nullptr;
        delete m_faces;
        m_faces = nullptr;
    }
    void SetUp() override {
        if (!m_font)
            GTEST_SKIP() << "math font not found at " << EGD_MATH_FONT_PATH;
        // Any face count other than kFontFaceCount - 1, including a partial load, skips the test
        // rather than failing it.
        if (m_faceCount != kFontFaceCount - 1)
            GTEST_SKIP() << "text faces not found in " << EGD_TEXT_FONT_DIR;
    }

    Formula typeset(const std::string& latex, MathStyle style = {}) const {
        return Typesetter(*m_font, m_faces).typeset(LatexParser().parse(latex), style);
    }
    const MathConstants& constants() const { return m_font->constants(); }
    double em() const { return m_font->unitsPerEm(); }

    static inline MathFont* m_font = nullptr;
    static inline TextFaces* m_faces = nullptr;
    static inline int m_faceCount = 0;
};

} // namespace egd::math::test
