/*
 * Maps each career status to its name; InitNone and None are separate values with separate names.
 */
#include "people/types/WorkStatusType.h"

namespace hw::people {

std::string_view EnumName(WorkStatusType value) {
    switch (value) {
        case WorkStatusType::InitNone:
            return "InitNone";
        case WorkStatusType::None:
            return "None";
        case WorkStatusType::Junior:
            return "Junior";
        case WorkStatusType::Middle:
            return "Middle";
        case WorkStatusType::Senior:
            return "Senior";
        case WorkStatusType::Lead:
            return "Lead";
        case WorkStatusType::Director:
            return "Director";
    }
    // Reached only by a number that matches no enumerator. Without a default case, compilers can
    // warn when a new status lacks a name.
    return {};
}

}  // namespace hw::people
