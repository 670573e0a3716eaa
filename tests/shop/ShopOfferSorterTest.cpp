#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/model/OfferPrioritiesApplier.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "shop/popup/ShopOfferSorter.h"
#include "shop/popup/SortableOffer.h"

namespace hw::shop {
namespace {

using core::PromoId;

// Cards under one container, each added to the sorter a second after the one before.
class ShopOfferSorterTest : public ::testing::Test {
  protected:
    ShopOfferSorterTest() { platform::DeviceClock::SetCurrent(clock_); }
    ~ShopOfferSorterTest() override {
        platform::GameObject::DestroyImmediate(&container_.gameObject());
        platform::DeviceClock::SetCurrent(nullptr);
    }

    SortableOffer& Add(PromoId id, bool available = true) {
        platform::RectTransform& card = platform::UiFactory::CreateNode("Card", &container_);
        auto& offer = card.gameObject().AddComponent<SortableOffer>();
        offer.promoId = id;
        offer.SetAvailable(available);
        clock_->Advance(platform::TimeSpan::FromSeconds(1));
        sorter_.AddOffer(&offer);
        return offer;
    }
    // The shown cards in the order they lead the container.
    std::vector<PromoId> Shown() const {
        std::vector<PromoId> shown;
        for (int i = 0; i < container_.childCount(); ++i) {
            const auto* offer = container_.GetChild(i)->gameObject().GetComponent<SortableOffer>();
            if (offer && offer->IsVisible().Value()) shown.push_back(offer->PromoId());
        }
        return shown;
    }

    std::shared_ptr<platform::VirtualDeviceClock> clock_ =
        std::make_shared<platform::VirtualDeviceClock>(platform::DateTime::FromParts(2026, 3, 1, 10, 0, 0));
    platform::RectTransform& container_ = platform::UiFactory::CreateNode("Offers");
    ShopOfferSorter sorter_;
};

// With the shop's default table, seven available cards show the five of highest priority, in that order;
// when a shown card goes the sixth moves up, and an unavailable card is never shown.
TEST_F(ShopOfferSorterTest, TheDefaultTableShowsTheFiveHighestInOrder) {
    for (PromoId id : {PromoId::NoAds, PromoId::RentX2, PromoId::WelcomePack, PromoId::TrophyRoad,
                       PromoId::HotOffer, PromoId::HouseOffer2, PromoId::PremiumJob})
        Add(id);
    Add(PromoId::RetroPack, false);
    sorter_.ApplyConfig(core::OfferPrioritiesApplier::Config::GetDefaultShopConfig());
    EXPECT_EQ(Shown(), (std::vector<PromoId>{PromoId::WelcomePack, PromoId::HouseOffer2, PromoId::TrophyRoad,
                                             PromoId::PremiumJob, PromoId::RentX2}));

    SortableOffer* taken = sorter_.TryFindOffer(PromoId::HouseOffer2);
    ASSERT_NE(taken, nullptr);
    taken->SetAvailable(false);
    EXPECT_EQ(Shown(), (std::vector<PromoId>{PromoId::WelcomePack, PromoId::TrophyRoad, PromoId::PremiumJob,
                                             PromoId::RentX2, PromoId::HotOffer}));
    // A card whose offer went is dropped and destroyed by its presenter: the next one moves up.
    SortableOffer* gone = sorter_.TryFindOffer(PromoId::WelcomePack);
    sorter_.RemoveOffer(gone);
    platform::GameObject::DestroyImmediate(&gone->gameObject());
    EXPECT_EQ(Shown(), (std::vector<PromoId>{PromoId::TrophyRoad, PromoId::PremiumJob, PromoId::RentX2,
                                             PromoId::HotOffer, PromoId::NoAds}));
}

// Of two cards alike the newer comes first; a card added after the table takes its priority from it, and
// a card the table does not name keeps 100.
TEST_F(ShopOfferSorterTest, NewerFirstAmongEqualsAndLateCardsTakeTheTable) {
    Add(PromoId::NoAds);
    Add(PromoId::HotOffer);
    EXPECT_EQ(Shown(), (std::vector<PromoId>{PromoId::HotOffer, PromoId::NoAds}));

    sorter_.ApplyConfig({5, {{PromoId::NoAds, 300}}});
    SortableOffer& late = Add(PromoId::NoAds);
    EXPECT_EQ(late.Priority(), 300);
    EXPECT_EQ(Add(PromoId::RentX2).Priority(), 100);
    EXPECT_EQ(Shown(),
              (std::vector<PromoId>{PromoId::NoAds, PromoId::NoAds, PromoId::RentX2, PromoId::HotOffer}));
}

// A table without priorities changes only the count, and sorts nothing until the next change.
TEST_F(ShopOfferSorterTest, ATableWithoutPrioritiesOnlySetsTheCount) {
    Add(PromoId::NoAds);
    Add(PromoId::HotOffer);
    Add(PromoId::RentX2);
    sorter_.ApplyConfig({1, {}});
    EXPECT_EQ(Shown().size(), 3u);
    sorter_.ForceResort();
    EXPECT_EQ(Shown(), (std::vector<PromoId>{PromoId::RentX2}));
}

}  // namespace
}  // namespace hw::shop
