/*
 * Collects the entries of a saved game in memory and writes them as one JSON object at the end. An
 * entry is a key, a type name and a value that is always text; records with several fields are
 * dumped to JSON first and stored as that text. The ids gathered in the loop tie the entries of
 * each person to the lists written after it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

// A store of a house that has grown, for the benchmarks that play on one: every room of house 0 at its
// top stage, `people` people in the house and enough energy for every press (a saved count above the
// maximum is kept). Written as a snapshot for --import.
inline void WriteHouseSnapshot(const std::filesystem::path& file, int people) {
    static const char* const kNames[] = {"Ann", "Ben", "Cleo", "Dan", "Eva", "Finn", "Gia", "Hal"};
    nlohmann::json entries = nlohmann::json::array();
    auto text = [&](std::string key, std::string value) {
        entries.push_back({{"key", std::move(key)}, {"value", std::move(value)}, {"type", "string"}});
    };
    // The value is stored as text here too, and only the type tells it from a string: 13 becomes
    // "13" with type "int".
    auto number = [&](std::string key, int value) {
        entries.push_back({{"key", std::move(key)}, {"value", std::to_string(value)}, {"type", "int"}});
    };
    const std::string data = "Gameplay.PersonSystem.Data.";
    // Made an array from the start, so that with no people it is written as "[]" and not as
    // "null".
    nlohmann::json ids = nlohmann::json::array();
    for (int id = 1; id <= people; ++id) {
        // The id ends each key of a person, as in
        // "Gameplay.PersonSystem.Data.Work.PersonWorkDataController_id3".
        const std::string suffix = "_id" + std::to_string(id);
        // Ids start at 1 and the eight names repeat, so person 9 is Ann again, aged 27. Ages stay
        // between 18 (id 50) and 67 (id 49).
        nlohmann::json main = {{"name", kNames[(id - 1) % 8]},
                               {"surName", "Miller"},
                               {"age", 18 + id % 50},
                               {"genderType", id % 2},
                               {"wasRevived", false},
                               {"modelIndex", 0},
                               {"skinIndex", 0}};
        text(data + "Main.PersonMainDataController" + suffix, main.dump());
        text(data + "Stats.PersonStatsDataController" + suffix,
             R"({"health":80,"intellect":50,"happiness":70})");
        text(data + "ChildHood.PersonChildHoodDataController" + suffix, R"({"childHoodLevel":0})");
        text(data + "ConnectPeople.PersonConnectPeopleDataController" + suffix,
             R"({"partnerId":0,"parentsIds":[],"childIds":[],"brothersSistersIds":[]})");
        text(data + "Education.PersonEducationDataController" + suffix,
             R"({"educationType":4,"educationLevel":0})");
        text(data + "Relationship.PersonRelationshipDataController" + suffix,
             R"({"relationshipType":1,"relationshipLevel":0,"hotLevel":0})");
        text(data + "Work.PersonWorkDataController" + suffix,
             R"({"workType":1,"workLevel":0,"workStatusType":0,"statusScoreCount":0})");
        ids.push_back(id);
    }
    text("AllPersonDataIds", ids.dump());
    text("HousePeopleContainer", ids.dump());
    text(
        "AreasController_0",
        R"([{"areaType":1,"unlockedLevel":2},{"areaType":2,"unlockedLevel":2},{"areaType":3,"unlockedLevel":2},)"
        R"({"areaType":4,"unlockedLevel":2},{"areaType":5,"unlockedLevel":1},{"areaType":6,"unlockedLevel":3}])");
    number("FTUETutorialIndex", 13);
    number("EnergyCount", 1000);
    // The stream is a temporary that closes at the end of this statement, so the file can be read
    // as soon as the function returns.
    std::ofstream(file) << nlohmann::json{{"entries", entries}}.dump();
}
