// Every input a fuzz target once failed on, kept under fuzz/findings/<target>/, run again through its
// target: the sanitizer builds stop at the fault itself, every build at a broken property.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/FuzzTargets.h"

namespace {

struct Finding {
    const FuzzTarget* target;
    std::filesystem::path file;
};

std::vector<Finding> KeptFindings() {
    std::vector<Finding> findings;
    for (const FuzzTarget& target : FuzzTargets()) {
        const std::filesystem::path folder = std::filesystem::path(UPNEST_FUZZ_FINDINGS_DIR) / target.name;
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file()) findings.push_back({&target, entry.path()});
    }
    std::sort(findings.begin(), findings.end(),
              [](const Finding& a, const Finding& b) { return a.file < b.file; });
    return findings;
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(KeptFindingsTest, EachRunsCleanThroughItsTarget) {
    const std::vector<Finding> findings = KeptFindings();
    ASSERT_FALSE(findings.empty()) << "no findings under " << UPNEST_FUZZ_FINDINGS_DIR;
    for (const Finding& finding : findings) {
        SCOPED_TRACE(finding.file.string());
        try {
            finding.target->run(Contents(finding.file));
        } catch (const FuzzFailure& failure) {
            ADD_FAILURE() << failure.what();
        }
    }
}

}  // namespace
