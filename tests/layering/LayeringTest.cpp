/*
 * Reads the folder table afresh in each test and checks it from three sides: a row may name only
 * folders of earlier rows, a top folder with sources must have a row, and the quoted includes of a
 * listed folder must lead to itself or to what its row allows. Since rows point only upwards in
 * the table, the allowed dependencies cannot form a cycle. The tests share nothing that changes,
 * so they can run in any order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The game folders depend on each other in one direction: every #include of a game folder names the
// folder itself or one the table in cmake/layers.txt allows, and the table names only folders below.
namespace {

namespace fs = std::filesystem;

struct Layer {
    std::string folder;
    std::set<std::string> allowed;
};

const fs::path kRoot = HW_SOURCE_DIR;
// Top folders that are not game folders: what the game may include of them is said by the table
// ("platform"), or nothing at all.
const std::set<std::string> kNotGame = {"app",  "bench",    "cmake",   "content", "docs",
                                        "fuzz", "platform", "scripts", "tests"};

// A row reads "folder: dep dep". The part before the colon is taken as it stands, so a space there
// becomes part of the name, while the names after it may be split by any whitespace. A line with
// no colon is skipped, and a file that cannot be opened gives an empty list.
std::vector<Layer> ReadTable() {
    std::vector<Layer> layers;
    std::ifstream in(kRoot / "cmake" / "layers.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        Layer layer{line.substr(0, colon), {}};
        std::istringstream rest(line.substr(colon + 1));
        for (std::string dep; rest >> dep;) layer.allowed.insert(dep);
        layers.push_back(std::move(layer));
    }
    return layers;
}

bool IsSource(const fs::path& path) {
    const auto ext = path.extension();
    return ext == ".h" || ext == ".cpp";
}

TEST(Layering, TheTableNamesOnlyFoldersBelowEachFolder) {
    const std::vector<Layer> layers = ReadTable();
    ASSERT_FALSE(layers.empty()) << "cmake/layers.txt is missing or empty";
    // platform has no row of its own, so it is put in by hand for the rows to name.
    std::set<std::string> below = {"platform"};
    for (const Layer& layer : layers) {
        for (const std::string& dep : layer.allowed)
            EXPECT_TRUE(below.count(dep))
                << layer.folder << " names " << dep << ", which is not a folder listed before it";
        EXPECT_FALSE(below.count(layer.folder)) << layer.folder << " is listed twice";
        // Added only after its own names are checked, so a row that names itself fails like one
        // that names a later folder.
        below.insert(layer.folder);
    }
}

TEST(Layering, EveryFolderWithGameCodeIsInTheTable) {
    std::set<std::string> listed;
    for (const Layer& layer : ReadTable()) listed.insert(layer.folder);
    for (const auto& entry : fs::directory_iterator(kRoot)) {
        const std::string name = entry.path().filename().string();
        // Build folders (build, build-ci, ...) hold generated code of their own.
        if (!entry.is_directory() || name.starts_with(".") || name.starts_with("build") ||
            kNotGame.count(name) || listed.count(name))
            continue;
        // One source at any depth is enough to need a row; a folder that holds only data passes
        // without one.
        bool hasCode = false;
        for (const auto& file : fs::recursive_directory_iterator(entry.path()))
            hasCode = hasCode || (file.is_regular_file() && IsSource(file.path()));
        EXPECT_FALSE(hasCode) << name << "/ holds code but is not in cmake/layers.txt";
    }
}

TEST(Layering, EveryIncludeOfAGameFolderIsAllowedByTheTable) {
    // Captures the first part of a quoted path: "core/house/X.h" gives core. Angle brackets and
    // quoted names without a slash do not match, so they are not judged.
    const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/)");
    int checked = 0;
    for (const Layer& layer : ReadTable()) {
        const fs::path dir = kRoot / layer.folder;
        if (!fs::exists(dir)) continue;
        for (const auto& file : fs::recursive_directory_iterator(dir)) {
            if (!file.is_regular_file() || !IsSource(file.path())) continue;
            std::ifstream in(file.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch match;
                if (!std::regex_search(line, match, include)) continue;
                const std::string target = match[1];
                ++checked;
                if (target == layer.folder || layer.allowed.count(target)) continue;
                ADD_FAILURE() << fs::relative(file.path(), kRoot).string() << ":" << number << " includes "
                              << target << "/, which " << layer.folder << "/ may not (cmake/layers.txt)";
            }
        }
    }
    // A wrong root would skip every folder and find no violations; the count keeps that from
    // passing.
    EXPECT_GT(checked, 0) << "no includes found: is HW_SOURCE_DIR right?";
}

}  // namespace
