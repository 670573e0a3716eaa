/*
 * Maps each gender value to its name, and a number outside the enum to an empty view.
 */
#include "people/types/GenderType.h"

namespace hw::people {

std::string_view EnumName(GenderType value) {
    switch (value) {
        case GenderType::Male:
            return "Male";
        case GenderType::Female:
            return "Female";
    }
    return {};
}

}  // namespace hw::people
