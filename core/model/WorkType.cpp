/*
 * Maps a job number to its name by a plain switch, returning views of string literals that need no
 * owner. Each new job needs a case here as well as its enum value, or its name comes back empty.
 */
#include "core/model/WorkType.h"

namespace hw::core {

std::string_view EnumName(WorkType value) {
    switch (value) {
        case WorkType::None:
            return "None";
        case WorkType::LookingForWork:
            return "LookingForWork";
        case WorkType::Chef:
            return "Chef";
        case WorkType::Traveler:
            return "Traveler";
        case WorkType::Artist:
            return "Artist";
        case WorkType::RockMusician:
            return "RockMusician";
        case WorkType::GameDesigner:
            return "GameDesigner";
        case WorkType::Hitman:
            return "Hitman";
        case WorkType::NewsReporter:
            return "NewsReporter";
        case WorkType::FitnessBlogger:
            return "FitnessBlogger";
        case WorkType::MovieStar:
            return "MovieStar";
        case WorkType::President:
            return "President";
        case WorkType::FoodCritic:
            return "FoodCritic";
        case WorkType::GameDeveloper:
            return "GameDeveloper";
        case WorkType::Painter:
            return "Painter";
    }
    // Only unnamed numbers such as 15 get here. Having no job is not empty text: None and
    // LookingForWork both return their names.
    return {};
}

}  // namespace hw::core
