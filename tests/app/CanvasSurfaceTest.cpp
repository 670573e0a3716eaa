#include "app/CanvasSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/FrontEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PopupMarker.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace hw::app;
using namespace hw::platform;

namespace {

// A front end (with its own loop) showing a small menu: Title, Play, Shop (not interactable), and a
// hidden popup with an overlay and a Close button.
class CanvasSurfaceTest : public ::testing::Test {
  protected:
    CanvasSurfaceTest() : front_(Options{}, out_, err_) {
        Screen::Reset();
        front_.SetSurface(surface_);
        Transform* main = &UiFactory::CreateCanvas("GameScreen").transform();
        Label(Place("Title", main, {0, 1800, 1000, 100}), "Hearthwick");
        Button& play = MakeButton("Play", main, {400, 900, 200, 100}, "Play");
        play.onClick().AddListener([this] { ++plays_; });
        MakeButton("Shop", main, {400, 700, 200, 100}, "Shop").SetInteractable(false);
        auto& name = Place("Name", main, {400, 500, 200, 100}).AddComponent<InputField>();
        name.gameObject().AddComponent<Image>();
        name.SetCharacterLimit(4);

        Transform* top = &UiFactory::CreateCanvas("Popups", 10).transform();
        popup_ = &Place("Reward", top, {0, 0, 1000, 1920});
        popup_->AddComponent<PopupMarker>();
        popup_->AddComponent<Image>();  // blocks the screen below
        MakeButton("Close", &popup_->transform(), {450, 100, 100, 100}, "OK");
        popup_->SetActive(false);
    }
    ~CanvasSurfaceTest() override { Screen::Reset(); }

    static GameObject& Place(const std::string& name, Transform* parent, Rect r) {
        RectTransform& rt = UiFactory::CreateNode(name, parent);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({r.width, r.height});
        rt.SetAnchoredPosition({r.x, r.y});
        return rt.gameObject();
    }
    static void Label(GameObject& obj, const std::string& text) { obj.AddComponent<Text>().SetText(text); }
    static Button& MakeButton(const std::string& name, Transform* parent, Rect r, const std::string& text) {
        GameObject& obj = Place(name, parent, r);
        obj.AddComponent<Image>();
        Label(Place("Label", &obj.transform(), {0, 0, r.width, r.height}), text);
        return obj.AddComponent<Button>();
    }
    std::string Run(const std::string& command) {
        out_.str("");
        err_.str("");
        front_.Execute(command);
        return out_.str() + err_.str();
    }

    std::ostringstream out_, err_;
    FrontEnd front_;
    std::shared_ptr<CanvasSurface> surface_ = std::make_shared<CanvasSurface>();
    GameObject* popup_ = nullptr;
    int plays_ = 0;
};

TEST_F(CanvasSurfaceTest, ListsTheVisibleUiAndClicksByNumberAsATapWould) {
    EXPECT_EQ(
        "      GameScreen/Title  \"Hearthwick\"\n"
        "[1]   GameScreen/Play  \"Play\"\n"
        "      GameScreen/Shop  \"Shop\"\n"
        "[2]   GameScreen/Name\n",
        Run("ui"));
    EXPECT_EQ("", Run("click 1"));
    EXPECT_EQ(1, plays_);

    EXPECT_EQ("", Run("type GameScreen/Name Robin"));
    EXPECT_EQ("Robi", GameObject::Find("GameScreen/Name")->GetComponent<InputField>()->text());
    EXPECT_EQ("error: cannot click 'GameScreen/Shop': not interactable\n", Run("click GameScreen/Shop"));
}

TEST_F(CanvasSurfaceTest, APopupOnTopIsMarkedAndCoversWhatIsUnderIt) {
    popup_->SetActive(true);
    EXPECT_EQ(
        "      GameScreen/Title  \"Hearthwick\"\n"
        "      GameScreen/Play  \"Play\"\n"
        "      GameScreen/Shop  \"Shop\"\n"
        "      GameScreen/Name\n"
        "[1] * Popups/Reward/Close  \"OK\"\n",
        Run("ui"));
    EXPECT_EQ("error: cannot click 'GameScreen/Play': covered by Popups/Reward\n",
              Run("click GameScreen/Play"));
    EXPECT_EQ(0, plays_);
    EXPECT_EQ("error: no UI node 'GameScreen/Missing'\n", Run("click GameScreen/Missing"));

    GameObject::Find("Popups/Reward/Close")->GetComponent<Button>()->onClick().AddListener([this] {
        popup_->SetActive(false);
    });
    EXPECT_EQ("", Run("click 1"));
    EXPECT_EQ("", Run("click GameScreen/Play"));
    EXPECT_EQ(1, plays_);
}

struct UntilCase {
    const char* name;
    int changeAtFrame;  // 0: the title never changes
    const char* command;
    const char* output;
};

class Until : public CanvasSurfaceTest, public ::testing::WithParamInterface<UntilCase> {};

TEST_P(Until, WaitsForATextToShowOrGoWhileTheGameRuns) {
    Text* title = GameObject::Find("GameScreen/Title")->GetComponent<Text>();
    int frames = 0;
    front_.Loop().AddHook(FramePhase::Update, [&] {
        if (++frames == GetParam().changeAtFrame) title->SetText("Welcome back");
    });
    EXPECT_EQ(GetParam().output, Run(GetParam().command));
    // Looked for on every frame it could have shown: found on the very frame it changed.
    if (GetParam().changeAtFrame > 0 && GetParam().output[0] == 0) {
        EXPECT_EQ(GetParam().changeAtFrame, frames);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Until,
                         ::testing::Values(UntilCase{"ShowsOnTheFrameItChanges", 30, "until Welcome 2", ""},
                                           UntilCase{"GoesOnTheFrameItChanges", 30, "until not Hearthwick 2",
                                                     ""},
                                           UntilCase{"NeverShows", 0, "until Welcome 1",
                                                     "error: no visible node showed \"Welcome\" after 1 s\n"},
                                           UntilCase{"AlreadyShown", 0, "until Hearth 1", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
