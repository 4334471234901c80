// The typesetter against TeX: each row of the reference corpus gives the width, height and depth
// TeX sets the formula to (display style, Latin Modern Math), in em. Rows are measured with
// LuaLaTeX by scripts/measure-tex.py; scripts/compare-tex.py gives the same figures for egd-render.
#include "FontFixture.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace egd::math::test {
namespace {

constexpr double kTolerance = 0.03; // em

struct Reference {
    std::string latex;
    double width, height, depth;
};

std::vector<Reference> readCorpus() {
    std::vector<Reference> rows;
    std::ifstream in(EGD_TEX_REFERENCE);
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Reference r;
        std::string number;
        if (!std::getline(fields, r.latex, '\t'))
            continue;
        fields >> r.width >> r.height >> r.depth;
        if (fields)
            rows.push_back(r);
    }
    return rows;
}

class TexParity : public FontFixture {};

TEST_F(TexParity, CorpusWithinTolerance) {
    const auto corpus = readCorpus();
    ASSERT_GT(corpus.size(), 100u) << "corpus not found at " << EGD_TEX_REFERENCE;
    int within = 0;
    for (const Reference& r : corpus) {
        // Read in full, or the boxes would be those of something else than TeX set.
        const Formula f = typesetLatex(*m_font, m_faces, r.latex);
        const double w = f.box.width / em(), h = f.box.height / em(), d = f.box.depth / em();
        const bool ok = f.isComplete() && std::abs(w - r.width) <= kTolerance &&
                        std::abs(h - r.height) <= kTolerance && std::abs(d - r.depth) <= kTolerance;
        within += ok;
        if (!ok)
            std::printf("OFF %+.3f %+.3f %+.3f %s %s\n", w - r.width, h - r.height, d - r.depth,
                        f.isComplete() ? "" : "(not read in full)", r.latex.c_str());
    }
    std::printf("%d of %zu within %.2f em\n", within, corpus.size(), kTolerance);
    // Every row holds since text has its own faces; a row that drifts off is a regression.
    EXPECT_EQ(within, static_cast<int>(corpus.size()));
}

} // namespace
} // namespace egd::math::test
