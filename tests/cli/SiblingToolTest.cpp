// Where egd finds its helper programs: beside itself in the build tree, in the helper folder when
// installed.
#include "SiblingTool.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace egd::cli {
namespace {

struct Layout {
    const char* name;
    bool beside;            // an executable egd-render beside egd
    bool inHelperDir;       // an executable egd-render in libexec/egd
    bool besideIsPlainFile; // the one beside is there but not executable
    const char* expected;   // relative to the tree's root
};

class SiblingLookup : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/egd-sibling-test-XXXXXX";
        root = mkdtemp(pattern);
        mkdir((root + "/bin").c_str(), 0755);
        mkdir((root + "/libexec").c_str(), 0755);
        mkdir((root + "/libexec/egd").c_str(), 0755);
    }
    void TearDown() override { std::system(("rm -rf '" + root + "'").c_str()); }
    void place(const std::string& path, bool executable) {
        std::ofstream(root + path) << "#!/bin/sh\n";
        chmod((root + path).c_str(), executable ? 0755 : 0644);
    }
    std::string root;
};

TEST_P(SiblingLookup, FindsTheHelper) {
    const Layout& layout = GetParam();
    if (layout.beside)
        place("/bin/egd-render", !layout.besideIsPlainFile);
    if (layout.inHelperDir)
        place("/libexec/egd/egd-render", true);
    EXPECT_EQ(findSibling(root + "/bin", "../libexec/egd", "egd-render"), root + layout.expected);
    // The helper folder given as an absolute path serves alike.
    if (!layout.beside && layout.inHelperDir)
        EXPECT_EQ(findSibling(root + "/bin", root + "/libexec/egd", "egd-render"),
                  root + "/libexec/egd/egd-render");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SiblingLookup,
    ::testing::Values(Layout{"BuildTree", true, false, false, "/bin/egd-render"},
                      Layout{"Installed", false, true, false, "/bin/../libexec/egd/egd-render"},
                      Layout{"BesideComesFirst", true, true, false, "/bin/egd-render"},
                      Layout{"NotExecutableBeside", true, true, true, "/bin/../libexec/egd/egd-render"},
                      // Nowhere: the error then names the place beside egd.
                      Layout{"Nowhere", false, false, false, "/bin/egd-render"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SiblingLookup, NoHelperFolderLooksBesideOnly) {
    EXPECT_EQ(findSibling("/nonexistent/bin", "", "egd-qt"), "/nonexistent/bin/egd-qt");
}

} // namespace
} // namespace egd::cli
