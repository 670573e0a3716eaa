#include "hud/customization/ClothColorizationView.h"

#include <string>

#include "hud/customization/ColorView.h"
#include "people/clothes/BasePersonCloth.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace hw::hud {

void ClothColorizationView::Awake() {
    if (!closeButton) return;
    platform::WeakRef<ClothColorizationView> self(this);
    closeButton->onClick().AddListener([self] {
        if (ClothColorizationView* panel = self.Get()) panel->Hide();
    });
}

void ClothColorizationView::OnDestroy() {
    platform::TweenManager::KillAll(this);
}

ColorView* ClothColorizationView::GetOrCreateColorButton() {
    if (poolButtons_.empty()) {
        if (!createColorButton || !buttonsRoot) return nullptr;
        return &createColorButton(*buttonsRoot);
    }
    ColorView* button = poolButtons_.back();
    poolButtons_.pop_back();
    button->gameObject().SetActive(true);
    button->transform().SetAsLastSibling();
    return button;
}

void ClothColorizationView::Initialize(people::BasePersonCloth* cloth,
                                       const std::vector<people::SlotColorization>& options, int personId,
                                       const people::PeopleCurrentClothContainer* worn) {
    cloth_ = cloth;
    options_ = options;
    platform::TweenManager::KillAll(this);
    marked_ = nullptr;
    for (ColorView* button : buttons_) {
        if (button->Button) button->Button->onClick().RemoveAllListeners();
        button->gameObject().SetActive(false);
        poolButtons_.push_back(button);
    }
    buttons_.clear();
    platform::WeakRef<ClothColorizationView> self(this);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        ColorView* button = GetOrCreateColorButton();
        if (!button) break;
        button->gameObject().SetName("Color" + std::to_string(i));
        if (auto* rect = dynamic_cast<platform::RectTransform*>(&button->transform()))
            rect->SetAnchoredPosition({0, firstButtonY - buttonSpacing * static_cast<float>(i)});
        if (button->Image) {
            platform::Color colour = options_[i].iconColor;
            colour.a = 1;
            button->Image->SetColor(colour);
        }
        button->SetActiveView(false, true);
        const int index = static_cast<int>(i);
        if (button->Button)
            button->Button->onClick().AddListener([self, index] {
                if (ClothColorizationView* panel = self.Get()) panel->Pick(index);
            });
        buttons_.push_back(button);
    }
    if (!cloth || buttons_.empty()) return;
    int start = worn ? worn->TryGetClothColorIndex(personId, cloth->gameObject().name()) : -1;
    if (start == -1) start = cloth->ColorizeIndex;
    if (start < 0 || start >= static_cast<int>(buttons_.size())) start = 0;
    Apply(start);
    // Marked once the panel has been laid out, two frames on.
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    const float delay = 2 * (loop ? loop->UnscaledDeltaTime() : 0.0f);
    ColorView* startButton = buttons_[static_cast<std::size_t>(start)];
    platform::TweenManager::DelayedCall(
        delay,
        [self, startButton] {
            if (ClothColorizationView* panel = self.Get()) panel->SetupCheckMark(startButton);
        },
        true)
        ->SetTarget(this);
}

void ClothColorizationView::Pick(int index) {
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return;
    Apply(index);
    SetupCheckMark(buttons_[static_cast<std::size_t>(index)]);
}

void ClothColorizationView::Apply(int index) {
    people::BasePersonCloth* cloth = cloth_.Get();
    if (!cloth || index < 0 || index >= static_cast<int>(options_.size())) return;
    cloth->Colorize(options_[static_cast<std::size_t>(index)], index);
    selected_ = index;
    onSelectColor_.Invoke();
}

void ClothColorizationView::SetupCheckMark(ColorView* colorView) {
    if (marked_ == colorView) return;
    if (marked_) marked_->SetActiveView(false, false);
    marked_ = colorView;
    if (marked_) marked_->SetActiveView(true, false);
}

}  // namespace hw::hud
