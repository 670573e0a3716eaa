/*
 * Boots the whole game with a fully furnished first house and checks which skins the chairs and
 * the dining room's walls show. The helpers walk from the current house to an area, then to that
 * area's room objects, and read material names off the renderers, so the tests judge what is drawn
 * and not only what is stored. Choices go in through the room's furniture container and come back
 * out of the preferences store, which outlives a restart within one test. Each boot needs its
 * lookups made afresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/house/HouseIndexContainer.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/Area.h"
#include "house/areas/AreasController.h"
#include "house/customize/CustomizeModelController.h"
#include "house/customize/RoomFurnitureContainer.h"
#include "house/rooms/RoomObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/runtime/Preferences.h"
#include "tests/game/GameFixture.h"

using namespace hw;

namespace {

// This one string serves as the room's guid, as the object and model id for its wall skin, and as
// the preferences key its choices are saved under.
constexpr const char* kDining = "h0-room-dining";
constexpr const char* kChair = "h0-obj-chair";

class FurnitureSkinsInHouseTest : public test::GameFixture {
  protected:
    void SetUp() override {
        // Must run first: the base class installs a new in-memory store, and the areas written
        // below have to land in that one.
        test::GameFixture::SetUp();
        core::HouseIndexContainer::ResetForTests();
        // Every room of the first house furnished: the dining room has its table and two chairs.
        platform::Preferences::Current().SetString(
            "AreasController_0",
            R"([{"areaType":1,"unlockedLevel":2},{"areaType":2,"unlockedLevel":2},{"areaType":3,"unlockedLevel":2},)"
            R"({"areaType":4,"unlockedLevel":2},{"areaType":5,"unlockedLevel":1},{"areaType":6,"unlockedLevel":3}])");
    }

    bool Boot() {
        if (BootToHud() == nullptr) return false;
        loop.RunFor(1.0);  // materials not preloaded arrive on demand
        return true;
    }
    // Only the game stops here. The preferences store stays installed, so the second boot reads
    // what the first one saved.
    bool Restart() {
        game::StopGame();
        return Boot();
    }

    // Searches the areas of the current house only, skipping null areas and areas without a
    // furniture container. The pointer is borrowed from the area.
    static house::RoomFurnitureContainer* Room(const std::string& roomGuid) {
        for (house::Area* area :
             house::HousesContainer::Instance()->CurrentHouse()->AreasController()->Areas())
            if (area && area->roomFurnitureContainer && area->roomFurnitureContainer->RoomGuid() == roomGuid)
                return area->roomFurnitureContainer;
        return nullptr;
    }

    // The pieces of one object in the room, in registration order.
    static std::vector<house::CustomizeModelController*> Pieces(const std::string& roomGuid,
                                                                const std::string& modelPrefix) {
        // An unknown room yields an empty list, which the size checks in the tests then report.
        std::vector<house::CustomizeModelController*> pieces;
        house::RoomFurnitureContainer* room = Room(roomGuid);
        if (!room) return pieces;
        // The container knows its room, but the pieces hang on the area above it. The prefix test
        // accepts a guid only when the match is at position 0, so "h0-chair" finds both
        // "h0-chair-wood" and "h0-chair-metal", and a chair is still found after it changes model.
        for (const auto& handler : room->GetComponentInParent<house::Area>()->RoomObjectsHandlers())
            if (house::RoomObject* piece = handler->RoomObject())
                if (auto* model = piece->GetComponent<house::CustomizeModelController>();
                    model && model->ModelGuid().rfind(modelPrefix, 0) == 0)
                    pieces.push_back(model);
        return pieces;
    }

    // The skin a renderer shows: its material's name without the copy's suffix.
    static std::string Shown(const platform::Renderer* renderer) {
        const platform::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
        if (!material) return "";
        std::string name = material->name();
        // Cuts from the first suffix to the end: "h0-chair-wood-walnut (Instance)" becomes
        // "h0-chair-wood-walnut", and a copy of a copy gives the same name.
        if (auto cut = name.find(" (Instance)"); cut != std::string::npos) name.erase(cut);
        return name;
    }
    // The first renderer speaks for the whole piece; a null piece or one without renderers gives
    // an empty string.
    static std::string Shown(const house::CustomizeModelController* piece) {
        return piece && !piece->meshRenderers.empty() ? Shown(piece->meshRenderers.front()) : "";
    }
    // The wall skin is read from the mesh renderer on the object that carries the room's guid as
    // its name.
    static std::string WallsShown(const std::string& roomGuid) {
        platform::GameObject* floor = platform::GameObject::Find(roomGuid);
        return floor ? Shown(floor->GetComponent<platform::MeshRenderer>()) : "";
    }
};

// A piece shows its equipped skin from the first build on; a skin, a model and a wall skin the player equips
// are on the pieces of that room only, and still there after a restart.
TEST_F(FurnitureSkinsInHouseTest, EquippedSkinsAreOnThePiecesAndStayAfterARestart) {
    ASSERT_TRUE(Boot());
    std::vector<house::CustomizeModelController*> chairs = Pieces(kDining, "h0-chair");
    ASSERT_EQ(chairs.size(), 2u);
    EXPECT_EQ(Shown(chairs[0]), "h0-chair-wood-natural");
    EXPECT_EQ(Shown(chairs[1]), "h0-chair-wood-natural");
    EXPECT_EQ(WallsShown(kDining), "h0-room-dining-plain");

    house::RoomFurnitureContainer* dining = Room(kDining);
    ASSERT_NE(dining, nullptr);
    // The number picks the chair: 1 is the second one, 0 the first. Select puts the choice on the
    // piece, and SaveEquip, given the same arguments, records it.
    dining->Select(kChair, "h0-chair-wood", 1, "h0-chair-wood-walnut", true);
    dining->SaveEquip(kChair, "h0-chair-wood", 1, "h0-chair-wood-walnut");
    dining->Select(kChair, "h0-chair-metal", 0, "h0-chair-metal-gold", true);
    dining->SaveEquip(kChair, "h0-chair-metal", 0, "h0-chair-metal-gold");
    dining->Select(kDining, kDining, 0, "h0-room-dining-brick", true);
    dining->SaveEquip(kDining, kDining, 0, "h0-room-dining-brick");
    loop.RunFor(1.0);
    EXPECT_NE(platform::Preferences::Current().GetString(kDining, "").find("h0-chair-wood-walnut"),
              std::string::npos);

    // Pass 0 checks the running game and ends with the restart; pass 1 repeats the same checks on
    // the rebuilt house.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "equipped" : "after a restart");
        // Looked up again in both passes, because the model change and the restart each leave the
        // earlier pointers out of date.
        chairs = Pieces(kDining, "h0-chair");
        ASSERT_EQ(chairs.size(), 2u);
        // The first chair changed model: the new model came at its place, in the same registration slot.
        EXPECT_EQ(chairs[0]->ModelGuid(), "h0-chair-metal");
        EXPECT_EQ(Shown(chairs[0]), "h0-chair-metal-gold");
        EXPECT_EQ(Shown(chairs[1]), "h0-chair-wood-walnut");
        EXPECT_EQ(WallsShown(kDining), "h0-room-dining-brick");
        // The study has chairs of the same model, so this catches a choice leaking into another
        // room.
        EXPECT_EQ(Shown(Pieces("h0-room-study", "h0-chair").front()), "h0-chair-wood-natural");
        if (run == 0) {
            ASSERT_TRUE(Restart());
        }
    }
}

// A preview shows a skin without saving it; showing the equipped choice again undoes it.
TEST_F(FurnitureSkinsInHouseTest, APreviewIsUndoneByTheEquippedChoice) {
    ASSERT_TRUE(Boot());
    house::RoomFurnitureContainer* dining = Room(kDining);
    ASSERT_NE(dining, nullptr);
    // The whole saved text is kept, so that the last check notices a change to any choice in the
    // room, not just to this chair.
    const std::string saved = platform::Preferences::Current().GetString(kDining, "");
    // The closing false makes this a preview, where the equipping test passes true; no SaveEquip
    // follows.
    dining->Select(kChair, "h0-chair-wood", 0, "h0-chair-wood-pastel", false);
    loop.RunFor(0.5);
    EXPECT_EQ(Shown(Pieces(kDining, "h0-chair").front()), "h0-chair-wood-pastel");
    EXPECT_FALSE(dining->IsEquipped(kChair, "h0-chair-wood", 0, "h0-chair-wood-pastel"));
    // Names only the object and its slot; the skin to return to comes from what is equipped.
    dining->SelectEquipped(kChair, 0);
    loop.RunFor(0.5);
    EXPECT_EQ(Shown(Pieces(kDining, "h0-chair").front()), "h0-chair-wood-natural");
    EXPECT_EQ(platform::Preferences::Current().GetString(kDining, ""), saved);
}

}  // namespace
