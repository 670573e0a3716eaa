#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "hud/customization/ClothColorizationView.h"
#include "people/clothes/BonePersonCloth.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"

using namespace hw;

namespace {

people::SlotColorization Colour(float r) {
    people::SlotColorization option;
    option.iconColor = {r, 0, 0, 0.5f};
    option.colorSet.mainColor = {r, 0, 0, 1};
    return option;
}

class ClothColorizationViewTest : public ::testing::Test {
  protected:
    ClothColorizationViewTest() {
        platform::RectTransform& root = platform::UiFactory::CreateNode("Colours");
        panelObject_ = &root.gameObject();
        panel_ = &panelObject_->AddComponent<hud::ClothColorizationView>();
        panel_->buttonsRoot = &root;
        panel_->createColorButton = [this](platform::Transform& parent) -> platform::Button& {
            ++created_;
            platform::RectTransform& node = platform::UiFactory::CreateNode("Color", &parent);
            node.gameObject().AddComponent<platform::Image>();
            return node.gameObject().AddComponent<platform::Button>();
        };
        pieceObject_ = &platform::GameObject::Create("Shirt");
        piece_ = &pieceObject_->AddComponent<people::BonePersonCloth>();
        piece_->Renderer = &pieceObject_->AddComponent<platform::MeshRenderer>();
        piece_->Renderer->SetSharedMaterial(std::make_shared<platform::Material>("Standard", "Cloth"));
    }
    ~ClothColorizationViewTest() override {
        platform::GameObject::DestroyImmediate(panelObject_);
        platform::GameObject::DestroyImmediate(pieceObject_);
    }
    int ActiveButtons() const {
        int active = 0;
        for (platform::Button* button : panel_->Buttons())
            active += button->gameObject().activeSelf() ? 1 : 0;
        return active;
    }

    platform::GameObject* panelObject_ = nullptr;
    hud::ClothColorizationView* panel_ = nullptr;
    platform::GameObject* pieceObject_ = nullptr;
    people::BonePersonCloth* piece_ = nullptr;
    int created_ = 0;
};

TEST_F(ClothColorizationViewTest,
       APieceOpensWithItsCurrentColourAndAnIndexPastTheOptionsFallsBackToTheFirst) {
    int announced = 0;
    panel_->OnSelectColor().Add([&] { ++announced; });
    piece_->ColorizeIndex = 1;
    panel_->Initialize(piece_, {Colour(0.1f), Colour(0.2f), Colour(0.3f)}, 1, nullptr);
    EXPECT_EQ(panel_->SelectedIndex(), 1);
    EXPECT_EQ(piece_->ColorizeIndex, 1);
    EXPECT_EQ(announced, 1);
    // The swatch is drawn opaque whatever the option's alpha.
    EXPECT_FLOAT_EQ(panel_->Buttons()[0]->gameObject().GetComponent<platform::Image>()->color().a, 1.0f);

    piece_->ColorizeIndex = 5;
    panel_->Initialize(piece_, {Colour(0.1f), Colour(0.2f), Colour(0.3f)}, 1, nullptr);
    EXPECT_EQ(panel_->SelectedIndex(), 0);
    panel_->Buttons()[2]->onClick().Invoke();
    EXPECT_EQ(piece_->ColorizeIndex, 2);
    EXPECT_EQ(announced, 3);
}

TEST_F(ClothColorizationViewTest, APieceWithFewerOptionsReusesButtonsAndHidesTheRest) {
    panel_->Initialize(piece_, {Colour(0.1f), Colour(0.2f), Colour(0.3f)}, 1, nullptr);
    panel_->Initialize(piece_, {Colour(0.4f), Colour(0.5f)}, 1, nullptr);
    EXPECT_EQ(created_, 3);
    EXPECT_EQ(panel_->Buttons().size(), 2u);
    EXPECT_EQ(ActiveButtons(), 2);
    panel_->Initialize(piece_, {Colour(0.1f), Colour(0.2f), Colour(0.3f), Colour(0.6f)}, 1, nullptr);
    EXPECT_EQ(created_, 4);
}

}  // namespace
