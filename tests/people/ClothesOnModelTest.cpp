/*
 * Checks what a person model wears and shows: which pieces push each other out, which body slices
 * they cover, and how an outfit is hidden, saved and restored. The fixture installs a small
 * catalogue as the shared ClothSettings, an in-memory preference store and a
 * PeopleCurrentClothContainer. Tests dress a model through its PersonClothController, then look at
 * the names of the worn pieces and at the active flag of the slices. Saving goes from the model
 * through the container into Preferences, and a fresh container reads it back for the next model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "people/clothes/BasePersonCloth.h"
#include "people/clothes/ClothSettings.h"
#include "people/clothes/EyesColorizationController.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/clothes/PersonBodySlicesController.h"
#include "people/clothes/PersonClothController.h"
#include "people/clothes/SmrPersonCloth.h"
#include "people/person/Person.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonModelController.h"
#include "people/person/PersonSkinController.h"
#include "people/person/PersonTemplates.h"
#include "people/person/PreparePersonClothesToAction.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "tests/support/FakeRentVisit.h"

using namespace hw;
using namespace hw::people;
using platform::Preferences;

namespace {

// The covers list names the body slices that must be hidden while the piece is shown. Both bones
// are found on the model the tests use, so a piece binds to its skeleton unless a test changes the
// names.
ClothPrefab Piece(std::string name, ClothSlotType slot, std::vector<ClothBodySliceType> covers) {
    ClothPrefab prefab;
    prefab.name = std::move(name);
    prefab.ClothSlotType = slot;
    prefab.BodyTypesToDisable = std::move(covers);
    prefab.bonesNames = {"Hips", "Spine"};
    prefab.rootBoneName = "Hips";
    return prefab;
}

SlotColorization Colour(float r, float g, float b) {
    SlotColorization option;
    option.colorSet.mainColor = {r, g, b, 1};
    option.iconColor = {r, g, b, 1};
    return option;
}

// With no colours given, the item has no option to pick, and a piece that was never coloured is
// saved with the index -1.
SlotData Item(std::string name, SlotBuyType kind, std::vector<SlotColorization> colours = {}) {
    SlotData slot;
    slot.clothName = std::move(name);
    slot.slotBuyType = kind;
    slot.colorizationOptions = std::move(colours);
    return slot;
}

// Tops and trousers replace their own slot; an outfit takes both off; two free tops, a paid one, two
// trousers, an outfit, and eyes.
std::shared_ptr<ClothSettings> Catalogue() {
    auto settings = std::make_shared<ClothSettings>();
    // Each row gives the slot being filled and then the slots it clears. Tops names itself, so a
    // Vest replaces a Shirt, and it names Outfit, so a top also takes off the Overall. Hair has no
    // row, so the Bun pushes nothing out.
    settings->slotsDisableData = {{ClothSlotType::Tops, {ClothSlotType::Tops, ClothSlotType::Outfit}},
                                  {ClothSlotType::Pants, {ClothSlotType::Pants, ClothSlotType::Outfit}},
                                  {ClothSlotType::Outfit, {ClothSlotType::Tops, ClothSlotType::Pants}}};
    // Shirt has to stay first: the unknown bone test changes it by its index 0. The pieces cover
    // different slices on purpose, so a slice tells which piece is shown, such as Legs for Jeans
    // and LegsUnder for Shorts.
    settings->clothsPrefabs = {
        Piece("Shirt", ClothSlotType::Tops, {ClothBodySliceType::Tors, ClothBodySliceType::Arms}),
        Piece("Vest", ClothSlotType::Tops, {ClothBodySliceType::Tors}),
        Piece("Jacket", ClothSlotType::Tops, {ClothBodySliceType::Arms}),
        Piece("Jeans", ClothSlotType::Pants, {ClothBodySliceType::Legs}),
        Piece("Shorts", ClothSlotType::Pants, {ClothBodySliceType::LegsUnder}),
        Piece("Overall", ClothSlotType::Outfit, {ClothBodySliceType::Tors}),
        Piece("Bun", ClothSlotType::Hair, {})};
    // The eyes are items with a colour but have no prefab above, which is what makes them a colour
    // of the skin and not something worn.
    ClothGroupContainer eyes;
    eyes.GroupType = GroupType::EyesColor;
    eyes.SlotsData = {Item("Eyes1", SlotBuyType::None, {Colour(0.4f, 0.3f, 0.1f)}),
                      Item("Eyes2", SlotBuyType::None, {Colour(0.1f, 0.3f, 0.9f)})};
    // "UnEquip" has no prefab either, and Jacket is the one item that costs money; a random outfit
    // must pick neither. Shirt has three colours, so its valid indices are 0 to 2.
    ClothGroupContainer tops;
    tops.GroupType = GroupType::Tops;
    tops.SlotsData = {Item("UnEquip", SlotBuyType::None),
                      Item("Shirt", SlotBuyType::None, {Colour(1, 0, 0), Colour(0, 1, 0), Colour(0, 0, 1)}),
                      Item("Vest", SlotBuyType::None), Item("Jacket", SlotBuyType::Money)};
    ClothGroupContainer pants;
    pants.GroupType = GroupType::Pants;
    pants.SlotsData = {Item("Jeans", SlotBuyType::None), Item("Shorts", SlotBuyType::None)};
    ClothGroupContainer hair;
    hair.GroupType = GroupType::HairTypes;
    hair.SlotsData = {Item("Bun", SlotBuyType::None)};
    settings->groupsContainers = {eyes, tops, pants, hair};
    settings->SkinColors = {{1, 1, 1, 1}, {0.5f, 0.4f, 0.3f, 1}};
    // Initialize comes last, once the lists are complete. A test that edits the catalogue
    // afterwards calls it again before it makes a model.
    settings->Initialize();
    return settings;
}

class ClothesOnModelTest : public ::testing::Test {
  protected:
    // The in-memory preferences come first, because the container's Setup reads the saved outfits
    // from them, and the catalogue is in place before a test can make a model.
    ClothesOnModelTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        ClothSettings::SetInstanceForTests(Catalogue());
        RegisterPersonTemplates(templates_);
        store_ = std::make_unique<PeopleCurrentClothContainer>(nullptr);
        store_->Setup();
    }
    // The models go first, while the catalogue and the preferences are still installed. They are
    // destroyed at once because no frame runs here to finish a deferred destroy.
    ~ClothesOnModelTest() override {
        for (platform::GameObject* object : models_) platform::GameObject::DestroyImmediate(object);
        ClothSettings::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    // A fresh model of the shipped template, its clothes ready.
    PersonModel& NewModel() {
        platform::GameObject* object = templates_.Instantiate("PersonModel_Adult_Female_0");
        // The fixture keeps the object so that its destructor can remove it, even if the test
        // stops early on a failed assertion.
        models_.push_back(object);
        // The flag makes the search include inactive objects.
        PersonModel* model = object->GetComponentInChildren<PersonModel>(true);
        model->ClothController()->Initialize();
        return *model;
    }
    // Names come in the order the pieces were put on, so comparisons depend on order as well as on
    // content.
    static std::vector<std::string> Worn(const PersonModel& model) {
        std::vector<std::string> names;
        for (const BasePersonCloth* piece : model.ClothController()->ActiveClothes())
            names.push_back(piece->gameObject().name());
        return names;
    }
    static bool SliceShown(const PersonModel& model, ClothBodySliceType type) {
        for (const auto& slice : model.ClothController()->BodySlices()->BodySlicesData())
            if (slice.clothBodySliceType == type) return slice.smr->gameObject().activeSelf();
        // An ASSERT can't be used in a function that returns a value, so a missing slice is
        // recorded as a failure and false is returned to let the test run on.
        ADD_FAILURE() << "no slice";
        return false;
    }

    platform::FrameLoop loop_;
    platform::TemplateRegistry templates_;
    std::vector<platform::GameObject*> models_;
    // Held by pointer so that a test can swap in a new container, which knows only what was saved.
    std::unique_ptr<PeopleCurrentClothContainer> store_;
};

TEST_F(ClothesOnModelTest, AnOutfitTakesOffTheTopAndTrousersAndATopAfterItTakesItOff) {
    PersonModel& model = NewModel();
    PersonClothController& clothes = *model.ClothController();
    clothes.AddCloth("Shirt");
    clothes.AddCloth("Jeans");
    EXPECT_EQ(Worn(model), (std::vector<std::string>{"Shirt", "Jeans"}));
    // Putting on the Overall clears Tops and Pants. It covers just the torso, so the legs, hidden
    // by the Jeans until now, must be visible again.
    clothes.AddCloth("Overall");
    EXPECT_EQ(Worn(model), std::vector<std::string>{"Overall"});
    EXPECT_TRUE(SliceShown(model, ClothBodySliceType::Legs));
    clothes.AddCloth("Vest");
    EXPECT_EQ(Worn(model), std::vector<std::string>{"Vest"});
    // A name worn already answers the same piece.
    BasePersonCloth* vest = clothes.GetCloth("Vest");
    EXPECT_EQ(clothes.AddCloth("Vest"), vest);
    // An unknown name gives null and no piece.
    EXPECT_EQ(clothes.AddCloth("NoSuchCloth"), nullptr);
}

TEST_F(ClothesOnModelTest, ABodySliceStaysHiddenWhileAnyShownPieceCoversIt) {
    PersonModel& model = NewModel();
    PersonClothController& clothes = *model.ClothController();
    clothes.AddCloth("Shirt");  // arms and torso
    // The Bun covers nothing, but putting it on must not uncover the arms: the slices follow from
    // all the shown pieces together, not from the last one added.
    clothes.AddCloth("Bun");
    EXPECT_FALSE(SliceShown(model, ClothBodySliceType::Arms));
    clothes.AddCloth("Jeans");
    EXPECT_FALSE(SliceShown(model, ClothBodySliceType::Legs));
    // Only the slice that no other piece covers comes back. Legs belonged to the Jeans alone,
    // while the Shirt still covers the arms.
    clothes.RemoveCloth("Jeans");
    EXPECT_TRUE(SliceShown(model, ClothBodySliceType::Legs));
    EXPECT_FALSE(SliceShown(model, ClothBodySliceType::Arms));
}

// In the shower everything but the hair comes off, and goes back on after; a piece put on meanwhile goes
// on hidden.
TEST_F(ClothesOnModelTest, HidingForAnActionKeepsTheHairAndPiecesPutOnMeanwhileStayHidden) {
    PersonModel& model = NewModel();
    PersonClothController& clothes = *model.ClothController();
    clothes.AddCloth("Shirt");
    clothes.AddCloth("Jeans");
    clothes.AddCloth("Bun");
    std::vector<ClothSlotType> hidden{ClothSlotType::Tops, ClothSlotType::Pants};
    // Hidden pieces stay part of the outfit, so GetCloth still finds the Shirt; just their objects
    // are switched off. They stop covering the body too, which is why the legs show.
    clothes.HideActiveClothing(hidden);
    EXPECT_FALSE(clothes.GetCloth("Shirt")->gameObject().activeSelf());
    EXPECT_TRUE(clothes.GetCloth("Bun")->gameObject().activeSelf());
    EXPECT_TRUE(SliceShown(model, ClothBodySliceType::Legs));
    // The Shorts take the place of the Jeans while Pants is hidden, so they start switched off.
    // ShowActiveClothing then shows the outfit as it is now, and the slice under the Shorts gets
    // covered.
    clothes.AddCloth("Shorts");
    EXPECT_FALSE(clothes.GetCloth("Shorts")->gameObject().activeSelf());
    clothes.ShowActiveClothing();
    EXPECT_TRUE(clothes.GetCloth("Shorts")->gameObject().activeSelf());
    EXPECT_FALSE(SliceShown(model, ClothBodySliceType::LegsUnder));
    EXPECT_EQ(hidden.size(), 2u);  // the caller's list is left as it was
}

// The clothes step of a furniture action: the shower takes off all but the hair (both flags set), and
// everything goes back on after.
TEST_F(ClothesOnModelTest, TheClothesStepOfAnActionHidesAllButTheHairAndShowsThemAfter) {
    RegisterPersonTemplates(platform::TemplateRegistry::Global());
    platform::GameObject& root = platform::GameObject::Create("Ann");
    // The hand-made root joins the list too, so the destructor removes the person like the other
    // models.
    models_.push_back(&root);
    Person& person = root.AddComponent<Person>();
    auto& models = root.AddComponent<PersonModelController>();
    person.personControllers = {&models};
    person.Initialize(1, false);
    models.SetModel("PersonModel_Adult_Female_0", 0);
    PersonClothController& clothes = *models.Model()->ClothController();
    clothes.AddCloth("Shirt");
    clothes.AddCloth("Jeans");
    clothes.AddCloth("Bun");
    auto& step = root.AddComponent<PreparePersonClothesToAction>();
    // With both flags set the wider one decides: the Shirt goes as well as the Jeans, where hiding
    // just the pants would have left it on.
    step.isHidingAllClothes = true;
    step.isHidingOnlyPants = true;
    step.PrepareToAction(&person);
    EXPECT_FALSE(clothes.GetCloth("Shirt")->gameObject().activeSelf());
    EXPECT_FALSE(clothes.GetCloth("Jeans")->gameObject().activeSelf());
    EXPECT_TRUE(clothes.GetCloth("Bun")->gameObject().activeSelf());
    // The torso is checked before and after as well, since a hidden Shirt must give the slice back
    // and cover it again on return.
    EXPECT_TRUE(SliceShown(*models.Model(), ClothBodySliceType::Tors));
    step.PrepareAfterAction(&person);
    EXPECT_TRUE(clothes.GetCloth("Shirt")->gameObject().activeSelf());
    EXPECT_FALSE(SliceShown(*models.Model(), ClothBodySliceType::Tors));
}

TEST_F(ClothesOnModelTest, ASkinnedPieceWithAnUnknownBoneKeepsItsOwnBones) {
    // Index 0 is the Shirt. "Hips" exists on the model and "Tail" doesn't, and that one miss
    // leaves the whole bone list unbound rather than half filled.
    ClothSettings::Instance().clothsPrefabs[0].bonesNames = {"Hips", "Tail"};
    ClothSettings::Instance().Initialize();
    PersonModel& model = NewModel();
    auto* shirt = static_cast<SmrPersonCloth*>(model.ClothController()->AddCloth("Shirt"));
    ASSERT_NE(shirt, nullptr);
    EXPECT_TRUE(shirt->Smr->bones().empty());
    // The Jeans keep their two valid names and show that binding still works for other pieces on
    // the same model.
    auto* jeans = static_cast<SmrPersonCloth*>(model.ClothController()->AddCloth("Jeans"));
    EXPECT_EQ(jeans->Smr->bones().size(), 2u);
    EXPECT_EQ(jeans->Smr->rootBone()->gameObject().name(), "Hips");
}

TEST_F(ClothesOnModelTest, EyesAreAColourOfTheSkinNotAPiece) {
    PersonModel& model = NewModel();
    PersonClothController& clothes = *model.ClothController();
    EXPECT_TRUE(clothes.HasCloth("Eyes1"));
    // Null is not a failure here: the eyes change, but there is no piece to return. Callers
    // therefore can't tell it from an unknown name by the result alone.
    EXPECT_EQ(clothes.AddCloth("Eyes2"), nullptr);
    EXPECT_TRUE(clothes.ActiveClothes().empty());
    EXPECT_EQ(clothes.EyesColorization()->CurrentClothName(), "Eyes2");
    // The main colour of "Eyes2" is (0.1, 0.3, 0.9), and it lands in the skin material's
    // "_ThirdColor", so blue reads 0.9.
    const platform::Color eye = model.SkinController()->SkinMaterial()->GetColor("_ThirdColor");
    EXPECT_FLOAT_EQ(eye.b, 0.9f);
}

// The outfit goes into "PersonClothData" with each piece's colour, and a new model of the person is
// dressed the same from it.
TEST_F(ClothesOnModelTest, AWornOutfitIsSavedWithItsColoursAndDressesTheNextModel) {
    PersonModel& first = NewModel();
    PersonClothController& clothes = *first.ClothController();
    // Colorize takes the option and its index together: the option gives the colour and the index
    // is what gets saved. Index 2 is the last of the Shirt's three colours.
    clothes.AddCloth("Shirt")->Colorize(
        ClothSettings::Instance().FindSlotData("Shirt")->colorizationOptions[2], 2);
    clothes.AddCloth("Jeans");
    clothes.AddCloth("Eyes2");
    // Starts at -1, which is no person's id here, so a callback that never ran would show.
    int refreshed = -1;
    store_->OnRefreshClothes().Add([&](int id) { refreshed = id; });
    store_->SavePersonCloth(4, first);
    EXPECT_EQ(refreshed, 4);
    // The text is compared character by character, so field names, their order and the lack of
    // spaces are part of the saved format. The eyes have their own field and are not in the
    // clothes list, and the Jeans, never coloured, carry -1.
    const std::string saved =
        R"([{"personId":4,"eyesClothName":"Eyes2","clothesTypeData":)"
        R"([{"clothName":"Shirt","colorizeIndex":2},{"clothName":"Jeans","colorizeIndex":-1}]}])";
    EXPECT_EQ(Preferences::Current().GetString(PeopleCurrentClothContainer::kPersonClothDataKey, ""), saved);

    store_ = std::make_unique<PeopleCurrentClothContainer>(nullptr);  // the next start
    store_->Setup();
    PersonModel& next = NewModel();
    next.ClothController()->AddCloth("Vest");  // not in the record: taken off
    store_->SetupModelInCloth(4, next);
    EXPECT_EQ(Worn(next), (std::vector<std::string>{"Shirt", "Jeans"}));
    EXPECT_EQ(next.ClothController()->GetCloth("Shirt")->ColorizeIndex, 2);
    EXPECT_EQ(next.ClothController()->EyesColorization()->CurrentClothName(), "Eyes2");
    // The index comes from the record, not from a model: 2 for the Shirt, and -1 for the Vest,
    // which the record doesn't hold.
    EXPECT_EQ(store_->TryGetClothColorIndex(4, "Shirt"), 2);
    EXPECT_EQ(store_->TryGetClothColorIndex(4, "Vest"), -1);
}

TEST_F(ClothesOnModelTest, ASavedColourOutsideTheOptionsLeavesThePieceAsItIs) {
    // The record is written straight into the preferences, so Setup has to run again to read it.
    // Index 5 is beyond the Shirt's options 0 to 2, so the Shirt is worn uncoloured with -1;
    // "Gone" is in no catalogue list and is skipped without stopping the rest.
    Preferences::Current().SetString(
        PeopleCurrentClothContainer::kPersonClothDataKey,
        R"([{"personId":1,"eyesClothName":null,"clothesTypeData":)"
        R"([{"clothName":"Shirt","colorizeIndex":5},{"clothName":"Gone","colorizeIndex":0}]}])");
    store_->Setup();
    PersonModel& model = NewModel();
    store_->SetupModelInCloth(1, model);
    EXPECT_EQ(Worn(model), std::vector<std::string>{"Shirt"});
    EXPECT_EQ(model.ClothController()->GetCloth("Shirt")->ColorizeIndex, -1);
}

TEST_F(ClothesOnModelTest, NothingIsWrittenWhileARentVisitIsShown) {
    PersonModel& model = NewModel();
    model.ClothController()->AddCloth("Vest");
    // This save happens before the visit, so there is a record that a later save or removal could
    // change.
    store_->SavePersonCloth(2, model);
    const std::string before =
        Preferences::Current().GetString(PeopleCurrentClothContainer::kPersonClothDataKey, "");
    // The fake visit lasts until the end of the test, so both the save with the Shirt and the
    // removal fall within it.
    test::FakeRentVisit rent(true);
    model.ClothController()->AddCloth("Shirt");
    store_->SavePersonCloth(2, model);
    store_->RemovePersonCloth(2);
    EXPECT_EQ(Preferences::Current().GetString(PeopleCurrentClothContainer::kPersonClothDataKey, ""), before);
    // The record must survive in the container as well as in the stored text.
    EXPECT_TRUE(store_->HasSaveData(2));
}

// A seed always gives the same outfit; random outfits wear only free items and never "UnEquip".
TEST_F(ClothesOnModelTest, ARandomOutfitIsFixedBySeedAndWearsOnlyFreeItems) {
    for (int seed : {1, 7, 42, 1234}) {
        PersonModel& a = NewModel();
        PersonModel& b = NewModel();
        // Both models are new and get the same seed, so equal outfits can come only from the seed
        // and not from what was worn before.
        store_->SetupModelInRandCloth(a, GenderType::Female, seed, true, true);
        store_->SetupModelInRandCloth(b, GenderType::Female, seed, true, true);
        EXPECT_EQ(Worn(a), Worn(b)) << seed;
        EXPECT_EQ(a.ClothController()->EyesColorization()->CurrentClothName(),
                  b.ClothController()->EyesColorization()->CurrentClothName());
        // Three pieces prove that each of the three slots was filled; picking "UnEquip" would
        // leave two. The eyes are not a piece, so they don't count and are compared separately
        // above.
        ASSERT_EQ(Worn(a).size(), 3u) << seed;  // a top, trousers and the hair
        for (const std::string& name : Worn(a)) {
            EXPECT_NE(name, "Jacket");
            EXPECT_NE(name, "UnEquip");
        }
    }
}

}  // namespace
