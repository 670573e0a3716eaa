/*
 * Runs the graph list's text filter over forty generated entries and compares the indexes it keeps
 * with each case's list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/CheatsPlayCustomGraph.h"

using hw::debug::CheatsPlayCustomGraph;

namespace {

struct FilterCase {
    const char* name;
    const char* text;
    // Not looked at when all is set; the test then checks the count of 40 instead.
    std::vector<int> kept;
    bool all = false;  // every entry is kept
};

class GraphFilter : public ::testing::TestWithParam<FilterCase> {};

// Forty entries without graphs: their labels are "n0_" to "n39_".
std::vector<CheatsPlayCustomGraph::Entry> Entries() {
    std::vector<CheatsPlayCustomGraph::Entry> all;
    for (int i = 0; i < 40; ++i) all.emplace_back(i, nullptr);
    return all;
}

}  // namespace

TEST_P(GraphFilter, KeepsTheLabelsThatHoldTheText) {
    std::vector<int> kept;
    for (const auto& entry : CheatsPlayCustomGraph::Filter(Entries(), GetParam().text))
        kept.push_back(entry.first);
    if (GetParam().all)
        EXPECT_EQ(kept.size(), 40u);
    else
        EXPECT_EQ(kept, GetParam().kept);
}

// "n3" is found in "n3_" and in "n30_" to "n39_", eleven labels; the underscore in "n3_" ends the
// number and leaves one.
INSTANTIATE_TEST_SUITE_P(
    Texts, GraphFilter,
    ::testing::Values(FilterCase{"Digit", "n3", {3, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}},
                      FilterCase{"WithUnderscore", "n3_", {3}},
                      FilterCase{"CaseAndSpaceIgnored", "  N3_ ", {3}}, FilterCase{"NoMatch", "zz", {}},
                      FilterCase{"BlankShowsAll", "   ", {}, true}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });
