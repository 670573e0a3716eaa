#pragma once

#include <string>
#include <vector>

#include "events/ActionCategoryType.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::platform {
class Image;
class Text;
}  // namespace hw::platform

namespace hw::events {

// The category styles of the event and result cards' headers (content/settings/EventPopupSettings.json).
struct EventPopupSettings : platform::ScriptableSingleton<EventPopupSettings> {
    static constexpr const char* kAssetPath = "EventPopupSettings";

    struct CategoryStyle {
        ActionCategoryType categoryType = ActionCategoryType::None;
        std::string icon;  // sprite key
        platform::Color headerColor = platform::Color::White();
    };

    std::vector<CategoryStyle> categoryStyles;

    // The first style of the category, or nullptr.
    const CategoryStyle* GetCategoryStyle(ActionCategoryType categoryType) const {
        for (const CategoryStyle& style : categoryStyles)
            if (style.categoryType == categoryType) return &style;
        return nullptr;
    }
};
HW_JSON_RECORD(EventPopupSettings::CategoryStyle, categoryType, icon, headerColor)
HW_JSON_RECORD(EventPopupSettings, categoryStyles)

// The header of the event and result cards: the running event's category name in upper case, tinted and
// iconed by its style when it has one (else the template's look stays).
void ShowActiveCategoryHeader(platform::Text* categoryName, platform::Image* headerImage,
                              platform::Image* categoryIcon);

}  // namespace hw::events
