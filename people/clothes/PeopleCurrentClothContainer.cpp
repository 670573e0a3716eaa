/*
 * Keeps the saved outfits in entries_, which Setup loads and Save writes back whole after a
 * change. SavePersonCloth turns a model's active pieces and eye name into an entry;
 * SetupModelInCloth goes the other way and takes gender and skin from the person's main record.
 * SetupModelInRandCloth dresses a model without touching entries_. Setup has to run before stored
 * outfits can be found, and it replaces whatever the list held.
 */
#include "people/clothes/PeopleCurrentClothContainer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/house/IRentVisit.h"
#include "people/clothes/BasePersonCloth.h"
#include "people/clothes/ClothSettings.h"
#include "people/clothes/EyesColorizationController.h"
#include "people/clothes/PersonClothController.h"
#include "people/clothes/StoredJsonList.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonSkinController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Random.h"

namespace hw::people {

PeopleCurrentClothContainer::PeopleCurrentClothContainer(std::shared_ptr<AllPeopleDataContainer> people)
    : people_(std::move(people)) {
    instance_ = this;
}

PeopleCurrentClothContainer::~PeopleCurrentClothContainer() {
    // A newer container may already have taken over instance_, and clearing it then would make
    // that one unreachable.
    if (instance_ == this) instance_ = nullptr;
}

void PeopleCurrentClothContainer::Setup() {
    entries_.clear();
    // One entry per person: a repeated id keeps its first entry.
    for (PersonClothData& entry :
         LoadStoredJsonList<PersonClothData>(kPersonClothDataKey, "PeopleCurrentClothContainer")) {
        if (!Find(entry.personId)) entries_.push_back(std::move(entry));
    }
}

// The pointer leads into entries_, so it must not be kept across Setup, SavePersonCloth or
// RemovePersonCloth, which change the vector.
const PersonClothData* PeopleCurrentClothContainer::Find(int personId) const {
    for (const PersonClothData& entry : entries_) {
        if (entry.personId == personId) return &entry;
    }
    return nullptr;
}

const PersonMainData* PeopleCurrentClothContainer::MainData(int personId) const {
    if (!people_ || !people_->HasPersonId(personId)) return nullptr;
    auto container = people_->GetPersonDataContainer(personId);
    if (!container || !container->AllPersonData() || !container->AllPersonData()->personMainData)
        return nullptr;
    return &*container->AllPersonData()->personMainData;
}

GenderType PeopleCurrentClothContainer::GenderOf(int personId) const {
    const PersonMainData* main = MainData(personId);
    return main ? main->genderType : GenderType::Male;
}

int PeopleCurrentClothContainer::SkinIndexOf(int personId) const {
    const PersonMainData* main = MainData(personId);
    return main ? main->skinIndex : 0;
}

void PeopleCurrentClothContainer::SetupModelInCloth(int personId, PersonModel& personModel) {
    const PersonClothData* entry = Find(personId);
    PersonClothController* clothes = personModel.ClothController();
    if (!entry || !clothes) return;
    const auto listed = [entry](const std::string& name) {
        return std::any_of(entry->clothesTypeData.begin(), entry->clothesTypeData.end(),
                           [&](const ClothNameData& piece) { return piece.clothName == name; });
    };
    // The names are copied first because RemoveCloth erases from the very list that ActiveClothes
    // exposes, which would break a loop still running over it.
    std::vector<std::string> extra;
    for (BasePersonCloth* worn : clothes->ActiveClothes()) {
        if (!listed(worn->gameObject().name())) extra.push_back(worn->gameObject().name());
    }
    for (const std::string& name : extra) clothes->RemoveCloth(name);

    const GenderType gender = GenderOf(personId);
    const ClothSettings& settings = ClothSettings::Instance();
    for (const ClothNameData& saved : entry->clothesTypeData) {
        BasePersonCloth* piece = clothes->AddCloth(saved.clothName);
        // AddCloth returns null for an eye colour or a name without a template. With index -1 a
        // piece that was already worn keeps the colours it has.
        if (!piece || saved.colorizeIndex == -1) continue;
        const SlotData* slot = settings.FindSlotData(saved.clothName, gender);
        // The saved index may not fit the item's present list: with 3 options, 0 to 2 are applied
        // and 3 is ignored.
        if (slot && saved.colorizeIndex >= 0 &&
            saved.colorizeIndex < static_cast<int>(slot->colorizationOptions.size()))
            piece->Colorize(slot->colorizationOptions[static_cast<std::size_t>(saved.colorizeIndex)],
                            saved.colorizeIndex);
    }
    PersonSkinController* skin =
        clothes->SkinController() ? clothes->SkinController() : personModel.SkinController();
    if (skin) skin->SetSkinColor(SkinIndexOf(personId));
    // The eyes are a colour on the skin material, so they need the same skin controller as the
    // line above. Without a saved eye name the model keeps its current eyes.
    if (EyesColorizationController* eyes = clothes->EyesColorization(); eyes && entry->eyesClothName)
        eyes->AttachEyes(*entry->eyesClothName, skin ? skin->SkinMaterialInstance() : nullptr);
}

void PeopleCurrentClothContainer::SetupModelInRandCloth(PersonModel& personModel, GenderType genderType,
                                                        int seed, bool updateSkinColor, bool allClothes) {
    PersonClothController* clothes = personModel.ClothController();
    if (!clothes) return;
    if (seed == -1) seed = platform::Random::Generator().Next();
    // The loop below may skip head wear and accessories, so a piece left from an earlier outfit
    // would otherwise stay on.
    clothes->RemoveClothByType(ClothSlotType::Hat);
    clothes->RemoveClothByType(ClothSlotType::Accessories);
    // Going through 32 unsigned bits avoids sign extension: a seed of -2 becomes 4294967294. The
    // same seed repeats an outfit as long as the groups, their items and both flags stay the same.
    platform::SeededRandom random(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
    const ClothSettings& settings = ClothSettings::Instance();
    std::vector<const SlotData*> candidates;
    for (GroupType type : settings.AllGroupTypes()) {
        if (!allClothes) {
            // A draw of 25 keeps the group and 26 skips it. The number is drawn just for this type
            // and only without allClothes, so that flag also shifts the later picks of the same
            // seed.
            if (type == GroupType::HeadWear && random.Next(100) > HeadWearProbability) continue;
            if (type == GroupType::Accessories && random.Next(100) > AccessoriesProbability) continue;
        }
        const ClothGroupContainer* group = settings.GetGroupContainer(type, genderType);
        if (!group) continue;
        candidates.clear();
        for (const SlotData& slot : group->SlotsData) {
            if (slot.slotBuyType == SlotBuyType::None && !slot.IsUnEquip()) candidates.push_back(&slot);
        }
        // Skipping here, before the pick, means a group with nothing to offer uses up no random
        // number.
        if (candidates.empty()) continue;
        const int pick = random.Next(static_cast<int>(candidates.size()));
        // Adding a piece can take off one picked for an earlier group when their slots clash, so
        // the order of the group types affects the result.
        clothes->AddCloth(candidates[static_cast<std::size_t>(pick)]->clothName);
    }
    if (updateSkinColor) {
        const int skinIndex = random.Next(static_cast<int>(settings.SkinColors.size()));
        PersonSkinController* skin =
            clothes->SkinController() ? clothes->SkinController() : personModel.SkinController();
        if (skin) skin->SetSkinColor(skinIndex);
    }
}

void PeopleCurrentClothContainer::SavePersonCloth(int personId, const PersonModel& modelToTakeClothes) {
    if (core::IRentVisit::IsActive()) return;
    auto entry = std::find_if(entries_.begin(), entries_.end(),
                              [personId](const PersonClothData& e) { return e.personId == personId; });
    // A new person goes to the end, which keeps the first-saved order. push_back may move the
    // storage, so the iterator is taken afresh.
    if (entry == entries_.end()) {
        entries_.push_back({personId, std::nullopt, {}});
        entry = std::prev(entries_.end());
    }
    // The pieces are replaced, not merged. The eye name is overwritten only if the model has an
    // eye controller; otherwise the entry keeps its earlier one.
    entry->clothesTypeData.clear();
    if (PersonClothController* clothes = modelToTakeClothes.ClothController()) {
        // Pieces hidden by HideActiveClothing are still in this list, so saving during an
        // animation does not lose them.
        for (const BasePersonCloth* piece : clothes->ActiveClothes())
            entry->clothesTypeData.push_back({piece->gameObject().name(), piece->ColorizeIndex});
        if (const EyesColorizationController* eyes = clothes->EyesColorization())
            entry->eyesClothName = eyes->CurrentClothName();
    }
    Save();
    // Raised last, so a listener that reads the entry gets the new outfit, already stored.
    onRefreshClothes_.Invoke(personId);
}

void PeopleCurrentClothContainer::RemovePersonCloth(int personId) {
    if (core::IRentVisit::IsActive()) return;
    const auto removed =
        std::erase_if(entries_, [personId](const PersonClothData& e) { return e.personId == personId; });
    // An id without an entry causes no write. Unlike saving, a removal does not raise the refresh
    // event.
    if (removed > 0) Save();
}

int PeopleCurrentClothContainer::TryGetClothColorIndex(int personId, std::string_view clothName) const {
    const PersonClothData* entry = Find(personId);
    if (!entry) return -1;
    for (const ClothNameData& piece : entry->clothesTypeData) {
        // This can be -1 too, for a piece that was saved but never coloured, so -1 alone does not
        // prove that the piece is missing.
        if (piece.clothName == clothName) return piece.colorizeIndex;
    }
    return -1;
}

void PeopleCurrentClothContainer::Save() const {
    if (core::IRentVisit::IsActive()) return;
    platform::Preferences::Current().SetString(kPersonClothDataKey, platform::Dump(entries_));
}

}  // namespace hw::people
