/*
 * Drives the dialogue, event and monologue cards the way a player would. Each test shows a card
 * through the popup manager, calls Init on it, raises its click signals and runs frames so that
 * typing, hiding and callbacks can take place. The graph tests go one level up: they build a graph
 * from JSON text, activate it and let the tapped cards steer it to its end. The last test runs
 * nothing and checks the structure of the graph files in the content folder. Preferences, the
 * graph multiplier and the hard-currency settings are process-wide, so whatever is installed for
 * one test has to be put back before the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/economy/DynamicGraphMultiplier.h"
#include "core/economy/HardCurrencyController.h"
#include "core/economy/HardCurrencySettings.h"
#include "core/economy/INotEnoughFlow.h"
#include "core/economy/MoneyController.h"
#include "events/EventNodeRegistry.h"
#include "events/GoButtonRvOptionService.h"
#include "events/GraphActivePeopleContainer.h"
#include "events/graph/BaseGraph.h"
#include "events/popups/DialoguePopup.h"
#include "events/popups/EventPopup.h"
#include "events/popups/EventPopupsBuilder.h"
#include "events/popups/MonologuePopup.h"
#include "events/popups/QuestionAnswerButtonView.h"
#include "events/popups/RvAnswerMiniPopup.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/graph/GraphLoader.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "services/analytics/AnalyticsController.h"
#include "services/config/ConfigService.h"
#include "ui/input/UIClickDetector.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/TextShowable.h"

namespace hw::events {
namespace {

// Sixty steps make a second, so RunFrames(3, kFrame) covers 0.05 s.
constexpr float kFrame = 1.0f / 60;

// A missing node or text component gives a marker string instead of a crash, so a failed
// comparison prints the path that could not be found.
std::string LabelAt(platform::Transform& root, const std::string& path) {
    platform::Transform* node = root.Find(path);
    if (node == nullptr) return "<missing " + path + ">";
    auto* text = node->gameObject().GetComponent<platform::Text>();
    return text != nullptr ? text->text() : "<no text>";
}

// Reads the node's own flag, not that of its parents. A path that does not exist counts as
// inactive, so false covers both a hidden node and an absent one.
bool ActiveAt(platform::Transform& root, const std::string& path) {
    platform::Transform* node = root.Find(path);
    return node != nullptr && node->gameObject().activeSelf();
}

// Everything except the text keeps its default, which makes an answer with no price, chance or
// video. Tests for the other kinds start from this and set the one field they need.
AnswerData Plain(std::string text) {
    AnswerData answer;
    answer.text = std::move(text);
    return answer;
}

// The built popups under a popup manager, with money and a person store for graph runs.
class EventPopupsTest : public ::testing::Test {
  protected:
    EventPopupsTest() {
        // Clears any store set earlier in the process. Tests that look at saved values install an
        // in-memory one themselves.
        platform::Preferences::SetCurrent(nullptr);
        core::DynamicGraphMultiplier::SetInstanceForTests(std::make_shared<core::DynamicGraphMultiplier>());
        auto& root = platform::UiFactory::CreateNode("Popups");
        manager_ = &root.gameObject().AddComponent<ui::PopupManager>();
        manager_->Construct(nullptr);
        // The popups must be built before the lookups below. The pointers kept from those lookups
        // are plain observers: the objects live under the root node and go when it is destroyed.
        BuildEventPopups(*manager_);
        root_ = &root;
        dialogue_ = manager_->GetPopup<DialoguePopup>();
        event_ = manager_->GetPopup<EventPopup>();
        monologue_ = manager_->GetPopup<MonologuePopup>();
        money_ = std::make_unique<core::MoneyController>(std::make_shared<services::AnalyticsController>());
        money_->Setup();
    }
    // The popups go first, and the two frames let their destruction finish while the money
    // controller and the multiplier still exist. Only then are those two released and the
    // process-wide state cleared.
    ~EventPopupsTest() override {
        platform::GameObject::Destroy(&root_->gameObject());
        loop_.RunFrames(2, kFrame);
        money_.reset();
        core::DynamicGraphMultiplier::ResetForTests();
        platform::Preferences::SetCurrent(nullptr);
    }

    // Raises the button's click signal directly, with no touch or hit test, so a tap without
    // effect was turned down by the answer's own handling. The index is not checked and must be
    // that of an existing answer view.
    void Tap(AnswersPopup& popup, int answer) {
        popup.answerViews[static_cast<std::size_t>(answer)]->button->onClick().Invoke();
    }

    // Declared first and therefore destroyed last, after the money controller; the destructor also
    // still needs it to run its two frames.
    platform::FrameLoop loop_;
    platform::Transform* root_ = nullptr;
    ui::PopupManager* manager_ = nullptr;
    DialoguePopup* dialogue_ = nullptr;
    EventPopup* event_ = nullptr;
    MonologuePopup* monologue_ = nullptr;
    std::unique_ptr<core::MoneyController> money_;
};

// --- layout and taps ---------------------------------------------------------------------------------------

TEST_F(EventPopupsTest, PanelsSitByTheNumberOfAnswers) {
    // These lookups fill the fixture's pointers; the asserts stop the test here rather than at a
    // null dereference further down.
    ASSERT_NE(dialogue_, nullptr);
    ASSERT_NE(event_, nullptr);
    // Indexed by the number of answers. Each answer lifts the dialogue by 45 and the event card by
    // 90: two answers give -20 + 2 * 45 = 70 and -495 + 2 * 90 = -315.
    const float dialogueY[] = {-20, 25, 70, 115};
    const float eventY[] = {-495, -405, -315, -225};
    for (int n = 0; n <= 3; ++n) {
        // Zero answers is a valid case too: the list is empty and the panel takes its lowest
        // place.
        std::vector<AnswerData> answers(static_cast<std::size_t>(n), Plain("a"));
        manager_->ShowPopup<DialoguePopup>();
        dialogue_->Init(1, "Ann Lee", false, false, "Hello?", answers, nullptr);
        EXPECT_FLOAT_EQ(dialogue_->viewPopup->anchoredPosition().y, dialogueY[n]) << n;
        // There are three answer views whatever n is, and the first n are on. With n = 2, views 0
        // and 1 are active and view 2 is not.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dialogue_->answerViews[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i < n);
        manager_->ShowPopup<EventPopup>();
        event_->Init(1, "A storm", answers, nullptr);
        EXPECT_FLOAT_EQ(event_->viewPopup->anchoredPosition().y, eventY[n]) << n;
    }
}

TEST_F(EventPopupsTest, DialogueReportsOnePickAfterItsHide) {
    std::vector<int> picks;
    manager_->ShowPopup<DialoguePopup>();
    // The callback receives the answer's place in this list, so "No" reports 1.
    dialogue_->Init(1, "Ann Lee", false, false, "Hello?", {Plain("Yes"), Plain("No")},
                    [&](int index) { picks.push_back(index); });
    EXPECT_EQ(LabelAt(*root_, "DialoguePopup/View/Name"), "Ann Lee");
    EXPECT_EQ(LabelAt(*root_, "DialoguePopup/View/Answers/Answer1/Back/Label"), "No");

    Tap(*dialogue_, 1);
    Tap(*dialogue_, 0);  // the answers are disabled once one is picked
    // The pick is checked after a few frames, together with the hidden card and the manager's
    // flag, because the report comes with the end of the hide and not at the tap itself.
    loop_.RunFrames(3, kFrame);
    EXPECT_EQ(picks, std::vector<int>{1});
    EXPECT_FALSE(dialogue_->gameObject().activeSelf());
    EXPECT_FALSE(manager_->HasActivePopup().Value());
}

TEST_F(EventPopupsTest, FirstTapOnTheTextFinishesTheTypingOnly) {
    manager_->ShowPopup<DialoguePopup>();
    // No answer is tapped in this test, so an empty pick callback is enough.
    dialogue_->Init(1, "Ann", false, false, "A long question", {Plain("Yes")}, nullptr);
    ASSERT_TRUE(dialogue_->dialogueLabel->IsRevealing());
    dialogue_->clickDetector->OnClick().Invoke();
    EXPECT_FALSE(dialogue_->dialogueLabel->IsRevealing());
    EXPECT_EQ(LabelAt(*root_, "DialoguePopup/View/Text"), "A long question");
    // The tap that completes the text also takes the card's listener off the detector. Further
    // taps on the text then have nothing to trigger, and the dialogue stays open until an answer
    // is picked.
    EXPECT_EQ(dialogue_->clickDetector->OnClick().Count(), 0u);
    EXPECT_TRUE(dialogue_->gameObject().activeSelf());
}

TEST_F(EventPopupsTest, MonologueNeedsOneTapToFinishAndAnotherToClose) {
    int closed = 0;
    manager_->ShowPopup<MonologuePopup>();
    // The counter tells the two taps apart: it must still be 0 after the first, which completes
    // the text and turns on the hint, and 1 after the second, which closes the card.
    monologue_->Init(1, "Ann Lee", false, false, "I had a dream.", [&] { ++closed; });
    EXPECT_FALSE(ActiveAt(*root_, "MonologuePopup/View/TapToClose"));
    monologue_->clickDetector->OnClick().Invoke();
    EXPECT_TRUE(monologue_->IsTextDisplayed());
    EXPECT_TRUE(ActiveAt(*root_, "MonologuePopup/View/TapToClose"));
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(monologue_->gameObject().activeSelf());
    // Unlike the dialogue, the monologue has to keep listening after its text is complete, since
    // this second tap is its way to close.
    monologue_->clickDetector->OnClick().Invoke();
    loop_.RunFrames(2, kFrame);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(monologue_->gameObject().activeSelf());

    // Left alone, the typing finishes by itself in about a second and shows the hint.
    manager_->ShowPopup<MonologuePopup>();
    monologue_->Init(1, "Ann Lee", false, false, "Again.", nullptr);
    loop_.RunFor(1.5, kFrame);
    EXPECT_TRUE(ActiveAt(*root_, "MonologuePopup/View/TapToClose"));
}

// --- answer badges and paid answers ------------------------------------------------------------------------

TEST_F(EventPopupsTest, AnswerBadgesShowTheirKind) {
    AnswerData money = Plain("Sell");
    // The kind of money decides the format: a one-off amount puts the sign first and the currency
    // mark last (-120 becomes "-120$"), while an income is written as a rate (15 becomes "$15/h").
    money.moneyAnswerData = MoneyAnswerData{MoneyType::Default, -120};
    AnswerData income = Plain("Work");
    income.moneyAnswerData = MoneyAnswerData{MoneyType::Income, 15};
    income.chanceAnswerData = ChanceAnswerData{40, core::StatType::Intellect};
    AnswerData video = Plain("Watch");
    video.isRv = true;
    video.chanceAnswerData = ChanceAnswerData{30, core::StatType::Health};
    manager_->ShowPopup<DialoguePopup>();
    // Starts at -1, which is no answer's index, so the check after the tap can tell "nothing
    // picked" from "answer 0 picked".
    int picked = -1;
    dialogue_->Init(1, "Ann", true, false, "Choose", {money, income, video}, [&](int i) { picked = i; });

    const std::string a = "DialoguePopup/View/Answers/Answer";
    EXPECT_EQ(LabelAt(*root_, a + "0/Money/Label"), "-120$");
    // The first answer has money but no chance data, so its chance badge must be off, while the
    // second carries both and shows both.
    EXPECT_FALSE(ActiveAt(*root_, a + "0/Chance"));
    EXPECT_EQ(LabelAt(*root_, a + "1/Money/Label"), "$15/h");
    EXPECT_EQ(LabelAt(*root_, a + "1/Chance/Label"), "40%");
    EXPECT_TRUE(ActiveAt(*root_, a + "1/Chance/Stat"));
    // A video answer shows 100% whatever its own chance; with no video or ticket it looks unavailable.
    EXPECT_EQ(LabelAt(*root_, a + "2/Chance/Label"), "100%");
    // The text sits on a label of its own under each background, so it has to be read from the
    // background that is showing: Back for a normal answer, NoRvBack for an unavailable video,
    // HardCurrencyBack for a paid one.
    EXPECT_EQ(LabelAt(*root_, a + "2/NoRvBack/Label"), "Watch");
    EXPECT_TRUE(ActiveAt(*root_, a + "2/NoRvBack"));
    EXPECT_FALSE(ActiveAt(*root_, a + "2/Back"));
    // Init was given true for the first of its two flags here, and the phone node is on.
    EXPECT_TRUE(ActiveAt(*root_, "DialoguePopup/View/Phone"));

    Tap(*dialogue_, 2);  // nothing can pay for the video: not picked
    loop_.RunFrames(2, kFrame);
    EXPECT_EQ(picked, -1);
    EXPECT_TRUE(dialogue_->gameObject().activeSelf());
}

TEST_F(EventPopupsTest, HardCurrencyAnswerShowsItsPrice) {
    AnswerData paid = Plain("Bribe");
    paid.hardCurrencyAnswerData = HardCurrencyAnswerData{5};
    manager_->ShowPopup<EventPopup>();
    event_->Init(1, "A guard", {paid, Plain("Leave")}, nullptr);
    const std::string a = "EventPopup/View/Answers/Answer0/";
    // Only the label carries the minus sign. The cost behind it stays positive, as the check on
    // HardCurrencyCost shows.
    EXPECT_EQ(LabelAt(*root_, a + "HardCurrency/Label"), "-5");
    EXPECT_EQ(LabelAt(*root_, a + "HardCurrencyBack/Label"), "Bribe");
    EXPECT_TRUE(event_->answerViews[0]->IsHardCurrencyAnswer());
    EXPECT_EQ(event_->answerViews[0]->HardCurrencyCost(), 5);
    EXPECT_FALSE(ActiveAt(*root_, "EventPopup/View/Answers/Answer1/HardCurrency"));
}

// Stands in for the hud's flow: records the shortfalls it is asked to cover.
class FakeNotEnoughFlow final : public core::INotEnoughFlow {
  public:
    // Publishing on construction and withdrawing on destruction ties the flow's availability to
    // this object's lifetime, so a test must keep it alive for as long as it taps paid answers.
    FakeNotEnoughFlow() { Publish(this); }
    ~FakeNotEnoughFlow() override { Withdraw(this); }
    void CheckAndProcess(std::int32_t price, platform::Vector3,
                         std::function<void()> onRefillSuccess) override {
        prices.push_back(price);
        // Kept and not called, so that the test decides when the refill has succeeded.
        retry = std::move(onRefillSuccess);
    }
    std::vector<std::int32_t> prices;
    std::function<void()> retry;
};

// The balance runs 7, 2, 2, 7, 2: the first tap pays 5, the second cannot and changes nothing, the
// refill adds 5, and the retry pays 5 again.
TEST_F(EventPopupsTest, AHardCurrencyAnswerPaysAtTheTapOrStartsTheNotEnoughFlowAndItsRefillPicksIt) {
    // The store and the settings are both in place before Setup, so the controller starts from the
    // 7 given here and not from an amount saved earlier.
    platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
    auto settings = std::make_shared<core::HardCurrencySettings>();
    settings->InitialAmount = 7;
    core::HardCurrencySettings::SetInstanceForTests(settings);
    core::HardCurrencyController hardCurrency;
    hardCurrency.Setup();
    FakeNotEnoughFlow flow;
    AnswerData paid = Plain("Bribe");
    paid.hardCurrencyAnswerData = HardCurrencyAnswerData{5};
    std::vector<int> picks;
    // A picked card hides, so each question shows and fills it again. All rounds append to the
    // same list, which makes a doubled or missing pick visible.
    const auto ask = [&] {
        manager_->ShowPopup<EventPopup>();
        event_->Init(1, "A guard", {paid, Plain("Leave")}, [&](int index) { picks.push_back(index); });
    };

    ask();
    EXPECT_TRUE(event_->answerViews[0]->CanBePicked());
    Tap(*event_, 0);
    loop_.RunFrames(3, kFrame);
    EXPECT_EQ(picks, std::vector<int>{0});
    EXPECT_EQ(hardCurrency.Amount().Value(), 2);
    // This counts the units spent, not the purchases: one answer at a price of 5 makes it 5.
    EXPECT_EQ(platform::Preferences::Current().GetInt("HardCurrencyUsedCount"), 5);

    ask();
    Tap(*event_, 0);
    loop_.RunFrames(3, kFrame);
    EXPECT_EQ(picks, std::vector<int>{0}) << "short by 3: not picked";
    // The flow is asked for the full price of 5, not for the 3 that are missing.
    EXPECT_EQ(flow.prices, std::vector<std::int32_t>{5});
    EXPECT_EQ(hardCurrency.Amount().Value(), 2);
    hardCurrency.Add(5, {}, false);  // the video refill
    ASSERT_TRUE(flow.retry);
    // Running the stored callback picks the answer without another tap, and pays for it at that
    // moment.
    flow.retry();
    loop_.RunFrames(3, kFrame);
    EXPECT_EQ(picks, (std::vector<int>{0, 0}));
    EXPECT_EQ(hardCurrency.Amount().Value(), 2);
    // The fixture's destructor does not touch these settings, so the test clears them itself.
    core::HardCurrencySettings::ResetForTests();
}

// With the hard-currency choice on, a video answer opens the choice even with no video to show; closing
// it (twice) picks nothing, and the price picks it without counting against the video allowance.
TEST_F(EventPopupsTest, AVideoAnswerOffersTheHardCurrencyChoiceWhoseCloseAndPriceBehave) {
    platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
    auto settings = std::make_shared<core::HardCurrencySettings>();
    settings->InitialAmount = 12;
    core::HardCurrencySettings::SetInstanceForTests(settings);
    core::HardCurrencyController hardCurrency;
    hardCurrency.Setup();
    auto config = std::make_shared<services::ConfigService>();
    // The service is created before the settings are applied, so it has to take them up from the
    // config when they arrive.
    GoButtonRvOptionService option(config);
    services::GoButtonHcOptionConfig on;
    // The other settings keep their defaults, among them the daily limit of 8 that the last check
    // relies on.
    on.isEnabled = true;
    config->ApplyConfig(GoButtonRvOptionService::kRemoteKey, on);
    AnswerData video = Plain("Order in");
    video.isRv = true;
    std::vector<int> picks;
    manager_->ShowPopup<EventPopup>();
    event_->Init(1, "The fridge", {Plain("Cook"), video}, [&](int index) { picks.push_back(index); });
    auto* choice = manager_->GetPopup<RvAnswerMiniPopup>();
    ASSERT_NE(choice, nullptr);
    // The same kind of answer is refused in the badge test above, where the choice is not enabled.
    // Here it can be tapped because the hard-currency price offers another way to take it.
    EXPECT_TRUE(event_->answerViews[1]->CanBePicked());

    Tap(*event_, 1);
    loop_.RunFrames(3, kFrame);
    ASSERT_TRUE(choice->gameObject().activeSelf());
    EXPECT_EQ(choice->hcPriceLabel->text(), "10");
    EXPECT_TRUE(choice->noRvStateObject->activeSelf()) << "no video and no ticket";
    choice->backdropButton->onClick().Invoke();
    // The second tap arrives while the choice is already closing. It must not pick the answer or
    // disturb the card behind it.
    choice->backdropButton->onClick().Invoke();
    loop_.RunFor(1.0, kFrame);
    EXPECT_FALSE(choice->gameObject().activeSelf());
    EXPECT_TRUE(picks.empty());
    EXPECT_TRUE(event_->gameObject().activeSelf()) << "the card stays for another choice";

    Tap(*event_, 1);
    // Gives the choice time to open again before its price button is used.
    loop_.RunFor(0.5, kFrame);
    choice->hcButton->onClick().Invoke();
    loop_.RunFor(1.0, kFrame);
    // The reported index is the video answer's place on the event card. The price of 10 comes off
    // the balance of 12 and leaves 2.
    EXPECT_EQ(picks, std::vector<int>{1});
    EXPECT_EQ(hardCurrency.Amount().Value(), 2);
    EXPECT_EQ(option.RemainingUses().Value(), 8) << "a price is no video use";
    core::HardCurrencySettings::ResetForTests();
}

// --- graphs through the cards ------------------------------------------------------------------------------

// A whole event: the dialogue's chosen answer decides the branch, and the branch's money stays pending
// until the event ends.
TEST_F(EventPopupsTest, DialogueGraphContinuesFromTheChosenAnswer) {
    people::AllPeopleDataContainer store;
    auto person = std::make_shared<people::AllPersonData>(people::PersonSetupData{});
    person->personMainData->name = "Ann";
    person->personMainData->surName = "Lee";
    person->personStatsData->happiness = 50;
    // The graph is activated with this id, which is how it finds the person whose name the cards
    // show and whose happiness the branch changes.
    const int id = store.AddNewPerson(person);

    platform::NodeRegistry registry;
    // The loader creates nodes by their type name, so the types must be registered before any text
    // is loaded.
    RegisterEventNodes(registry);
    std::string error;
    // The two entries in answersData give the dialogue two answer slots, wired below as the ports
    // "answersData 0" and "answersData 1". The test takes the second: ask, no, sulk, end.
    auto asset = platform::GraphLoader(registry).FromText(R"({"name":"Test","nodes":[
        {"id":"start","type":"InitializeNode"},
        {"id":"who","type":"ActivePersonNode","fields":{"personType":0}},
        {"id":"hello","type":"MonologuePopupNode","fields":{"isPhoneCall":false,"textAreaInfo":{"text":"Hi"}}},
        {"id":"ask","type":"DialoguePopupNode","fields":{"textAreaInfo":{"text":"Party?"},"answersData":[0,0]}},
        {"id":"yes","type":"AnswerDataNode","fields":{"textAreaInfo":{"text":"Yes"}}},
        {"id":"no","type":"AnswerDataNode","fields":{"textAreaInfo":{"text":"No"}}},
        {"id":"pay","type":"AddMoneyNode","fields":{"addMoney":-40}},
        {"id":"sulk","type":"PersonChangeStatsNode","fields":{"happinessToAdd":-10}},
        {"id":"end","type":"CompleteNode"}],
      "connections":[
        {"from":"start","port":"output","to":"hello"},{"from":"hello","port":"output","to":"ask"},
        {"from":"ask","port":"answersData 0","to":"yes"},{"from":"ask","port":"answersData 1","to":"no"},
        {"from":"yes","port":"output","to":"pay"},{"from":"no","port":"output","to":"sulk"},
        {"from":"pay","port":"output","to":"end"},{"from":"sulk","port":"output","to":"end"}]})",
                                                          "test", error);
    ASSERT_NE(asset, nullptr) << error;
    BaseGraph graph(std::move(asset));
    int ends = 0;
    std::shared_ptr<GraphActivePeopleContainer> run;
    graph.Activate(id, [&](std::shared_ptr<GraphActivePeopleContainer> people, bool) {
        ++ends;
        // Keeps the run's data beyond the end of the event, so that it can be inspected below.
        run = std::move(people);
    });
    ASSERT_TRUE(monologue_->gameObject().activeSelf());
    EXPECT_EQ(LabelAt(*root_, "MonologuePopup/View/Name"), "Ann Lee");
    // One tap completes the text and the next closes the card, which lets the graph move on to the
    // dialogue.
    monologue_->clickDetector->OnClick().Invoke();
    monologue_->clickDetector->OnClick().Invoke();
    loop_.RunFrames(2, kFrame);
    ASSERT_TRUE(dialogue_->gameObject().activeSelf());
    EXPECT_EQ(LabelAt(*root_, "DialoguePopup/View/Answers/Answer0/Back/Label"), "Yes");

    Tap(*dialogue_, 1);
    loop_.RunFrames(2, kFrame);
    EXPECT_EQ(ends, 1);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->ActiveGraphData().nodeCounter, 2);  // the dialogue was not the run's first popup
    // The "No" branch takes 10 from the starting 50.
    EXPECT_EQ(person->personStatsData->happiness, 40);
    // The payment of -40 lies on the "Yes" branch, which was not taken.
    EXPECT_EQ(money_->GraphMoney(), 0);
}

// An answered card has completed: a run that stops later, at the answer or at a card after it, is still
// ended with the logged error instead of hanging.
struct AnsweredStallCase {
    const char* card;     // the node type that asks
    const char* fields;   // its extra fields
    bool stallsAtAnswer;  // the answer leads nowhere; otherwise a monologue after it does
};

// GoogleTest finds this by its name and its place in the parameter's namespace, and uses it to
// describe a failing case in words instead of raw bytes.
void PrintTo(const AnsweredStallCase& c, std::ostream* os) {
    *os << c.card << (c.stallsAtAnswer ? " stalling at the answer" : " stalling at a later card");
}

class AnsweredCardStallTest : public EventPopupsTest,
                              public ::testing::WithParamInterface<AnsweredStallCase> {};

TEST_P(AnsweredCardStallTest, ALaterStallStillEndsTheEvent) {
    const AnsweredStallCase& c = GetParam();
    platform::NodeRegistry registry;
    RegisterEventNodes(registry);
    std::string error;
    // Appended behind the last connection, hence the leading comma. Left empty, the answer's
    // output has no connection and the run stalls there.
    const std::string answerWiring =
        c.stallsAtAnswer ? "" : R"(,{"from":"yes","port":"output","to":"after"})";
    // The card's extra fields are pasted in right after answersData, so they must be empty or
    // begin with a comma. Nothing leads to the end node in either variant; it is there, but the
    // run cannot reach it.
    auto asset = platform::GraphLoader(registry).FromText(std::string(R"({"name":"Stalls","nodes":[
        {"id":"start","type":"InitializeNode"},
        {"id":"ask","type":")") + c.card + R"(","fields":{"textAreaInfo":{"text":"Go?"},"answersData":[0])" +
                                                              c.fields + R"(}},
        {"id":"yes","type":"AnswerDataNode","fields":{"textAreaInfo":{"text":"Yes"}}},
        {"id":"after","type":"MonologuePopupNode","fields":{"isPhoneCall":false,"textAreaInfo":{"text":"Hm."}}},
        {"id":"end","type":"CompleteNode"}],
      "connections":[{"from":"start","port":"output","to":"ask"},{"from":"ask","port":"answersData 0","to":"yes"})" +
                                                              answerWiring + "]}",
                                                          "test", error);
    ASSERT_NE(asset, nullptr) << error;
    BaseGraph graph(std::move(asset));
    int ends = 0;
    // Starts as true so that the false expected below can only have come from the callback.
    bool progress = true;
    graph.Activate(1, [&](std::shared_ptr<GraphActivePeopleContainer>, bool save) {
        ++ends;
        progress = save;
    });
    // Both cards are cast to their common base because the two sides of the conditional need one
    // type.
    AnswersPopup* card = std::string(c.card) == "EventPopupNode" ? static_cast<AnswersPopup*>(event_)
                                                                 : static_cast<AnswersPopup*>(dialogue_);
    ASSERT_TRUE(card->gameObject().activeSelf());
    // Capturing has to begin before the tap, since the error is logged while the frames after it
    // run.
    platform::ScopedLogCapture log;
    Tap(*card, 0);
    loop_.RunFrames(3, kFrame);
    if (!c.stallsAtAnswer) {
        ASSERT_TRUE(monologue_->gameObject().activeSelf());
        EXPECT_EQ(ends, 0);  // the monologue is pending work
        // Closing the monologue uses up the last pending work, and only after that may the run be
        // declared stalled.
        monologue_->clickDetector->OnClick().Invoke();
        monologue_->clickDetector->OnClick().Invoke();
        loop_.RunFrames(3, kFrame);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(progress);
    EXPECT_FALSE(graph.IsRunning());
    EXPECT_TRUE(log.Contains("[Graph] 'Stalls' stopped before reaching an end node; the event is ended"));
}

INSTANTIATE_TEST_SUITE_P(
    Cards, AnsweredCardStallTest,
    ::testing::Values(AnsweredStallCase{"DialoguePopupNode", R"(,"isPhoneCall":false)", true},
                      AnsweredStallCase{"DialoguePopupNode", R"(,"isPhoneCall":false)", false},
                      AnsweredStallCase{"EventPopupNode", "", true},
                      AnsweredStallCase{"EventPopupNode", "", false}),
    [](const auto& info) {
        // Test names must be unique and made of letters, digits and underscores, so the card type
        // is joined to the place: "EventPopupNode_AtALaterCard".
        return std::string(info.param.card) + (info.param.stallsAtAnswer ? "_AtTheAnswer" : "_AtALaterCard");
    });

// --- the shipped graphs ------------------------------------------------------------------------------------

TEST(AuthoredGraphs, EveryGraphLoadsWithAStartAndAnEnd) {
    platform::NodeRegistry registry;
    RegisterEventNodes(registry);
    // The graph files themselves; the category assets live in a folder below.
    std::map<std::string, std::unique_ptr<platform::NodeGraph>> graphs;
    // Goes through this one folder without descending into subfolders. A missing folder makes the
    // iterator throw, which fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(HW_CONTENT_DIR) + "/graphs")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string error;
        auto graph = platform::GraphLoader(registry).FromFile(entry.path().string(), error);
        // An expectation and not an assertion, so one bad file is reported and the remaining ones
        // are still checked.
        EXPECT_NE(graph, nullptr) << error;
        if (graph) graphs.emplace(entry.path().filename().string(), std::move(graph));
    }
    // Without a minimum, an empty folder would pass, as the loop below would have nothing to
    // check.
    EXPECT_GE(graphs.size(), 12u);
    for (const auto& [name, graph] : graphs) {
        int starts = 0, ends = 0;
        for (const auto& node : graph->nodes()) {
            starts += node->typeName() == "InitializeNode";
            // A lose ends the run too: it resets the game and reloads the house.
            ends += node->typeName() == "CompleteNode" || node->typeName() == "LoseNode";
            for (const auto& port : node->Ports()) {
                // A dynamic output with no connection would be a way out that leads nowhere. The
                // message gives the file and the port.
                if (port->IsOutput() && port->IsDynamic()) {
                    EXPECT_TRUE(port->IsConnected()) << name << " " << port->name();
                }
            }
        }
        // Exactly one start, but possibly several ends: a graph with a CompleteNode on one branch
        // and a LoseNode on another counts 2.
        EXPECT_EQ(starts, 1) << name;
        EXPECT_GE(ends, 1) << name;
    }
}

}  // namespace
}  // namespace hw::events
