#pragma once

#include <string>
#include <vector>

namespace hw::test {

// A game that a test does not play for its first-time sequence starts with the sequence played: this
// snapshot goes before the run's own (a snapshot of the run that saves the index wins).
inline std::string FinishedFtueSnapshot() {
    return std::string(HW_SOURCE_DIR) + "/tests/scenarios/data/ftue_done.json";
}
inline void StartWithTheSequencePlayed(std::vector<std::string>& imports) {
    imports.insert(imports.begin(), FinishedFtueSnapshot());
}

}  // namespace hw::test
