/*
 * Names plot kinds and sorts them by what they grow, treating an expansion kind like its ordinary
 * one.
 */
#include "core/model/PlotFieldType.h"

namespace hw::core {

std::string_view EnumName(PlotFieldType value) {
    switch (value) {
        case PlotFieldType::None:
            return "None";
        case PlotFieldType::Vegetables:
            return "Vegetables";
        case PlotFieldType::Flowers:
            return "Flowers";
        case PlotFieldType::IAPVegetables:
            return "IAPVegetables";
        case PlotFieldType::IAPFlowers:
            return "IAPFlowers";
    }
    return {};
}

bool GrowsFlowers(PlotFieldType value) {
    // False also covers None and unnamed numbers, so it does not by itself prove a vegetable plot.
    return value == PlotFieldType::Flowers || value == PlotFieldType::IAPFlowers;
}

}  // namespace hw::core
