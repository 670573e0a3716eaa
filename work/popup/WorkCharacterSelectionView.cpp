/*
 * Binds one tab to a person and redraws it as selected or not, with the count passed straight on
 * to the badge. A press does not select the tab here: it reports the person's id to the callback,
 * and the holder of the tabs then calls SetSelected on them. Authored parts are checked before
 * use, so a tab that lacks one still works with the rest.
 */
#include "work/popup/WorkCharacterSelectionView.h"

#include <utility>

#include "core/feedback/UIButtonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/PersonPreviewView.h"

namespace hw::work {

void WorkCharacterSelectionView::Initialize(int personId, const std::string& personName, bool isFirst,
                                            std::function<void(int)> onPersonSelected) {
    personId_ = personId;
    if (SelectButton) {
        // A kept tab is initialized again at later openings, so without this one press would also
        // call the earlier callbacks.
        SelectButton->onClick().RemoveAllListeners();
        SelectButton->onClick().AddListener([personId, onPersonSelected = std::move(onPersonSelected)] {
            if (core::UIButtonManager* feedback = core::UIButtonManager::Instance()) feedback->OnClick();
            if (onPersonSelected) onPersonSelected(personId);
        });
    }
    if (personPreviewView) personPreviewView->Initialize(personId);
    if (personNameLabel) personNameLabel->SetText(personName);
    if (viewRectTransform) viewRectTransform->SetSprite(isFirst ? firstTabSprite : defaultTabSprite);
}

void WorkCharacterSelectionView::SetSelected(bool selected) {
    selected_ = selected;
    const platform::Vector2 size = selected ? selectedSize : defaultSize;
    if (auto* rect = dynamic_cast<platform::RectTransform*>(&transform())) rect->SetSizeDelta(size);
    if (viewRectTransform)
        if (auto* back = dynamic_cast<platform::RectTransform*>(&viewRectTransform->transform()))
            back->SetSizeDelta(size);
    if (blackMask) blackMask->SetActive(!selected);
    // The portrait and the badge shrink with an unselected tab instead of being cut by it.
    const float scale = selected || selectedSize.x == 0 ? 1.0f : defaultSize.x / selectedSize.x;
    // Width alone sets the scale, the same on each axis: with the default sizes an unselected tab
    // gets 150 / 180, about 0.83. A selected width of zero gives 1 instead of a division by zero.
    const platform::Vector3 scaled{scale, scale, scale};
    if (personPreviewRoot) personPreviewRoot->SetLocalScale(scaled);
    if (notificationCounter) notificationCounter->transform().SetLocalScale(scaled);
}

void WorkCharacterSelectionView::SetNotificationCount(int count) {
    if (notificationCounter) notificationCounter->SetNotificationCount(count);
}

void WorkCharacterSelectionView::OnDestroy() {
    if (SelectButton) SelectButton->onClick().RemoveAllListeners();
    ui::BaseView::OnDestroy();
}

}  // namespace hw::work
