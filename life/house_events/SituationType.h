/*
 * Gives fixed 32-bit values to the troubles a house can have and to the ways one can end, and
 * turns either kind of value into the spelling of its enumerator. Both EnumName overloads are
 * constexpr and return views of string literals, so a result stays valid for the whole program and
 * needs no copy.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace hw::life {

// What went wrong in the house.
enum class SituationType : std::int32_t {
    None = 0,
    ToiletBroken = 1,
    ShowerBroken = 2,
    TVBroken = 3,
    ComputerGotViruses = 4,
    FridgeBroken = 5,
    KitchenStoveOnFire = 6,
    TakeMail = 7,
    GrillOnFire = 8,
};

// How a situation ended: Unluck is a failed fix or a fixer who left.
enum class SituationResultType : std::int32_t {
    NoTimeLeft = 0,
    Success = 1,
    Unluck = 2,
    RvSuccess = 3,
};

constexpr std::string_view EnumName(SituationType type) {
    // There is no default case, so a compiler that checks enum switches can warn when a new
    // enumerator lacks its name here.
    switch (type) {
        case SituationType::None:
            return "None";
        case SituationType::ToiletBroken:
            return "ToiletBroken";
        case SituationType::ShowerBroken:
            return "ShowerBroken";
        case SituationType::TVBroken:
            return "TVBroken";
        case SituationType::ComputerGotViruses:
            return "ComputerGotViruses";
        case SituationType::FridgeBroken:
            return "FridgeBroken";
        case SituationType::KitchenStoveOnFire:
            return "KitchenStoveOnFire";
        case SituationType::TakeMail:
            return "TakeMail";
        case SituationType::GrillOnFire:
            return "GrillOnFire";
    }
    // Reached only by a number cast from outside the list, such as 9, which gives an empty name.
    return "";
}

constexpr std::string_view EnumName(SituationResultType result) {
    switch (result) {
        case SituationResultType::NoTimeLeft:
            return "NoTimeLeft";
        case SituationResultType::Success:
            return "Success";
        case SituationResultType::Unluck:
            return "Unluck";
        case SituationResultType::RvSuccess:
            return "RvSuccess";
    }
    return "";
}

}  // namespace hw::life
