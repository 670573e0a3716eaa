/*
 * Drives a real front end over a small hand-built canvas and checks what the text commands print
 * and do: listing, clicking, typing and waiting. The base fixture builds the menu and the hidden
 * popup, and its Run helper executes one command and returns all it printed. SettleTest adds a
 * button with a delayed effect and feeds a whole session through a pipe instead. Until runs a hook
 * on the same frame loop to change the title at a chosen frame while a command waits for it.
 */
#include "app/CanvasSurface.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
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
    // Screen state is static and outlives a test, so it is reset here before the canvases are
    // built and again in the destructor. The order in which the nodes are made is the order in
    // which the tests expect the ui command to list them.
    CanvasSurfaceTest() : front_(Options{}, out_, err_) {
        Screen::Reset();
        front_.SetSurface(surface_);
        Transform* main = &UiFactory::CreateCanvas("GameScreen").transform();
        Label(Place("Title", main, {0, 1800, 1000, 100}), "Hearthwick");
        Button& play = MakeButton("Play", main, {400, 900, 200, 100}, "Play");
        play.onClick().AddListener([this] { ++plays_; });
        MakeButton("Shop", main, {400, 700, 200, 100}, "Shop").SetInteractable(false);
        // An input field can be picked like a button, which is why this node takes a number in the
        // listing. Its limit of 4 characters is what cuts the typed name short in the first test.
        auto& name = Place("Name", main, {400, 500, 200, 100}).AddComponent<InputField>();
        name.gameObject().AddComponent<Image>();
        name.SetCharacterLimit(4);

        Transform* top = &UiFactory::CreateCanvas("Popups", 10).transform();
        // At 1000 by 1920 from the corner, the popup lies over all four menu nodes, so none of
        // them can be reached while it is active. It starts inactive, and a test that needs it
        // switches it on.
        popup_ = &Place("Reward", top, {0, 0, 1000, 1920});
        popup_->AddComponent<PopupMarker>();
        popup_->AddComponent<Image>();  // blocks the screen below
        MakeButton("Close", &popup_->transform(), {450, 100, 100, 100}, "OK");
        popup_->SetActive(false);
    }
    ~CanvasSurfaceTest() override { Screen::Reset(); }

    // Anchors and pivot both sit at the parent's bottom-left corner, so the rectangle reads as a
    // plain offset and size from there: {400, 900, 200, 100} spans x 400 to 600 and y 900 to 1000.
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
    // Both streams are emptied first, so the result belongs to this command alone. Errors follow
    // normal output in the one string, and an empty result therefore means that the command
    // printed nothing and reported no error.
    std::string Run(const std::string& command) {
        out_.str("");
        err_.str("");
        front_.Execute(command);
        return out_.str() + err_.str();
    }

    // The streams must stay declared before front_: members are built in this order, and the front
    // end's constructor is handed both streams.
    std::ostringstream out_, err_;
    FrontEnd front_;
    std::shared_ptr<CanvasSurface> surface_ = std::make_shared<CanvasSurface>();
    GameObject* popup_ = nullptr;
    int plays_ = 0;
};

// Only nodes that can be picked are numbered, so the title and the disabled Shop button leave no
// gap: Play is 1 and the input field is 2. A refused click names its reason instead of pressing.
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

// With the menu covered, its nodes are still listed but without numbers, and Close becomes number
// 1. A covered button cannot be pressed by its path either, so the play count stays 0 until the
// popup has closed.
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

    // Close has no action of its own in the fixture. This listener hides the popup, after which
    // the same click on Play that was refused above goes through.
    GameObject::Find("Popups/Reward/Close")->GetComponent<Button>()->onClick().AddListener([this] {
        popup_->SetActive(false);
    });
    EXPECT_EQ("", Run("click 1"));
    EXPECT_EQ("", Run("click GameScreen/Play"));
    EXPECT_EQ(1, plays_);
}

TEST_F(CanvasSurfaceTest, AButtonTheGameHoldsClosedSaysSoAndOneThatCannotBePickedIsNotNumbered) {
    // The second field of a note tells whether the node loses its number. Play has a note but
    // passes false and stays number 1; Name passes true, so there is no number 2, and clicking it
    // by path only prints the note.
    surface_->SetNoteProvider([](const GameObject& button) -> UiNote {
        if (button.name() == "Play") return {"locked: opens later", false};
        if (button.name() == "Name") return {"video: none can be shown yet", true};
        return {};
    });
    EXPECT_EQ(
        "      GameScreen/Title  \"Hearthwick\"\n"
        "[1]   GameScreen/Play  \"Play\"  (locked: opens later)\n"
        "      GameScreen/Shop  \"Shop\"\n"
        "      GameScreen/Name  (video: none can be shown yet)\n",
        Run("ui"));
    // The press still reaches the button as a tap would; the note says why nothing comes of it.
    EXPECT_EQ("GameScreen/Play  (locked: opens later)\n", Run("click 1"));
    EXPECT_EQ(1, plays_);
    EXPECT_EQ("error: no button numbered 2 is shown\n", Run("click 2"));
    EXPECT_EQ("GameScreen/Name  (video: none can be shown yet)\n", Run("click GameScreen/Name"));
}

// A button whose press shows its effect late, as the game's buttons do after their press feedback: a
// story text appears a quarter of a second later and types itself out over about a second.
class SettleTest : public CanvasSurfaceTest {
  protected:
    SettleTest() {
        story_ = &Place("Story", &GameObject::Find("GameScreen")->transform(), {0, 1500, 1000, 100})
                      .AddComponent<Text>();
        MakeButton("Tell", &GameObject::Find("GameScreen")->transform(), {400, 300, 200, 100}, "Tell")
            .onClick()
            .AddListener([this] { startFrame_ = front_.Loop().FrameCount() + 15; });
        // The hook does nothing until a click sets startFrame_, which is -1 before that. On the
        // start frame the full text is set with no character visible; after that one more
        // character shows every two frames, so 10 frames in there are 5, capped at the length of
        // the text.
        front_.Loop().AddHook(FramePhase::Update, [this] {
            const auto frame = front_.Loop().FrameCount();
            if (startFrame_ < 0 || frame < startFrame_) return;
            if (frame == startFrame_) {
                story_->SetText(kStory);
                story_->SetMaxVisibleCharacters(0);
            }
            story_->SetMaxVisibleCharacters(
                std::min(static_cast<int>((frame - startFrame_) / 2), story_->characterCount()));
        });
    }

    // The terminal session over a pipe that holds `input`.
    std::string Interact(const std::string& input) {
        // The whole input is written before anything reads the pipe, so it must fit in the pipe's
        // buffer or the write would block for good. Closing the write end lets the session reach
        // the end of its input, so that Run returns.
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        EXPECT_EQ(::write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
        ::close(fds[1]);
        // Only out_ is cleared; errors from the session stay in err_, where the tests look for
        // them.
        out_.str("");
        front_.SetInput(fds[0]);
        front_.Run();
        ::close(fds[0]);
        return out_.str();
    }

    static constexpr const char* kStory = "Once upon a time, in a house with six rooms.";
    Text* story_ = nullptr;
    std::int64_t startFrame_ = -1;
};

TEST_F(SettleTest, TheTerminalShowsWhatAClickDidOnceTheTextHasTypedItselfOut) {
    const std::string shown = Interact("click GameScreen/Tell\n");
    // Cuts off everything up to and including the first prompt, which is 3 characters long, so
    // that text printed before the click cannot satisfy the check.
    const std::string afterClick = shown.substr(shown.find("\n> ") + 3);
    EXPECT_NE(afterClick.find(std::string("GameScreen/Story  \"") + kStory + "\""), std::string::npos)
        << afterClick;
    EXPECT_EQ(story_->maxVisibleCharacters(), story_->characterCount());
}

TEST_F(SettleTest, LinesThatAreNoCommandAreRefusedAndTheSessionGoesOn) {
    // Two lines hold only white space and two hold numbers out of range. The last line must still
    // press Play, which shows that none of the earlier ones ended the session.
    const std::string shown = Interact("\v\n\f\nclick 99999999999\nwait inf\nclick 1\n");
    EXPECT_EQ(1, plays_);
    EXPECT_NE(err_.str().find("buttons are numbered 1 to 100000, not 99999999999"), std::string::npos)
        << err_.str();
    EXPECT_NE(err_.str().find("wait takes 0 to"), std::string::npos) << err_.str();
}

// One row of the waiting test. An empty output means the command is expected to succeed, and the
// name becomes the suffix of the test's name.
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
        // The count is raised before it is compared, so the first frame is 1 and a changeAtFrame
        // of 0 never matches.
        if (++frames == GetParam().changeAtFrame) title->SetText("Welcome back");
    });
    EXPECT_EQ(GetParam().output, Run(GetParam().command));
    // Looked for on every frame it could have shown: found on the very frame it changed.
    if (GetParam().changeAtFrame > 0 && GetParam().output[0] == 0) {
        // The hook counts frames only while the command runs the loop, so 30 here proves that the
        // wait ended on the frame of the change and not one later.
        EXPECT_EQ(GetParam().changeAtFrame, frames);
    }
}

// The trailing number is the time limit in seconds. The row with "Hearth" shows that part of a
// node's text is enough for a match, and that text already on screen ends the wait without an
// error.
INSTANTIATE_TEST_SUITE_P(Cases, Until,
                         ::testing::Values(UntilCase{"ShowsOnTheFrameItChanges", 30, "until Welcome 2", ""},
                                           UntilCase{"GoesOnTheFrameItChanges", 30, "until not Hearthwick 2",
                                                     ""},
                                           UntilCase{"NeverShows", 0, "until Welcome 1",
                                                     "error: no visible node showed \"Welcome\" after 1 s\n"},
                                           UntilCase{"AlreadyShown", 0, "until Hearth 1", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
