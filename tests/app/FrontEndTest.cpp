#include "app/FrontEnd.h"

#include <gtest/gtest.h>

#include "tests/support/FinishedFtue.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "hud/StartEventButtonView.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/ui/Button.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/tutorial/TutorialFocusWindow.h"

using namespace hw::app;
using namespace hw::platform;
namespace ui = hw::ui;
namespace hud = hw::hud;

namespace {

struct Outcome {
    int code = -1;
    std::string out, err;
};

class FrontEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("hw_frontend_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        Preferences::SetCurrent(nullptr);
        DeviceClock::SetCurrent(nullptr);
        AdsSdk::Instance().Reset();
        std::filesystem::remove_all(dir_);
    }

    // Set-up of the front end before it boots (extra commands, a frame hook).
    std::function<void(FrontEnd&)> prepare_;

    Outcome RunScript(const std::string& text, Options options = {}) {
        std::string path = (dir_ / "script.hws").string();
        std::ofstream(path) << text;
        options.dataDir = (dir_ / "data").string();
        options.script = path;
        hw::test::StartWithTheSequencePlayed(options.importFiles);
        std::ostringstream out, err;
        Outcome run;
        ScopedLogCapture quiet;
        {
            FrontEnd frontEnd(options, out, err);
            if (prepare_) prepare_(frontEnd);
            std::string error;
            if (!frontEnd.Boot(error)) {
                run.err = error;
                return run;
            }
            run.code = frontEnd.Run();
        }
        run.out = out.str();
        run.err = err.str();
        return run;
    }

    // The terminal session over a pipe that holds `input` (no script: each command's listing is printed).
    Outcome Interact(const std::string& input) {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        EXPECT_EQ(::write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
        ::close(fds[1]);
        Options options;
        options.dataDir = (dir_ / "data").string();
        hw::test::StartWithTheSequencePlayed(options.importFiles);
        std::ostringstream out, err;
        Outcome run;
        ScopedLogCapture quiet;
        {
            FrontEnd frontEnd(options, out, err);
            frontEnd.SetInput(fds[0]);
            std::string error;
            if (frontEnd.Boot(error))
                run.code = frontEnd.Run();
            else
                run.err = error;
        }
        ::close(fds[0]);
        run.out = out.str();
        run.err += err.str();
        return run;
    }

    std::filesystem::path dir_;
};

}  // namespace

TEST_F(FrontEndTest, ScriptStopsAtTheFirstFailingCommandWithExitCodeOne) {
    Outcome run = RunScript("# a comment\nads skipped\nclick GameScreen/Nothing\nads none\n");
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("no UI node 'GameScreen/Nothing'"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("script stopped at line 3"), std::string::npos) << run.err;
    EXPECT_EQ(AdsSdk::Instance().Outcome(), AdOutcome::Skipped);  // line 4 never ran

    for (const char* bad :
         {"frobnicate\n", "wait\n", "wait -1\n", "until Money 0.5\n", "ads maybe\n", "click 99999999999\n",
          "\v\n\f\nwait inf\n", "wait 1e9\n", "until X inf\n", "tap nan,nan\n", "tap 5000,5\n"}) {
        Outcome r = RunScript(bad);
        EXPECT_EQ(r.code, 1) << bad;
        EXPECT_NE(r.err.find("error: "), std::string::npos) << bad;
    }
}

TEST_F(FrontEndTest, ImportAndPrefsRoundTripThroughTheStore) {
    std::string snapshot = (dir_ / "snap.json").string();
    std::ofstream(snapshot) << R"({"entries":[{"key":"MoneyCount","value":"777","type":"int"},
                                  {"key":"Name","value":"Ada","type":"string"}]})";
    Options options;
    options.importFiles = {snapshot};
    Outcome run = RunScript("prefs MoneyCount\nprefs\nquit\n", options);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find(R"({"key":"MoneyCount","type":"int","value":777})"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"({"key":"Name","type":"string","value":"Ada"})"), std::string::npos);

    // A later start without --import sees what was saved.
    Outcome again = RunScript("prefs Name\n");
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_NE(again.out.find("\"Ada\""), std::string::npos);
}

TEST_F(FrontEndTest, MalformedImportLeavesTheStoreUntouched) {
    RunScript("quit\n");  // creates the store
    auto store = Preferences::OpenInFolder(dir_ / "data");
    store->SetInt("Kept", 5);
    store->Save();
    store.reset();

    std::string snapshot = (dir_ / "bad.json").string();
    std::ofstream(snapshot)
        << R"({"entries":[{"key":"Kept","value":"9","type":"int"},{"key":"X","value":"y","type":"bool"}]})";
    Options options;
    options.importFiles = {snapshot};
    Outcome run = RunScript("quit\n", options);
    EXPECT_EQ(run.code, -1);
    EXPECT_NE(run.err.find("Unknown type: bool"), std::string::npos) << run.err;
    EXPECT_EQ(Preferences::OpenInFolder(dir_ / "data")->GetInt("Kept"), 5);
}

TEST_F(FrontEndTest, WaitMovesTheVirtualClockOnly) {
    Options options;
    options.now = "2026-01-01T09:00:00Z";
    std::string path = (dir_ / "s.hws").string();
    Outcome run = RunScript("wait 90\n", options);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(DeviceClock::Current().UtcNow().ToIsoString().substr(0, 19), "2026-01-01T09:01:30");
}

namespace {

std::string SourceFile(const std::string& relative) {
    return std::string(HW_SOURCE_DIR) + "/" + relative;
}

// The screen point `world` lists for a world object.
std::string ListedPoint(const std::string& listing, const std::string& name) {
    std::size_t line = listing.find("\n" + name + "  at ");
    if (line == std::string::npos) return {};
    std::size_t start = line + name.size() + 6;
    return listing.substr(start, listing.find(' ', start) - start);
}

}  // namespace

TEST_F(FrontEndTest, ThePeopleAndHouseListingsReadTheHousehold) {
    Options options;
    options.now = "2026-01-05T09:00:00Z";
    options.seed = 7;  // the seeded draw selects Cleo
    options.importFiles = {SourceFile("tests/scenarios/data/three_people.json")};
    Outcome run = RunScript(
        "until $1500 20\nwait 2\npeople\nhouse\n"
        // A floor tap sends the selected person; the event that follows takes the first person of the house.
        "tap h0-room-study\nwait 0.5\npeople\nclick GameScreen/EventButton\nuntil \"Tap to close\" "
        "5\npeople\n",
        options);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(
        run.out.find("1  Ann Miller  age 35  health 80  intellect 50  happiness 70  at 1.5,2.5  standing\n"),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("3  Cleo Miller  age 8  health 80  intellect 50  happiness 70  at 3.5,2.5  "
                           "standing (selected)\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(
        run.out.find("3  Cleo Miller  age 8  health 80  intellect 50  happiness 70  at 4.5,2.5  walking to "
                     "where the player sent them (selected)\n"),
        std::string::npos)
        << run.out;
    EXPECT_NE(
        run.out.find("1  Ann Miller  age 35  health 80  intellect 50  happiness 70  at 1.5,2.5  in the event "
                     "that is playing\n"),
        std::string::npos)
        << run.out;
    // Rooms in their buying order with the price of the stage on sale (150: the bedroom's first stage).
    EXPECT_NE(run.out.find("house 0: rooms are bought stage by stage, in this order\n"
                           "Bedroom      stage 0/2  next stage 1/2 costs 150\n"
                           "Study        stage 0/2  closed\n"),
              std::string::npos)
        << run.out;
}

TEST_F(FrontEndTest, TheWorldListingGivesPointsATapReachesAndNamesWhatIsOffScreen) {
    Options options;
    options.now = "2026-01-05T09:00:00Z";
    options.seed = 7;
    options.importFiles = {SourceFile("tests/scenarios/data/past_room_tutorial.json")};
    Outcome first = RunScript("until $1500 20\nwait 2\nworld\n", options);
    ASSERT_EQ(first.code, 0) << first.err;
    const std::string point = ListedPoint(first.out, "BuyAreaGroundButton");
    ASSERT_FALSE(point.empty()) << first.out;

    // The same game again: a tap at the listed point opens the purchase the button offers.
    options.importFiles.clear();
    Outcome tap =
        RunScript("until $1500 20\nwait 2\ntap " + point + "\nuntil \"Finish the bedroom\" 2\n", options);
    EXPECT_EQ(tap.code, 0) << tap.err;

    // Panned away, the button is no longer listed as visible.
    Outcome panned = RunScript(
        "until $1500 20\nwait 2\ndrag 540,900 1040,900\ndrag 540,900 1040,900\ndrag 540,900 1040,900\n"
        "wait 1\nworld\n",
        options);
    ASSERT_EQ(panned.code, 0) << panned.err;
    EXPECT_TRUE(ListedPoint(panned.out, "BuyAreaGroundButton").empty()) << panned.out;
    const std::size_t offScreen = panned.out.find("off the screen:\n");
    ASSERT_NE(offScreen, std::string::npos) << panned.out;
    EXPECT_NE(panned.out.find("\nBuyAreaGroundButton  buys the next room stage for 150", offScreen),
              std::string::npos)
        << panned.out;
}

TEST_F(FrontEndTest, LockedButtonsAndAnswersThatCannotBePaidSaySo) {
    // With no video to show, a video answer says why, in the player's language.
    Outcome run = RunScript(
        "ads none\nuntil $1500 20\nwait 1\nui\nclick 1\n"
        // The morning event, then the afternoon's groceries card, whose third answer is a video answer.
        "click GameScreen/EventButton\nuntil \"Tap to close\" 5\nclick Popups/MonologuePopup/ClickDetector\n"
        "until \"Coffee first, boxes later\" 5\nclick Popups/DialoguePopup/View/Answers/Answer0\n"
        "until Continue 5\nwait 1\nclick Popups/GraphResultPopup/View/Close\n"
        "until 27 / 32 5\nwait 1\nclick GameScreen/EventButton\nuntil \"The fridge is empty.\" 5\nwait "
        "1\nui\n"
        "click Popups/EventPopup/View/Answers/Answer2\nwait 1\nuntil \"The fridge is empty.\" 1\nquit\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("[1]   GameScreen/Money/Shop/LockedButton  (locked: the shop opens later)\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("> click 1\nGameScreen/Money/Shop/LockedButton  (locked: the shop opens later)\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("[15] * Popups/EventPopup/View/Answers/Answer1  \"The discount store\"\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(
                  "    * Popups/EventPopup/View/Answers/Answer2  \"Pasta again\"  (video: No video is ready "
                  "yet. Try again in a moment.)\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("> quit\nthe game was saved\n"), std::string::npos) << run.out;
}

TEST_F(FrontEndTest, AScriptThatCannotBeRunIsRefusedBeforeTheGameStarts) {
    std::ostringstream out, err;
    Options options;
    options.dataDir = (dir_ / "data").string();
    options.script = dir_.string();
    FrontEnd folder(options, out, err);
    std::string error;
    EXPECT_FALSE(folder.Boot(error));
    EXPECT_EQ(error, "script " + dir_.string() + " is a folder, not a file");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "data" / "prefs.db"));

    // A line past the limit, and a device that never ends a line, stop the script.
    Outcome longLine = RunScript("ads skipped\nprefs " + std::string(5000, 'k') + "\nads none\n");
    EXPECT_EQ(longLine.code, 1);
    EXPECT_NE(longLine.err.find("error: the line is longer than 4096 bytes"), std::string::npos)
        << longLine.err;
    EXPECT_NE(longLine.err.find("script stopped at line 2\n"), std::string::npos) << longLine.err;
    EXPECT_EQ(AdsSdk::Instance().Outcome(), AdOutcome::Skipped);
}

TEST_F(FrontEndTest, AnotherFrontEndsCommandsAndFrameHookRunInTheScript) {
    int frames = 0;
    std::string seen;
    prepare_ = [&](FrontEnd& frontEnd) {
        frontEnd.SetFrameHook([&frames] { ++frames; });
        frontEnd.AddCommand("shout", [&seen](const std::string& args, std::ostream& out, std::string& error) {
            if (args.empty()) {
                error = "usage: shout TEXT";
                return false;
            }
            seen = args;
            out << "shouted " << args << "\n";
            return true;
        });
    };
    Outcome run = RunScript("shout  hello there \nwait 1\nshout\nads none\n");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(seen, "hello there");
    EXPECT_NE(run.out.find("shouted hello there"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("error: usage: shout TEXT"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("script stopped at line 3"), std::string::npos) << run.err;
    EXPECT_GE(frames, 60);  // every frame of the second's wait
}

namespace {

// A "focus" command that puts the tutorial focus window over the HUD event button, as a tutorial does.
std::function<void(FrontEnd&)> FocusOnTheEventButton(int& callbacks) {
    return [&callbacks](FrontEnd& frontEnd) {
        frontEnd.AddCommand("focus", [&callbacks](const std::string&, std::ostream&, std::string& error) {
            ui::ScreenManager* screens = ui::ScreenManager::Instance();
            ui::GameScreen* screen = screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
            auto* go = screen ? screen->GetView<hud::StartEventButtonView>() : nullptr;
            auto* button = go ? go->GetComponent<Button>() : nullptr;
            if (button == nullptr || ui::TutorialFocusWindow::Instance() == nullptr) {
                error = "no event button or focus window";
                return false;
            }
            ui::TutorialFocusWindow::Instance()->Activate(nullptr, button, [&callbacks] { ++callbacks; });
            return true;
        });
        frontEnd.AddCommand("focused", [](const std::string&, std::ostream& out, std::string&) {
            ui::TutorialFocusWindow* window = ui::TutorialFocusWindow::Instance();
            out << "focus window " << (window && window->IsActive() ? "on" : "off") << "\n";
            return true;
        });
    };
}

}  // namespace

TEST_F(FrontEndTest, AFocusWindowOverAHudButtonLetsOnlyThatButtonBeTappedAndATapClosesIt) {
    int callbacks = 0;
    prepare_ = FocusOnTheEventButton(callbacks);
    Outcome run = RunScript("until GO! 20\nfocus\nui\nclick GameScreen/Settings\n");
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.out.find("[1]   GameScreen/EventButton  \"GO!\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("      GameScreen/Settings\n"), std::string::npos) << "unreachable: " << run.out;
    EXPECT_NE(run.err.find("cannot click 'GameScreen/Settings': covered by TutorialFocusWindow/"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(callbacks, 0);

    run = RunScript(
        "until GO! 20\nfocus\nfocused\nclick GameScreen/EventButton\nfocused\nuntil \"Tap to close\" 10\n");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(callbacks, 1);
    const std::size_t on = run.out.find("focus window on");
    ASSERT_NE(on, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("focus window off", on), std::string::npos) << "the tap closed it: " << run.out;
}

// A button keeps its number while it stays on the screen: the HUD's numbers before the trophy road opens
// are its numbers again once the road has closed, and every number the road's listing gives is taken by
// `click`.
TEST_F(FrontEndTest, ButtonNumbersStayAcrossAPopupAndEveryOneIsTaken) {
    const std::string open =
        "until GO! 20\nwait 1\nui\nclick GameScreen/TrophyRoadButton\nuntil \"Trophy Road\" 5\n"
        "wait 2\nui\n";
    Outcome run = RunScript(open +
                            "click Popups/TrophyRoadPopup/Frame/Body/Close\n"
                            "until not \"Trophy Road\" 5\nwait 1\nui\nquit\n");
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    const std::string money = "[1]   GameScreen/Money/Shop/LockedButton";
    const std::size_t before = run.out.find(money);
    const std::size_t road = run.out.find("> click GameScreen/TrophyRoadButton");
    const std::size_t after = run.out.find("> until not \"Trophy Road\"");
    ASSERT_NE(before, std::string::npos) << run.out;
    ASSERT_LT(before, road);
    ASSERT_NE(after, std::string::npos);
    EXPECT_NE(run.out.find(money, after), std::string::npos) << run.out;
    // The trophy button's own number, before and after.
    const std::size_t button = run.out.rfind("]   GameScreen/TrophyRoadButton", road);
    ASSERT_NE(button, std::string::npos) << run.out;
    const std::string mark =
        run.out.substr(run.out.rfind('[', button), button - run.out.rfind('[', button) + 1);
    EXPECT_NE(run.out.find(mark + "   GameScreen/TrophyRoadButton", after), std::string::npos) << run.out;

    // The numbers of the road's listing, each pressed in a run of its own.
    const std::size_t listing = run.out.find("> ui", road);
    std::vector<int> numbers;
    for (std::size_t at = run.out.find("\n[", listing);
         at != std::string::npos && at < run.out.find("> click", listing); at = run.out.find("\n[", at + 1)) {
        const std::size_t close = run.out.find(']', at);
        if (run.out.compare(close, 3, "] *") != 0) continue;  // only the road's own buttons
        numbers.push_back(std::stoi(run.out.substr(at + 2, close - at - 2)));
    }
    ASSERT_GE(numbers.size(), 3u) << run.out;
    for (int number : numbers) {
        Outcome press = RunScript(open + "click " + std::to_string(number) + "\nquit\n");
        EXPECT_EQ(press.code, 0) << "click " << number << ": " << press.err;
    }
}

// On the terminal a click runs until the popup it opened has finished opening: the listing printed under
// it already numbers the popup's buttons.
TEST_F(FrontEndTest, APopupsFirstListingNumbersItsButtons) {
    Outcome run = Interact("until GO! 30\nwait 1\nclick GameScreen/TrophyRoadButton\nquit\n");
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    // Each listing is printed before the next prompt; the click's is the last one.
    const std::size_t last = run.out.rfind("> ");
    ASSERT_NE(last, std::string::npos) << run.out;
    const std::size_t previous = run.out.rfind("> ", last - 1);
    ASSERT_NE(previous, std::string::npos) << run.out;
    const std::string listing = run.out.substr(previous, last - previous);
    int numbered = 0;
    for (std::size_t at = listing.find("\n["); at != std::string::npos; at = listing.find("\n[", at + 1))
        if (listing.compare(listing.find(']', at), 27, "] * Popups/TrophyRoadPopup/") == 0) ++numbered;
    EXPECT_GE(numbered, 3) << listing;
}

// Every line of `ui` is a path from a root: a label over a world object starts at the object, and the
// path is taken back by the commands. The developer panel's corner taps, which show nothing, are not
// listed, and a click by their path still presses them.
TEST_F(FrontEndTest, TheListingIsRootedAndLeavesOutTheButtonsThatShowNothing) {
    Options options;
    options.debug = true;
    Outcome run = RunScript("until GO! 30\nwait 1\nui\nclick Cheats/FirstTap\nquit\n", options);
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    const std::size_t listing = run.out.find("> ui\n");
    ASSERT_NE(listing, std::string::npos) << run.out;
    const std::string shown = run.out.substr(listing, run.out.find("> click", listing) - listing);
    EXPECT_NE(shown.find("   BuyAreaGroundButton/Price/Icon/Cost  \""), std::string::npos) << shown;
    EXPECT_EQ(shown.find("   Price/"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Cheats/FirstTap"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Cheats/SecondTap"), std::string::npos) << shown;
}

// Before the first screen, the listing says the game is loading, not a state of no people in house 0.
TEST_F(FrontEndTest, AListingBeforeTheFirstScreenSaysTheGameIsLoading) {
    Outcome run = RunScript("ui\nquit\n");
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("> ui\n(nothing is shown yet: the game is loading, wait for GO!)\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("people 0"), std::string::npos) << run.out;
}

// An export of the developer panel that cannot write its snapshot says so in the result of the press
// (the panel's toast shows it on the screen).
TEST_F(FrontEndTest, AFailedExportSaysSoInTheResultOfThePress) {
    std::filesystem::create_directories(dir_ / "data");
    std::ofstream(dir_ / "data" / "configs") << "a file where the snapshots' folder would be\n";
    Options options;
    options.debug = true;
    std::string open = "until GO! 30\n";
    for (int i = 0; i < 4; ++i) open += "click Cheats/FirstTap\n";
    for (int i = 0; i < 3; ++i) open += "click Cheats/SecondTap\n";
    Outcome run =
        RunScript(open +
                      "click Cheats/CheatsMenu/OpenCheats\nclick Cheats/CheatsMenu/Panel/ExportSnapshot\n"
                      "type Cheats/CheatsMenu/Prompt/Name day three\n"
                      "click Cheats/CheatsMenu/Prompt/Confirm\nquit\n",
                  options);
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    EXPECT_NE(
        run.out.find("> click Cheats/CheatsMenu/Prompt/Confirm\nthe game reported an error: [StorageService] "
                     "Failed to write to "),
        std::string::npos)
        << run.out;
}
