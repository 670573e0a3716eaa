/*
 * Checks how a model controller puts a skin's materials on the renderers of a furniture piece. The
 * fixture builds a catalogue of one model with two skins and a piece with three renderers, each
 * starting with a material named "bare". SetFurnitureSkin looks the skin up by GUID, replaces
 * materials by position, remembers the GUID and returns whether anything was applied. Shown reads
 * the material names back, so a test can compare the whole look at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/house/HouseIndexContainer.h"
#include "house/customize/CustomizeHousesRegistrySO.h"
#include "house/customize/CustomizeLibraryService.h"
#include "house/customize/CustomizeModelController.h"
#include "house/customize/HouseFurnitureContainerSO.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Template.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

using namespace hw;
using namespace hw::house;
using platform::GameObject;
using platform::Material;

namespace {

// The name is the only mark the tests use to recognise a material.
std::shared_ptr<Material> Look(const std::string& name) {
    return std::make_shared<Material>("Standard", name);
}

// A skin with built-in material groups, one per name.
std::shared_ptr<FurnitureSkinData> BuiltInSkin(std::string guid, const std::vector<std::string>& groups) {
    auto skin = std::make_shared<FurnitureSkinData>();
    skin->SkinGuid = std::move(guid);
    // The list of groups has to be given a value before anything is pushed. A skin without group
    // names would thus still have a list, only an empty one.
    skin->MaterialGroups = std::vector<MaterialsGroup>{};
    for (const std::string& group : groups) skin->MaterialGroups->push_back({{Look(group)}});
    return skin;
}

// One object with one model whose two skins carry their materials in themselves; a piece of that model
// with three renderers.
class CustomizeModelControllerTest : public ::testing::Test {
  protected:
    CustomizeModelControllerTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        core::HouseIndexContainer::ResetForTests();
        auto object = std::make_shared<RoomObjectContainerSO>();
        object->ObjectGuid = "lamp";
        object->Models = std::make_shared<ModelsContainerSO>();
        object->Models->entries.push_back({"lamp-a", nullptr, std::nullopt});
        object->Skins = std::make_shared<SkinsContainerSO>();
        ModelSkinsEntry skins{"lamp-a", {}};
        for (auto skin : {BuiltInSkin("two-groups", {"shade", "foot"}), BuiltInSkin("one-group", {"glass"})})
            skins.skins.push_back({skin->SkinGuid, skin});
        object->Skins->entries.push_back(std::move(skins));
        auto house = std::make_shared<HouseFurnitureContainerSO>();
        // The house keeps its default index, and the index container was reset above, so the two
        // have to meet on the same house for the skins to be found.
        house->RoomObjects = {object};
        registry_->houses = {house};

        model_ = &piece_.AddComponent<CustomizeModelController>();
        model_->modelGuid = "lamp-a";
        for (int i = 0; i < 3; ++i) {
            auto& renderer = GameObject::Create("Part" + std::to_string(i), &piece_.transform())
                                 .AddComponent<platform::MeshRenderer>();
            // Each renderer needs a material from the start, because Shown dereferences it even
            // for renderers no skin has touched.
            renderer.SetSharedMaterial(Look("bare"));
            model_->meshRenderers.push_back(&renderer);
        }
    }
    ~CustomizeModelControllerTest() override {
        // piece_ is only a reference, so nothing else in the fixture destroys the object. This
        // runs in the destructor body, while the library and the loop still exist as members.
        GameObject::DestroyImmediate(&piece_);
        platform::Preferences::SetCurrent(nullptr);
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (platform::Renderer* renderer : model_->meshRenderers)
            names.push_back(renderer->sharedMaterial()->name());
        return names;
    }

    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    std::shared_ptr<CustomizeHousesRegistrySO> registry_ = std::make_shared<CustomizeHousesRegistrySO>();
    CustomizeLibraryService library_{registry_, nullptr};
    GameObject& piece_ = GameObject::Create("Lamp");
    CustomizeModelController* model_ = nullptr;
};

// Renderer i takes group i of the skin; a renderer the skin has no group for keeps what it had.
TEST_F(CustomizeModelControllerTest, EachRendererTakesItsGroupAndOneWithoutAGroupKeepsItsLook) {
    EXPECT_TRUE(model_->SetFurnitureSkin("two-groups", false));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"shade", "foot", "bare"}));
    // Only renderer 0 changes, to "glass". Renderer 1 keeps "foot" from the previous skin and does
    // not go back to "bare", so the look depends on the skins applied before.
    EXPECT_TRUE(model_->SetFurnitureSkin("one-group", false));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"glass", "foot", "bare"}));
    EXPECT_EQ(model_->CurrentSkinGuid(), "one-group");
}

// The skin already shown, or one the model does not have, changes nothing.
TEST_F(CustomizeModelControllerTest, TheShownSkinOrAnUnknownOneChangesNothing) {
    ASSERT_TRUE(model_->SetFurnitureSkin("two-groups", false));
    // The second argument is true here and the call is still refused, so the flag does not force
    // the shown skin to be applied again.
    EXPECT_FALSE(model_->SetFurnitureSkin("two-groups", true));
    EXPECT_FALSE(model_->SetFurnitureSkin("velvet", false));
    // An unknown GUID is reported in the log and leaves both the materials and the current GUID as
    // they were.
    EXPECT_TRUE(log_.ContainsExactly("[WALLS][SetFurnitureSkin] Skin NOT FOUND by guid='velvet'"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"shade", "foot", "bare"}));
    EXPECT_EQ(model_->CurrentSkinGuid(), "two-groups");
}

}  // namespace
