/*
 * Heads a card with the running event's category: the name comes from the active category, the
 * colour and icon from its entry in the style table.
 */
#include "events/popups/EventPopupSettings.h"

#include "core/localization/LocalizedStringExtensions.h"
#include "events/GraphsActionSystemController.h"
#include "events/selection/BaseCategoryGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCase.h"

namespace hw::events {

void ShowActiveCategoryHeader(platform::Text* categoryName, platform::Image* headerImage,
                              platform::Image* categoryIcon) {
    GraphsActionSystemController* controller = GraphsActionSystemController::Instance();
    const BaseCategoryGroup* category = controller != nullptr ? controller->ActiveCategory().get() : nullptr;
    // The name is set even without a controller or category, and is then empty, so the text of an
    // earlier event doesn't linger.
    if (categoryName != nullptr) {
        std::string name = category != nullptr ? core::LocalizedStringExtensions::GetFixedLocalizedString(
                                                     category->ActionCategoryLocalizedName())
                                               : std::string();
        categoryName->SetText(platform::TextCase::ToUpper(name));
    }
    // From here on a category is needed, as its type is the key to the style.
    if (category == nullptr) return;
    const EventPopupSettings::CategoryStyle* style =
        EventPopupSettings::Instance().GetCategoryStyle(category->ActionCategoryType());
    if (style == nullptr) return;
    if (headerImage != nullptr) headerImage->SetColor(style->headerColor);
    if (categoryIcon != nullptr) categoryIcon->SetSprite(style->icon);
}

}  // namespace hw::events
