/*
 * Maps a category number to its name with a switch over the named values.
 */
#include "events/ActionCategoryType.h"

namespace hw::events {

std::string_view EnumName(ActionCategoryType value) {
    switch (value) {
        case ActionCategoryType::None:
            return "None";
        case ActionCategoryType::Work:
            return "Work";
        case ActionCategoryType::Relationship:
            return "Relationship";
        case ActionCategoryType::Education:
            return "Education";
        case ActionCategoryType::Daily:
            return "Daily";
        case ActionCategoryType::Sleep:
            return "Sleep";
        case ActionCategoryType::StartGame:
            return "StartGame";
        case ActionCategoryType::ChildHood:
            return "ChildHood";
        case ActionCategoryType::Dialogues:
            return "Dialogues";
        case ActionCategoryType::Danger:
            return "Danger";
        case ActionCategoryType::Hot:
            return "Hot";
        case ActionCategoryType::CutScene:
            return "CutScene";
        case ActionCategoryType::Quiz:
            return "Quiz";
    }
    // Reached for a number without an enumerator, such as 11.
    // CategoryGroupsLoader::ParseCategoryData depends on this empty result to refuse an unknown
    // "ActionCategoryType", so a new enumerator needs its case here before assets can use it.
    return {};
}

}  // namespace hw::events
