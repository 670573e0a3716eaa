/*
 * Checks the colour panel for a piece of clothing: which option it opens on, which swatch carries
 * the check mark, how swatches are reused and how scrolling chooses a colour. The fixture gives
 * the panel a factory that builds swatches by hand, and a piece whose ColorizeIndex is both input
 * and output: Initialize starts from it and a choice writes it back. The choice takes effect at
 * once, while the mark and the sizes are animated, so tests run the frame loop before checking
 * those.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "hud/customization/ClothColorizationView.h"
#include "hud/customization/ColorView.h"
#include "people/clothes/BonePersonCloth.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"

using namespace hw;

namespace {

// The half-transparent icon colour gives the check for an opaque swatch something to override.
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
        // Counts its calls, so a test can tell a reused swatch from a new one. The mark's node
        // doubles as view, so the rect that gets scaled is also the one that carries the check
        // mark.
        panel_->createColorButton = [this](platform::Transform& parent) -> hud::ColorView& {
            ++created_;
            platform::RectTransform& node = platform::UiFactory::CreateNode("Color", &parent);
            auto& swatch = node.gameObject().AddComponent<hud::ColorView>();
            swatch.Root = &node;
            swatch.Image = &node.gameObject().AddComponent<platform::Image>();
            swatch.Button = &node.gameObject().AddComponent<platform::Button>();
            platform::RectTransform& mark = platform::UiFactory::CreateNode("Check", &node);
            swatch.checkMark = &mark.gameObject().AddComponent<platform::Image>();
            swatch.view = &mark;
            return swatch;
        };
        pieceObject_ = &platform::GameObject::Create("Shirt");
        piece_ = &pieceObject_->AddComponent<people::BonePersonCloth>();
        piece_->Renderer = &pieceObject_->AddComponent<platform::MeshRenderer>();
        piece_->Renderer->SetSharedMaterial(std::make_shared<platform::Material>("Standard", "Cloth"));
    }
    // This body runs before the members are destroyed, so both objects go while loop_ still
    // exists.
    ~ClothColorizationViewTest() override {
        platform::GameObject::DestroyImmediate(panelObject_);
        platform::GameObject::DestroyImmediate(pieceObject_);
    }
    int ActiveButtons() const {
        int active = 0;
        for (hud::ColorView* button : panel_->Buttons()) active += button->gameObject().activeSelf() ? 1 : 0;
        return active;
    }

    platform::FrameLoop loop_;  // first: the panel lives in its world
    platform::GameObject* panelObject_ = nullptr;
    hud::ClothColorizationView* panel_ = nullptr;
    platform::GameObject* pieceObject_ = nullptr;
    people::BonePersonCloth* piece_ = nullptr;
    int created_ = 0;
};

TEST_F(ClothColorizationViewTest,
       APieceOpensWithItsCurrentColourAndAnIndexPastTheOptionsFallsBackToTheFirst) {
    int announced = 0;
    // Subscribed before Initialize, because opening the panel already announces the starting
    // colour: the count is 1 before any tap.
    panel_->OnSelectColor().Add([&] { ++announced; });
    piece_->ColorizeIndex = 1;
    panel_->Initialize(piece_, {Colour(0.1f), Colour(0.2f), Colour(0.3f)}, 1, nullptr);
    EXPECT_EQ(panel_->SelectedIndex(), 1);
    EXPECT_EQ(piece_->ColorizeIndex, 1);
    EXPECT_EQ(announced, 1);
    // The swatch is drawn opaque whatever the option's alpha.
    EXPECT_FLOAT_EQ(panel_->Buttons()[0]->Image->color().a, 1.0f);

    // Index 5 lies outside 0 to 2, the range of three options, so the panel opens on 0. Reopening
    // and the tap below bring the announcements from 1 to 3.
    piece_->ColorizeIndex = 5;
    panel_->Initialize(piece_, {Colour(0.1f), Colour(0.2f), Colour(0.3f)}, 1, nullptr);
    EXPECT_EQ(panel_->SelectedIndex(), 0);
    panel_->Buttons()[2]->Button->onClick().Invoke();
    EXPECT_EQ(piece_->ColorizeIndex, 2);
    EXPECT_EQ(announced, 3);
}

// The starting colour's swatch gets the check mark once the panel is laid out; a tap moves the mark, and
// the swatch left behind shrinks back with its mark faded out.
TEST_F(ClothColorizationViewTest, TheChosenSwatchCarriesTheCheckMark) {
    loop_.RunFrames(1);
    piece_->ColorizeIndex = 1;
    panel_->Initialize(piece_, {Colour(0.1f), Colour(0.2f), Colour(0.3f)}, 1, nullptr);
    const std::vector<hud::ColorView*> swatches = panel_->Buttons();
    ASSERT_EQ(swatches.size(), 3u);
    // Initialize does not mark the swatch itself: right after it the alphas are still 0. The time
    // run below lets the marking start and its fade finish.
    for (hud::ColorView* swatch : swatches) EXPECT_FLOAT_EQ(swatch->checkMark->color().a, 0.0f);
    loop_.RunFor(0.5);
    EXPECT_EQ(panel_->MarkedButton(), swatches[1]);
    EXPECT_FLOAT_EQ(swatches[1]->checkMark->color().a, 1.0f);
    EXPECT_EQ(swatches[1]->Root->sizeDelta(), swatches[1]->activeSize);

    swatches[2]->Button->onClick().Invoke();
    loop_.RunFor(0.5);
    EXPECT_EQ(panel_->MarkedButton(), swatches[2]);
    EXPECT_FLOAT_EQ(swatches[2]->checkMark->color().a, 1.0f);
    EXPECT_FLOAT_EQ(swatches[1]->checkMark->color().a, 0.0f);
    EXPECT_EQ(swatches[1]->Root->sizeDelta(), swatches[1]->baseSize);
    EXPECT_EQ(swatches[1]->Root->localScale(), (platform::Vector3{1, 1, 1}));

    // Opened again for another piece: every swatch starts unmarked at once.
    panel_->Initialize(piece_, {Colour(0.4f), Colour(0.5f)}, 1, nullptr);
    EXPECT_EQ(panel_->MarkedButton(), nullptr);
    for (hud::ColorView* swatch : panel_->Buttons()) {
        EXPECT_FLOAT_EQ(swatch->checkMark->color().a, 0.0f);
        EXPECT_EQ(swatch->Root->sizeDelta(), swatch->baseSize);
    }
}

// Marked at once, the outer rect takes the active size and the inner one the scale between the sizes.
TEST(ColorViewTest, MarkedAtOnceTheSwatchTakesItsActiveSize) {
    // No frame loop is needed here: the second argument of SetActiveView applies the state at
    // once, so sizes can be read straight after the call.
    platform::RectTransform& root = platform::UiFactory::CreateNode("Swatch");
    auto& swatch = root.gameObject().AddComponent<hud::ColorView>();
    swatch.Root = &root;
    swatch.view = &platform::UiFactory::CreateNode("View", &root);
    swatch.checkMark = &swatch.view->gameObject().AddComponent<platform::Image>();
    swatch.baseSize = {100, 100};
    swatch.activeSize = {120, 130};
    swatch.SetActiveView(true, true);
    EXPECT_EQ(root.sizeDelta(), (platform::Vector2{120, 130}));
    // The scale is active size over base size per axis: 120 / 100 = 1.2 and 130 / 100 = 1.3. The z
    // scale is 0 while marked, and unmarking brings back 1 on all three axes.
    EXPECT_EQ(swatch.view->localScale(), (platform::Vector3{1.2f, 1.3f, 0}));
    EXPECT_FLOAT_EQ(swatch.checkMark->color().a, 1.0f);
    swatch.SetActiveView(false, true);
    EXPECT_EQ(root.sizeDelta(), (platform::Vector2{100, 100}));
    EXPECT_EQ(swatch.view->localScale(), (platform::Vector3{1, 1, 1}));
    platform::GameObject::DestroyImmediate(&root.gameObject());
}

TEST_F(ClothColorizationViewTest, APieceWithFewerOptionsReusesButtonsAndHidesTheRest) {
    panel_->Initialize(piece_, {Colour(0.1f), Colour(0.2f), Colour(0.3f)}, 1, nullptr);
    panel_->Initialize(piece_, {Colour(0.4f), Colour(0.5f)}, 1, nullptr);
    EXPECT_EQ(created_, 3);
    EXPECT_EQ(panel_->Buttons().size(), 2u);
    EXPECT_EQ(ActiveButtons(), 2);
    // Four options against three existing buttons: three are used again, including the one the
    // two-option piece left spare, and one is created, so the total goes from 3 to 4.
    panel_->Initialize(piece_, {Colour(0.1f), Colour(0.2f), Colour(0.3f), Colour(0.6f)}, 1, nullptr);
    EXPECT_EQ(created_, 4);
}

// The column in a 700-high scroll view: scrolling a swatch to the middle wears its colour; a nudge of
// less than 0.05 changes nothing, nor does the panel's own glide to a tapped swatch.
TEST_F(ClothColorizationViewTest, AColourScrolledToTheMiddleIsWornAtOnce) {
    auto& viewport = dynamic_cast<platform::RectTransform&>(panelObject_->transform());
    viewport.SetSizeDelta({160, 700});
    platform::RectTransform& content = platform::UiFactory::CreateNode("Content", &viewport);
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    auto& scroll = panelObject_->AddComponent<platform::ScrollRect>();
    scroll.SetContent(&content);
    // Switched to the scrolled content ahead of Initialize, so that the swatches are placed in the
    // column that moves.
    panel_->buttonsRoot = &content;
    panel_->colorsScrollRect = &scroll;
    int announced = 0;
    panel_->OnSelectColor().Add([&] { ++announced; });
    piece_->ColorizeIndex = 0;
    panel_->Initialize(piece_, {Colour(0.1f), Colour(0.2f), Colour(0.3f)}, 1, nullptr);
    loop_.RunFor(0.5);
    ASSERT_EQ(panel_->MarkedButton(), panel_->Buttons()[0]);
    // Opening has already announced a colour; the reset makes the counts below cover just the
    // scrolling and the tap.
    announced = 0;

    // The second swatch stands 130 below the first.
    content.SetAnchoredPosition({0, 130});
    panel_->ScrollValueChanged({0, 0.5f});
    EXPECT_EQ(piece_->ColorizeIndex, 1);
    EXPECT_EQ(panel_->MarkedButton(), panel_->Buttons()[1]);
    EXPECT_EQ(announced, 1);

    content.SetAnchoredPosition({0, 260});
    // At 260, twice 130, the third swatch stands where the second did before. The reported value
    // has moved by only 0.53 - 0.5 = 0.03, though, so the colour stays.
    panel_->ScrollValueChanged({0, 0.53f});
    EXPECT_EQ(piece_->ColorizeIndex, 1);

    // A tap glides the column to the tapped swatch, 10 short of the middle, choosing nothing on the way.
    panel_->Buttons()[0]->Button->onClick().Invoke();
    EXPECT_EQ(piece_->ColorizeIndex, 0);
    loop_.RunFrames(2);
    // Two frames into the glide, a jump to 0.9 is far beyond the 0.05 threshold and is still
    // ignored; otherwise the moving column could replace the colour just tapped.
    panel_->ScrollValueChanged({0, 0.9f});
    EXPECT_EQ(piece_->ColorizeIndex, 0);
    loop_.RunFor(0.5);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, -10.0f);
    // One for the colour scrolled to and one for the tap; the glide added none.
    EXPECT_EQ(announced, 2);
}

}  // namespace
