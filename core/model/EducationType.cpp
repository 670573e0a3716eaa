/*
 * Maps each education level to a string literal, so the returned view stays valid without an
 * owner.
 */
#include "core/model/EducationType.h"

namespace hw::core {

std::string_view EnumName(EducationType value) {
    switch (value) {
        case EducationType::None:
            return "None";
        case EducationType::Kindergarten:
            return "Kindergarten";
        case EducationType::Elementary:
            return "Elementary";
        case EducationType::Middle:
            return "Middle";
        case EducationType::High:
            return "High";
        case EducationType::University:
            return "University";
        case EducationType::Graduate:
            return "Graduate";
    }
    // A number outside the enumerators gives an empty view, which callers can tell apart from
    // "None".
    return {};
}

}  // namespace hw::core
