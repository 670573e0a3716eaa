#include "hud/customization/ClothColorizationView.h"

#include <string>

#include "people/clothes/BasePersonCloth.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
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

platform::Button* ClothColorizationView::GetOrCreateColorButton() {
    if (poolButtons_.empty()) {
        if (!createColorButton || !buttonsRoot) return nullptr;
        return &createColorButton(*buttonsRoot);
    }
    platform::Button* button = poolButtons_.back();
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
    for (platform::Button* button : buttons_) {
        button->onClick().RemoveAllListeners();
        button->gameObject().SetActive(false);
        poolButtons_.push_back(button);
    }
    buttons_.clear();
    platform::WeakRef<ClothColorizationView> self(this);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        platform::Button* button = GetOrCreateColorButton();
        if (!button) break;
        button->gameObject().SetName("Color" + std::to_string(i));
        if (auto* rect = dynamic_cast<platform::RectTransform*>(&button->transform()))
            rect->SetAnchoredPosition({0, firstButtonY - buttonSpacing * static_cast<float>(i)});
        if (auto* image = button->gameObject().GetComponent<platform::Image>()) {
            platform::Color colour = options_[i].iconColor;
            colour.a = 1;
            image->SetColor(colour);
        }
        const int index = static_cast<int>(i);
        button->onClick().AddListener([self, index] {
            if (ClothColorizationView* panel = self.Get()) panel->Pick(index);
        });
        buttons_.push_back(button);
    }
    if (!cloth || buttons_.empty()) return;
    int start = worn ? worn->TryGetClothColorIndex(personId, cloth->gameObject().name()) : -1;
    if (start == -1) start = cloth->ColorizeIndex;
    if (start < 0 || start >= static_cast<int>(buttons_.size())) start = 0;
    Pick(start);
}

void ClothColorizationView::Pick(int index) {
    people::BasePersonCloth* cloth = cloth_.Get();
    if (!cloth || index < 0 || index >= static_cast<int>(options_.size())) return;
    cloth->Colorize(options_[static_cast<std::size_t>(index)], index);
    selected_ = index;
    onSelectColor_.Invoke();
}

}  // namespace hw::hud
