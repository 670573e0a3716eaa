/*
 * Builds, animates and removes the row of skin cards. Initialize filters the container's skins,
 * lays out the cards and remembers which piece they belong to; the two effects tween the cards by
 * their index, and DeleteAndUnload uses the remembered ids to tell which skin is still equipped.
 * Cards are held by weak reference, so each pass skips those already destroyed. Initialize appends
 * to the card list without clearing it, so a second call needs DeleteAndUnload first.
 */
#include "house/ui/UpgradeRoomSkinsCreator.h"

#include "core/feedback/UIButtonManager.h"
#include "core/house/HouseIndexContainer.h"
#include "house/customize/FurnitureSkinsVisibilityService.h"
#include "house/customize/ISkinMaterialsService.h"
#include "house/customize/RoomFurnitureContainer.h"
#include "house/ui/FurniturePreviewView.h"
#include "house/ui/FurniturePreviewViewController.h"
#include "house/ui/FurniturePreviewViewControllerFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hw::house {

UpgradeRoomSkinsCreator::UpgradeRoomSkinsCreator(
    std::shared_ptr<IFurniturePreviewViewControllerFactory> factory,
    std::shared_ptr<FurnitureSkinsVisibilityService> visibility,
    std::shared_ptr<ISkinMaterialsService> skinMaterials, std::shared_ptr<core::UIButtonManager> buttons)
    : factory_(std::move(factory)),
      visibility_(std::move(visibility)),
      skinMaterials_(std::move(skinMaterials)),
      buttons_(std::move(buttons)) {}

void UpgradeRoomSkinsCreator::Initialize(platform::RectTransform& previewsRoot, const std::string& objectGuid,
                                         const std::string& modelGuid, int uniqueIndex,
                                         RoomFurnitureContainer& container, int baseSkinIndex,
                                         bool baseSkinIsLocked) {
    const int houseIndex = core::HouseIndexContainer::Instance().HouseIndex();
    const SkinList all = container.GetCustomizeSkins(objectGuid, modelGuid);
    currentSkins_ = visibility_ ? visibility_->GetVisibleSkins(objectGuid, modelGuid, all, baseSkinIndex,
                                                               baseSkinIsLocked, houseIndex)
                                : SkinList{};
    container_ = &container;
    objectGuid_ = objectGuid;
    modelGuid_ = modelGuid;
    uniqueIndex_ = uniqueIndex;
    if (!factory_) return;
    // Three cards or fewer stand centred; more start at the left edge.
    const float step = FurniturePreviewViewControllerFactory::kCardWidth * kCardScale + 16;
    const std::size_t n = currentSkins_.size();
    // With a step of 200, three cards stand at -200, 0 and 200. Four cards in a root 800 wide
    // start at -400 + 100 = -300, half a step inside the left edge, and run on to 300.
    const float first =
        n < 4 ? -step * static_cast<float>(n - 1) / 2 : -previewsRoot.sizeDelta().x / 2 + step / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& skin = currentSkins_[i];
        FurniturePreviewViewController* card = factory_->Create(previewsRoot);
        if (!card) continue;
        if (auto* rect = dynamic_cast<platform::RectTransform*>(&card->transform())) {
            rect->SetAnchoredPosition({first + step * static_cast<float>(i), 0});
            rect->SetLocalScale({kCardScale, kCardScale, 1});
        }
        // baseSkinIndex counts in the full list, not in the visible one, so the card's own index
        // won't do: if the filter drops skin 0, card 0 has position 1.
        int position = -1;
        for (std::size_t j = 0; j < all.size(); ++j)
            if (all[j] == skin) position = static_cast<int>(j);
        // While the base skin is locked, the first flag is true for every card except the base
        // one. The second is true until the house reaches the skin's index: house 2 with unlock
        // index 3 gives true.
        card->Initialize(baseSkinIsLocked && position != baseSkinIndex, houseIndex < skin->HouseUnlockIndex,
                         skin, objectGuid, modelGuid, uniqueIndex, &container);
        if (container.IsEquipped(objectGuid, modelGuid, uniqueIndex, skin->SkinGuid))
            if (FurniturePreviewView* view = card->View(); view && view->EquipButton) {
                view->EquipButton->gameObject().SetActive(true);
                if (view->EquipLabelInButton)
                    view->EquipLabelInButton->SetText(
                        platform::LocalizedString("FurnitureTable", "free_price").GetLocalizedString());
            }
        // Forwards each card's signal into one event, so a listener subscribes once however many
        // cards there are. The handler holds a plain this, so the creator has to outlive the
        // cards' signals.
        card->OnNotEnoughCurrency().Add([this] { notEnoughCurrency_.Invoke(); });
        controllers_.emplace_back(card);
    }
}

void UpgradeRoomSkinsCreator::PlaySpawnEffect() {
    // The tweens can finish after the creator has gone, so they hold the button manager weakly.
    std::weak_ptr<core::UIButtonManager> buttons = buttons_;
    for (std::size_t i = 0; i < controllers_.size(); ++i) {
        FurniturePreviewViewController* card = controllers_[i].Get();
        if (!card) continue;
        platform::Transform& view = card->transform();
        // Zeroed at once and not by the tween, so a card stays invisible through its delay. Card 3
        // starts growing after 0.21 s and is full size at 0.36 s.
        view.SetLocalScale({0, 0, 0});
        platform::TransformTweens::Scale(view, {kCardScale, kCardScale, 1}, 0.15f)
            ->SetDelay(kCardStagger * static_cast<float>(i))
            .OnComplete([buttons] {
                if (auto feedback = buttons.lock())
                    feedback->OnClick(static_cast<platform::Transform*>(nullptr));
            });
    }
}

void UpgradeRoomSkinsCreator::PlayBlickEffect() {
    for (std::size_t i = 0; i < controllers_.size(); ++i) {
        FurniturePreviewViewController* card = controllers_[i].Get();
        if (!card) continue;
        // 0.8 * 1.05 gives 0.84. Two yoyo loops go up and back down, so a card ends at the scale
        // it started from after 0.3 s.
        const float pulse = kCardScale * 1.05f;
        platform::TransformTweens::Scale(card->transform(), {pulse, pulse, 1}, 0.15f)
            ->SetDelay(kCardStagger * static_cast<float>(i))
            .SetLoops(2, platform::LoopType::Yoyo);
    }
}

void UpgradeRoomSkinsCreator::DeleteAndUnload() {
    for (const auto& card : controllers_)
        if (FurniturePreviewViewController* alive = card.Get()) {
            // Tweens go first, so none is left driving the transform of a destroyed card.
            platform::TweenManager::KillAll(&alive->transform());
            platform::GameObject::Destroy(&alive->gameObject());
        }
    controllers_.clear();
    const int houseIndex = core::HouseIndexContainer::Instance().HouseIndex();
    RoomFurnitureContainer* container = container_.Get();
    // The equipped skin keeps its materials because the room still shows it. If the container has
    // gone, nothing counts as equipped and every skin is unloaded.
    for (const auto& skin : currentSkins_)
        if (skin && skinMaterials_ &&
            !(container && container->IsEquipped(objectGuid_, modelGuid_, uniqueIndex_, skin->SkinGuid)))
            skinMaterials_->UnloadSkin(skin.get(), houseIndex);
    currentSkins_.clear();
}

}  // namespace hw::house
