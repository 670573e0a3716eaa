/*
 * Names pet kinds through a switch, which also decides which numbers count as an animal.
 */
#include "core/model/PetType.h"

namespace hw::core {

std::string_view EnumName(PetType value) {
    switch (value) {
        case PetType::None:
            return "None";
        case PetType::Cat:
            return "Cat";
        case PetType::Dog:
            return "Dog";
        case PetType::Penguin:
            return "Penguin";
        case PetType::Cat2:
            return "Cat2";
        case PetType::Dog2:
            return "Dog2";
    }
    return {};
}

bool IsPetKind(PetType value) {
    // None is excluded by hand since its name is not empty; 6 has no name and fails.
    return value != PetType::None && !EnumName(value).empty();
}

}  // namespace hw::core
