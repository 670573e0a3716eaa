#include "farm/orders/crops/pickup/PickupViewController.h"

#include <algorithm>
#include <string>

#include "farm/fields/FarmConfig.h"
#include "farm/orders/crops/pickup/PickupView.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace hw::farm {

namespace {

// A crate of a crop (a money bag for None) on its spawn point.
platform::GameObject& Spawn(core::GrowObjectType crop, platform::Transform& point) {
    const std::string name =
        crop == core::GrowObjectType::None ? "MoneyBag" : "Crate_" + std::string(core::EnumName(crop));
    platform::GameObject& obj = platform::GameObject::Create(name, &point);
    obj.transform().SetLocalPosition({0, 0, 0});
    obj.AddComponent<PickupCargo>().crop = crop;
    return obj;
}

void Despawn(std::vector<platform::WeakRef<platform::GameObject>>& objects) {
    for (const auto& obj : objects)
        if (platform::GameObject* live = obj.Get()) platform::GameObject::Destroy(live);
    objects.clear();
}

}  // namespace

PickupViewController::PickupViewController(std::shared_ptr<PickupView> view) : view_(std::move(view)) {}

PickupViewController::~PickupViewController() {
    Dispose();
}

void PickupViewController::Dispose() {
    tripInProgress_ = false;
    cts_.Cancel();
    RemoveCrates();
    RemoveMoneyBags();
}

platform::Vector3 PickupViewController::RewardFlyWorldPosition() const {
    return view_ ? view_->RewardFlyWorldPosition() : platform::Vector3{0, 0, 0};
}

void PickupViewController::StartDeparture(const std::vector<core::GrowObjectType>& orderBoxTypes) {
    if (state_ != PickupState::Idle || tripInProgress_ || !view_) return;
    tripInProgress_ = true;
    if (platform::Animator* animator = view_->FarmCarAnimator()) {
        animator->ResetTrigger(kIdle);
        animator->ResetTrigger(kReturn);
    }
    LoadCrates(orderBoxTypes, cts_.Token()).Forget();
    RunTrip(cts_.Token()).Forget();
}

platform::Task<> PickupViewController::LoadCrates(std::vector<core::GrowObjectType> crates,
                                                  platform::CancellationToken token) {
    RemoveCrates();
    platform::GameObject* points = view_ ? view_->CrateSpawnPoints() : nullptr;
    if (!points || points->transform().childCount() == 0) co_return;
    const int pointCount = points->transform().childCount();
    const int count = std::min(static_cast<int>(crates.size()), pointCount);
    const FarmConfig& config = FarmConfig::Instance();
    const double interval = std::min(static_cast<double>(config.FarmCarDepartureDelay) / pointCount,
                                     static_cast<double>(config.MaxCrateSpawnInterval));
    for (int i = 0; i < count; ++i) {
        const core::GrowObjectType crop = crates[static_cast<std::size_t>(i)];
        if (crop != core::GrowObjectType::None) {
            platform::Transform* point = points->transform().GetChild(i);
            spawnedCrates_.emplace_back(&Spawn(crop, *point));
        }
        co_await platform::Delay(interval, platform::DelayType::Scaled, token);
    }
}

platform::Task<> PickupViewController::RunTrip(platform::CancellationToken token) {
    co_await platform::Delay(FarmConfig::Instance().FarmCarDepartureDelay, platform::DelayType::Scaled,
                             token);
    if (!view_) co_return;
    platform::Animator* animator = view_->FarmCarAnimator();
    if (animator) animator->SetTrigger(kDelivery);
    SetState(PickupState::Leaving);
    co_await platform::Delay(PlayingStateLength(), platform::DelayType::Scaled, token);
    if (!tripInProgress_) co_return;
    RemoveCrates();
    RemoveMoneyBags();
    if (platform::GameObject* points = view_->MoneySpawnPoints())
        for (int i = 0; i < points->transform().childCount(); ++i)
            spawnedMoneyBags_.emplace_back(
                &Spawn(core::GrowObjectType::None, *points->transform().GetChild(i)));
    if (animator) animator->SetTrigger(kReturn);
    co_await platform::Delay(PlayingStateLength(), platform::DelayType::Scaled, token);
    if (!tripInProgress_) co_return;
    tripInProgress_ = false;
    SetState(PickupState::Arrived);
    if (animator) animator->SetTrigger(kIdle);
}

double PickupViewController::PlayingStateLength() const {
    platform::Animator* animator = view_ ? view_->FarmCarAnimator() : nullptr;
    if (!animator) return 0;
    animator->Advance(0);  // a trigger just set takes effect
    return animator->CurrentStateLength();
}

void PickupViewController::CollectReward() {
    if (state_ != PickupState::Arrived) return;
    RemoveMoneyBags();
    SetState(PickupState::Idle);
}

void PickupViewController::SetState(PickupState state) {
    if (state_ == state) return;
    state_ = state;
    onStateChanged_.Invoke(state);
}

void PickupViewController::RemoveCrates() {
    Despawn(spawnedCrates_);
}

void PickupViewController::RemoveMoneyBags() {
    Despawn(spawnedMoneyBags_);
}

}  // namespace hw::farm
