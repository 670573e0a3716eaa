#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/economy/HardCurrencySettings.h"
#include "core/economy/MoneyController.h"
#include "core/time/TimeProviderRegistry.h"
#include "events/popups/QuizPopup.h"
#include "house/HouseFloor.h"
#include "life/interaction/InteractivePersonController.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "people/records/PersonMainData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/StoreSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "platform/ui/UiRaycaster.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/notifications/NotificationManager.h"
#include "tests/game/GameFixture.h"
#include "ui/popups/PopupManager.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/UIToolTipView.h"
#include "work/popup/WorkCharacterSelectionView.h"
#include "work/popup/WorkPopup.h"
#include "work/popup/WorkTaskTimerView.h"
#include "work/popup/WorkTutorialPresenter.h"
#include "work/tasks/WorkTasksContainer.h"
#include "work/tasks/WorkTasksController.h"

namespace hw::test {
namespace {

using platform::Preferences;

// The chef's quiz has two questions paying 100 and 150 in the first house.
struct QuizCase {
    const char* name;
    int rightBeforeWrong;  // 2: both right
    int paid;
};

class WorkPopupFixture : public GameFixture {
  protected:
    // Task times run on the device clock: here it moves with the game loop.
    void SetUp() override {
        GameFixture::SetUp();
        platform::DeviceClock::SetCurrent(std::make_shared<platform::VirtualDeviceClock>(
            *platform::DateTime::ParseIso("2026-01-05T09:00:00Z")));
    }
    void TearDown() override {
        GameFixture::TearDown();
        platform::DeviceClock::SetCurrent(nullptr);
    }

    // Ann, a chef who lives alone, with the trophy road's job center and quizzes open.
    void LoadChef() {
        LoadSnapshot("tests/scenarios/data/working_chef.json");
        Preferences::Current().SetString("TrophyRoadUnlockedFeatures", "[3,17,22]");
    }

    static platform::Button* ButtonAt(const char* path) {
        platform::GameObject* node = platform::UiQuery::Find(path);
        platform::Button* button = node ? node->GetComponent<platform::Button>() : nullptr;
        return button && button->CanClick() ? button : nullptr;
    }

    bool Click(const char* path) {
        platform::Button* button = nullptr;
        if (!loop.RunUntil([&] { return (button = ButtonAt(path)) != nullptr; }, 5.0)) return false;
        button->Click();
        return true;
    }

    // Ann the chef and Ben the artist, both adults, and their daughter Cara, 8.
    void LoadFamily() {
        LoadSnapshot("tests/scenarios/data/working_family.json");
        Preferences::Current().SetString("TrophyRoadUnlockedFeatures", "[3,17]");
    }

    static work::WorkPopup* Popup() { return ui::PopupManager::Instance()->GetPopup<work::WorkPopup>(); }

    static std::string TextAt(const char* path) {
        platform::GameObject* node = platform::UiQuery::Find(path);
        platform::Text* text = node ? node->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : std::string();
    }

    static events::QuizPopup* Quiz() {
        events::QuizPopup* popup = ui::PopupManager::Instance()->GetPopup<events::QuizPopup>();
        return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
    }
};

class WorkInHouseTest : public WorkPopupFixture, public ::testing::WithParamInterface<QuizCase> {};

// --- the quiz ----------------------------------------------------------------------------------------------

// The quiz row plays the set's quiz question by question: a wrong answer ends it, and the right answers so
// far pay from "job_quiz"; the quiz counts as played from its start, so its row goes.
TEST_P(WorkInHouseTest, TheQuizRowPaysTheRightAnswersUntilTheFirstWrongOne) {
    const QuizCase& c = GetParam();
    LoadChef();
    ASSERT_NE(BootToHud(), nullptr);
    const int before = core::MoneyController::Instance()->Money().Value();
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    ASSERT_TRUE(Click("Popups/WorkPopup/Body/Quiz/Action"));
    const work::WorkTaskProcessData* record =
        work::WorkTasksController::Instance()->FindWorkTaskProcessData(1);
    ASSERT_NE(record, nullptr);
    EXPECT_NE(record->quizInfo.taskStatusType, work::QuizStatusType::Active);
    for (int question = 0; question < 2; ++question) {
        ASSERT_TRUE(loop.RunUntil([] { return Quiz() != nullptr; }, 3.0)) << question;
        events::QuizPopup* quiz = Quiz();
        const int right = quiz->CorrectAnswerIndex();
        const bool answerRight = question < c.rightBeforeWrong;
        quiz->Answer(answerRight ? right : (right + 1) % events::QuizPopup::kAnswerCount);
        loop.RunFor(events::QuizPopup::kRevealSeconds + 0.5);
        if (!answerRight) break;
    }
    ASSERT_TRUE(loop.RunUntil([] { return Quiz() == nullptr; }, 3.0));
    EXPECT_EQ(core::MoneyController::Instance()->Money().Value() - before, c.paid);
    platform::GameObject* row = platform::UiQuery::Find("Popups/WorkPopup/Body/Quiz");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Answers, WorkInHouseTest,
                         ::testing::Values(QuizCase{"FirstWrong", 0, 0}, QuizCase{"SecondWrong", 1, 100},
                                           QuizCase{"AllRight", 2, 250}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the button and the person tabs ------------------------------------------------------------------------

// With nobody in work the button does not open the popup: a hand points at the event button, where jobs
// are found, for three seconds.
TEST_F(WorkInHouseTest, WithNobodyWorkingTheButtonPointsAtTheEventButtonForAWhile) {
    LoadChef();
    Preferences::Current().SetString(
        "Gameplay.PersonSystem.Data.Work.PersonWorkDataController_id1",
        R"({"workType":1,"workLevel":0,"workStatusType":0,"statusScoreCount":0})");
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView();
    ASSERT_NE(hand, nullptr);
    loop.RunFor(0.5);
    EXPECT_FALSE(ui::PopupManager::Instance()->HasActivePopup().Value());
    EXPECT_TRUE(hand->gameObject().activeSelf());
    ASSERT_NE(hand->Point(), nullptr);
    EXPECT_EQ(hand->Point()->gameObject().name(), "EventButton");
    loop.RunFor(3.5);
    EXPECT_FALSE(hand->gameObject().activeSelf());
}

// Only the people of working age get a tab, the one shown first; a tap on another tab shows that
// person's header and task set, and moves the selection to that tab.
TEST_F(WorkInHouseTest, ATabPerAdultAndATapOnOneShowsThatPerson) {
    LoadFamily();
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    work::WorkPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    work::WorkCharacterSelectionView* ann = popup->FindSelector(1);
    work::WorkCharacterSelectionView* ben = popup->FindSelector(2);
    ASSERT_NE(ann, nullptr);
    ASSERT_NE(ben, nullptr);
    EXPECT_EQ(popup->FindSelector(3), nullptr);
    EXPECT_TRUE(ann->gameObject().activeInHierarchy());
    EXPECT_TRUE(ben->gameObject().activeInHierarchy());
    // The shown person's tab comes first and is the selected one.
    const bool annFirst = ann->transform().GetSiblingIndex() == 0;
    work::WorkCharacterSelectionView* shown = annFirst ? ann : ben;
    work::WorkCharacterSelectionView* other = annFirst ? ben : ann;
    EXPECT_TRUE(shown->IsSelected());
    EXPECT_FALSE(other->IsSelected());
    EXPECT_EQ(TextAt("Popups/WorkPopup/Body/Name"), annFirst ? "Ann, 35" : "Ben, 38");
    // Each tab's badge counts that person's three tasks of the set.
    EXPECT_EQ(ann->notificationCounter->NotificationCount().Value(), 3);
    EXPECT_EQ(ben->notificationCounter->NotificationCount().Value(), 3);

    const std::string tabPath = "Popups/WorkPopup/Body/Tabs/Tab" + std::to_string(other->PersonId());
    ASSERT_TRUE(Click(tabPath.c_str()));
    EXPECT_TRUE(other->IsSelected());
    EXPECT_FALSE(shown->IsSelected());
    EXPECT_EQ(TextAt("Popups/WorkPopup/Body/Name"), annFirst ? "Ben, 38" : "Ann, 35");
    const work::WorkTaskProcessData* record =
        work::WorkTasksController::Instance()->FindWorkTaskProcessData(other->PersonId());
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->tasksInfo.has_value());
    EXPECT_EQ(TextAt("Popups/WorkPopup/Body/Task0/Title"),
              work::WorkTasksController::Instance()->GetTaskText(*record, record->tasksInfo->front().taskId));
}

// The tapped person's tab comes first by swapping places with the first: with Cara grown up and tapped,
// the order is Cara, Ben, Ann.
TEST_F(WorkInHouseTest, TheTappedPersonsTabSwapsToTheFront) {
    LoadFamily();
    Preferences::Current().SetString(
        "Gameplay.PersonSystem.Data.Main.PersonMainDataController_id3",
        R"({"name":"Cara","surName":"Miller","age":30,"genderType":1,"wasRevived":false,"modelIndex":0,"skinIndex":0})");
    ASSERT_NE(BootToHud(), nullptr);
    // Cara, the last of the household, is the one the game starts with.
    const life::SelectInteractivePersonController* selection =
        life::SelectInteractivePersonController::Instance();
    ASSERT_NE(selection, nullptr);
    ASSERT_NE(selection->ActivePerson(), nullptr);
    ASSERT_EQ(people::HousePeopleContainer::Instance()->GetPersonId(*selection->ActivePerson()), 3);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    work::WorkPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    for (int id : {1, 2, 3}) ASSERT_NE(popup->FindSelector(id), nullptr) << id;
    EXPECT_EQ(popup->FindSelector(3)->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(popup->FindSelector(2)->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(popup->FindSelector(1)->transform().GetSiblingIndex(), 2);
    EXPECT_TRUE(popup->FindSelector(3)->IsSelected());
    EXPECT_EQ(TextAt("Popups/WorkPopup/Body/Name"), "Cara, 30");
}

// Tabs made for a larger household stay hidden once only one person is of working age.
TEST_F(WorkInHouseTest, TabsOfAnEarlierOpeningStayHiddenWithOneAdultLeft) {
    LoadFamily();
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    work::WorkPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->FindSelector(2), nullptr);
    ASSERT_TRUE(Click("Popups/WorkPopup/Close"));
    ASSERT_TRUE(loop.RunUntil([] { return !ui::PopupManager::Instance()->HasActivePopup().Value(); }, 3.0));
    people::AllPeopleDataContainer::Instance()
        ->GetPersonDataContainer(2)
        ->AllPersonData()
        ->personMainData->age = 70;
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    loop.RunFor(0.5);
    EXPECT_FALSE(popup->FindSelector(1)->gameObject().activeSelf());
    EXPECT_FALSE(popup->FindSelector(2)->gameObject().activeSelf());
    EXPECT_EQ(popup->NextPersonButtonPoint(), nullptr);
    EXPECT_EQ(TextAt("Popups/WorkPopup/Body/Name"), "Ann, 35");
}

// Money ready to claim wins over the tapped person: the popup opens on the first person in tab order
// with a done task, and selects that tab.
TEST_F(WorkInHouseTest, APersonWithATaskToClaimIsShownFirst) {
    LoadFamily();
    ASSERT_NE(BootToHud(), nullptr);
    work::WorkTasksController* tasks = work::WorkTasksController::Instance();
    work::WorkTaskProcessData* ben = tasks->GetOrCreateTasksProcessData(2);
    ASSERT_NE(ben, nullptr);
    ASSERT_TRUE(ben->tasksInfo.has_value());
    (*ben->tasksInfo)[0].taskStatusType = work::TaskStatusType::Completed;
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    EXPECT_EQ(TextAt("Popups/WorkPopup/Body/Name"), "Ben, 38");
    ASSERT_NE(Popup()->FindSelector(2), nullptr);
    EXPECT_TRUE(Popup()->FindSelector(2)->IsSelected());
    EXPECT_FALSE(Popup()->FindSelector(1)->IsSelected());
}

// With one person of working age there are no tabs: the popup shows that person.
TEST_F(WorkInHouseTest, ASingleAdultGetsNoTabs) {
    LoadChef();
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    work::WorkPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->FindSelector(1), nullptr);
    EXPECT_EQ(popup->NextPersonButtonPoint(), nullptr);
    EXPECT_EQ(TextAt("Popups/WorkPopup/Body/Name"), "Ann, 35");
    // Without a second tab the change-person hint waits for a larger household.
    loop.RunFor(1.0);
    EXPECT_FALSE(
        Preferences::Current().HasKey(work::WorkTutorialPresenter::kChangePersonTutorialCompleteKey));
}

// Once the popup with two tabs has opened, a hand points at the second tab until the next press anywhere;
// it never shows again.
TEST_F(WorkInHouseTest, TheChangePersonHintShowsOnceAtTheSecondTab) {
    LoadFamily();
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView();
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(loop.RunUntil([&] { return hand->gameObject().activeSelf(); }, 3.0));
    ASSERT_NE(Popup()->NextPersonButtonPoint(), nullptr);
    EXPECT_EQ(hand->Point(), Popup()->NextPersonButtonPoint());
    EXPECT_EQ(Preferences::Current().GetInt(work::WorkTutorialPresenter::kChangePersonTutorialCompleteKey),
              1);
    loop.RunFor(1.0);
    EXPECT_TRUE(hand->gameObject().activeSelf());
    platform::Input::PressMouseButton(0);
    loop.RunFrames(2);
    platform::Input::ReleaseMouseButton(0);
    loop.RunFrames(2);
    EXPECT_FALSE(hand->gameObject().activeSelf());

    ASSERT_TRUE(Click("Popups/WorkPopup/Close"));
    ASSERT_TRUE(loop.RunUntil([] { return !ui::PopupManager::Instance()->HasActivePopup().Value(); }, 3.0));
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    loop.RunFor(2.0);
    EXPECT_FALSE(hand->gameObject().activeSelf());
}

// --- rows and presses --------------------------------------------------------------------------------------

// "Find work" of a person without a job closes the popup, and a hand points at the event button for five
// seconds.
TEST_F(WorkInHouseTest, FindWorkClosesThePopupAndPointsAtTheEventButton) {
    LoadFamily();
    Preferences::Current().SetString(
        "Gameplay.PersonSystem.Data.Work.PersonWorkDataController_id1",
        R"({"workType":1,"workLevel":0,"workStatusType":0,"statusScoreCount":0})");
    Preferences::Current().SetInt(work::WorkTutorialPresenter::kChangePersonTutorialCompleteKey, 1);
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    ASSERT_TRUE(Click("Popups/WorkPopup/Body/Tabs/Tab1"));
    ASSERT_TRUE(Click("Popups/WorkPopup/Body/FindWork"));
    ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView();
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(loop.RunUntil([&] { return hand->gameObject().activeSelf(); }, 3.0));
    EXPECT_FALSE(ui::PopupManager::Instance()->HasActivePopup().Value());
    ASSERT_NE(hand->Point(), nullptr);
    EXPECT_EQ(hand->Point()->gameObject().name(), "EventButton");
    loop.RunFor(4.0);
    EXPECT_TRUE(hand->gameObject().activeSelf());
    loop.RunFor(1.5);
    EXPECT_FALSE(hand->gameObject().activeSelf());
}

// A running task's row fills its bar with the time worked (a sliver ahead, so a fresh task reads as
// running) and shows the minutes and seconds left.
TEST_F(WorkInHouseTest, ARunningRowShowsItsProgressAndTheTimeLeft) {
    LoadChef();
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    platform::GameObject* bar = platform::UiQuery::Find("Popups/WorkPopup/Body/Task0/Progress");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->activeInHierarchy());
    ASSERT_TRUE(Click("Popups/WorkPopup/Body/Task0/Action"));
    // Ann lives alone, so the easy task of 60 s takes her 30.
    loop.RunFor(15.2);
    ASSERT_TRUE(bar->activeInHierarchy());
    EXPECT_NEAR(bar->GetComponent<platform::Slider>()->value(), 0.6f, 0.05f);
    const std::string left = TextAt("Popups/WorkPopup/Body/Task0/Status");
    EXPECT_TRUE(left == "00:14" || left == "00:15") << left;
}

// The rows explain a press that starts nothing: the job center's locked task says what opens it, and a
// start while the person works on another task says the person is busy.
TEST_F(WorkInHouseTest, ThePressesThatStartNothingSayWhy) {
    LoadChef();
    ASSERT_NE(BootToHud(), nullptr);
    ui::UIToolTipView* tooltip = Popup()->TooltipRoot;
    ASSERT_NE(tooltip, nullptr);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    EXPECT_EQ(ButtonAt("Popups/WorkPopup/Body/Task3/Action"), nullptr);
    ASSERT_TRUE(Click("Popups/WorkPopup/Body/Task3/Locked"));
    loop.RunFrames(2);
    EXPECT_TRUE(tooltip->gameObject().activeSelf());
    EXPECT_EQ(tooltip->textTooltip->text(),
              ui::UIToolTipView::WrapText("The job center opens this task and doubles the pay of every task.",
                                          tooltip->lineLength));

    // While Ann works the other starts are drawn dimmed, but still take the press.
    auto startTint = [] {
        return platform::UiQuery::Find("Popups/WorkPopup/Body/Task1/Action")
            ->GetComponent<platform::Image>()
            ->color();
    };
    EXPECT_EQ(startTint(), platform::Color::White());
    ASSERT_TRUE(Click("Popups/WorkPopup/Body/Task0/Action"));
    loop.RunFor(1.5);
    EXPECT_NE(startTint(), platform::Color::White());
    ASSERT_TRUE(Click("Popups/WorkPopup/Body/Task1/Action"));
    loop.RunFrames(2);
    EXPECT_TRUE(tooltip->gameObject().activeSelf());
    EXPECT_EQ(tooltip->textTooltip->text(),
              ui::UIToolTipView::WrapText("Busy right now: try again in a moment.", tooltip->lineLength));
    const work::WorkTaskProcessData* record =
        work::WorkTasksController::Instance()->FindWorkTaskProcessData(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ((*record->tasksInfo)[1].taskStatusType, work::TaskStatusType::None);
}

// The locked tab bounces and then says it is coming, pointing down at it, for a second and a half.
TEST_F(WorkInHouseTest, TheLockedTabSaysItIsComingForASecondAndAHalf) {
    LoadChef();
    ASSERT_NE(BootToHud(), nullptr);
    ui::UIToolTipView* tooltip = Popup()->TooltipRoot;
    ASSERT_NE(tooltip, nullptr);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    loop.RunFor(1.0);
    ASSERT_TRUE(Click("Popups/WorkPopup/Body/Tabs/LockedTab"));
    platform::Transform& tab = Popup()->LockedTabButton->transform();
    loop.RunFrames(2);
    EXPECT_FALSE(tooltip->gameObject().activeSelf());  // the press's bounce comes first
    EXPECT_NE(tab.localScale().x, 1.0f);
    ASSERT_TRUE(loop.RunUntil([&] { return tooltip->gameObject().activeSelf(); }, 0.5));
    const double shownAt = loop.Time();
    EXPECT_EQ(tooltip->textTooltip->text(), ui::UIToolTipView::WrapText("Coming soon!", tooltip->lineLength));
    const platform::Vector3 at = tooltip->transform().position();
    const platform::Vector3 point = Popup()->lockedTabTooltipPoint->position();
    EXPECT_NEAR(at.x, point.x, 0.5f);
    EXPECT_NEAR(at.y, point.y, 0.5f);
    platform::Image* arrow = tooltip->ArrowFor(ui::UIToolTipView::DirectionType::Down);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->gameObject().activeSelf());
    loop.RunFor(1.4);
    EXPECT_TRUE(tooltip->gameObject().activeSelf());
    ASSERT_TRUE(loop.RunUntil([&] { return !tooltip->gameObject().activeSelf(); }, 1.0));
    EXPECT_GE(loop.Time() - shownAt, work::WorkPopup::kLockedTabTooltipSeconds);
}

// --- timers over the workers -------------------------------------------------------------------------------

// With hard currency off the timer over a working person skips by video: its button shows the video's
// icon, or the ticket's once the player holds a skip ticket.
TEST_F(WorkInHouseTest, TheTimerOverAWorkerShowsTheTicketWhileThePlayerHoldsOne) {
    // The settings asset outlives the game: the next test finds it as it was.
    struct HardCurrencyOff {
        bool was = core::HardCurrencySettings::Instance().IsFeatureEnabled;
        HardCurrencyOff() { core::HardCurrencySettings::Instance().IsFeatureEnabled = false; }
        ~HardCurrencyOff() { core::HardCurrencySettings::Instance().IsFeatureEnabled = was; }
    } hardCurrencyOff;
    LoadChef();
    Preferences::Current().SetString("TrophyRoadUnlockedFeatures", "[3,17,25]");
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    ASSERT_TRUE(Click("Popups/WorkPopup/Body/Task0/Action"));
    ASSERT_TRUE(Click("Popups/WorkPopup/Close"));
    platform::GameObject* timer = nullptr;
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            timer = platform::UiQuery::Find("WorldToUI/ViewRoot/WorkTaskTimer_1");
            return timer && timer->activeInHierarchy();
        },
        5.0));
    work::WorkTaskTimerView* view = timer->GetComponent<work::WorkTaskTimerView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->rvImage, nullptr);
    EXPECT_FALSE(view->hcButton->gameObject().activeSelf());
    EXPECT_TRUE(view->RvButton->gameObject().activeSelf());
    EXPECT_EQ(view->rvImage->sprite(), view->rvSprite);
    services::AdsSkipTicketsController::Instance()->AddTickets(1, {}, false);
    loop.RunFrames(2);
    EXPECT_EQ(view->rvImage->sprite(), view->adsSkipTicketSprite);
    EXPECT_TRUE(view->normalState->activeSelf());
    EXPECT_FALSE(view->noRvState->activeSelf());
}

// A screen point near the world point where a tap lands on the bare floor (no furniture, person or UI in the
// way), or none.
std::optional<platform::Vector2> FloorPointNear(platform::Vector3 world) {
    platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) return std::nullopt;
    const platform::Vector3 centre = camera->WorldToScreenPoint(world);
    for (float radius = 80; radius <= 400; radius += 40)
        for (float dx : {-radius, radius, 0.0f})
            for (float dy : {0.0f, -radius, radius}) {
                const platform::Vector2 at{centre.x + dx, centre.y + dy};
                if (platform::UiRaycaster::IsPointerOverUI(at)) continue;
                const platform::Ray ray = camera->ScreenPointToRay({at.x, at.y, 0});
                const platform::RaycastHit* nearest = nullptr;
                const std::vector<platform::RaycastHit> hits = platform::Physics::RaycastAll(ray, 50);
                for (const platform::RaycastHit& hit : hits)
                    if (nearest == nullptr || hit.distance < nearest->distance) nearest = &hit;
                if (nearest && nearest->collider->gameObject().GetComponentInParent<house::HouseFloor>())
                    return at;
            }
    return std::nullopt;
}

// A tap on the floor while the controlled person works sends nobody anywhere: the timer over her bounces,
// the marker shows the spot as out of reach, and she works on.
TEST_F(WorkInHouseTest, ATapOnTheFloorWhileThePersonWorksBouncesHerTimer) {
    LoadChef();
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    ASSERT_TRUE(Click("Popups/WorkPopup/Body/Task0/Action"));
    ASSERT_TRUE(Click("Popups/WorkPopup/Close"));
    work::WorkTaskTimerView* view = nullptr;
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            platform::GameObject* timer = platform::UiQuery::Find("WorldToUI/ViewRoot/WorkTaskTimer_1");
            view = timer && timer->activeInHierarchy() ? timer->GetComponent<work::WorkTaskTimerView>()
                                                       : nullptr;
            return view != nullptr && !ui::PopupManager::Instance()->HasActivePopup().Value();
        },
        5.0));
    work::WorkTasksController* tasks = work::WorkTasksController::Instance();
    ASSERT_TRUE(loop.RunUntil([&] { return tasks->GetRun(1) && tasks->GetRun(1)->IsPersonWorking(); }, 10.0));
    auto* selection = life::SelectInteractivePersonController::Instance();
    people::Person* ann = people::HousePeopleContainer::Instance()->GetPerson(1);
    ASSERT_EQ(selection->ActivePerson(), ann);
    const platform::Vector3 annAt = ann->transform().position();
    const std::optional<platform::Vector2> floor = FloorPointNear(annAt);
    ASSERT_TRUE(floor.has_value());
    ASSERT_EQ(view->transformToScale->localScale().x, 1.0f);

    platform::Input::Tap(*floor);
    loop.RunFor(0.2);
    EXPECT_GT(view->transformToScale->localScale().x, 1.1f);
    auto* marker = selection->gameObject().GetComponent<life::InteractivePersonController>();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->IsMovePointWanted());
    EXPECT_FALSE(marker->IsMovePointAvailable());
    loop.RunFor(1.0);
    EXPECT_EQ(view->transformToScale->localScale().x, 1.0f);
    EXPECT_TRUE(tasks->HasPersonActiveTask(1));
    EXPECT_TRUE(tasks->GetRun(1)->IsPersonWorking());
    EXPECT_LT((ann->transform().position() - annAt).Magnitude(), 0.01f);
}

// A person waiting for the next set shows the countdown, and the reminder of new tasks is set for its end.
TEST_F(WorkInHouseTest, TheWaitForTheNextSetIsShownAndRemindedOf) {
    LoadChef();
    ASSERT_NE(BootToHud(), nullptr);
    work::WorkTasksController* tasks = work::WorkTasksController::Instance();
    work::WorkTaskProcessData* ann = tasks->GetOrCreateTasksProcessData(1);
    ASSERT_NE(ann, nullptr);
    const platform::DateTime utcNow = core::TimeProviderRegistry::Provider()->UtcNow();
    ann->tasksInfo.reset();
    ann->lastCompleteDateTime = utcNow.ToLocalTime(platform::DeviceClock::Current().LocalOffset());
    const double delay = tasks->GetWorkTasksSettings(-1)->GetHouseTasksData().secondsDelayToNewTasks;
    ASSERT_GT(delay, 0);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    EXPECT_EQ(TextAt("Popups/WorkPopup/Body/Notice").rfind("New tasks in ", 0), 0u)
        << TextAt("Popups/WorkPopup/Body/Notice");
    services::NotificationManager* notifications = services::NotificationManager::Instance();
    ASSERT_NE(notifications, nullptr);
    const services::PendingNotification* reminder = nullptr;
    for (const services::PendingNotification& pending : notifications->Pending())
        if (pending.id == static_cast<std::int32_t>(services::NotificationId::JobC_NewTasksAvailable))
            reminder = &pending;
    ASSERT_NE(reminder, nullptr);
    const double inSeconds = static_cast<double>(reminder->triggerAtUtcTicks - utcNow.Ticks()) /
                             platform::TimeSpan::kTicksPerSecond;
    EXPECT_NEAR(inSeconds, delay, 2.0);
}

// --- the career bar and quitting ---------------------------------------------------------------------------

// The header's career bar: this status, the next, and the share of the claimed tasks the step needs
// (truncated to a whole percent); the top of the ladder has no next status and an empty bar.
struct CareerCase {
    const char* name;
    int status;
    int score;
    const char* current;
    const char* next;
    float bar;
    const char* percent;
};

class WorkCareerBarTest : public WorkPopupFixture, public ::testing::WithParamInterface<CareerCase> {};

TEST_P(WorkCareerBarTest, ShowsTheStepTowardsTheNextStatus) {
    const CareerCase& c = GetParam();
    LoadChef();
    Preferences::Current().SetString("Gameplay.PersonSystem.Data.Work.PersonWorkDataController_id1",
                                     R"({"workType":2,"workLevel":0,"workStatusType":)" +
                                         std::to_string(c.status) + R"(,"statusScoreCount":)" +
                                         std::to_string(c.score) + "}");
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    EXPECT_EQ(TextAt("Popups/WorkPopup/Body/Career/Current"), c.current);
    EXPECT_EQ(TextAt("Popups/WorkPopup/Body/Career/Next"), c.next);
    EXPECT_EQ(TextAt("Popups/WorkPopup/Body/Career/Progress/Score"), c.percent);
    EXPECT_NEAR(Popup()->selectedPersonWorkStatusScoreSlider->value(), c.bar, 0.001f);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WorkCareerBarTest,
    ::testing::Values(CareerCase{"JuniorTwoOfThree", 2, 2, "Junior", "Middle", 2.0f / 3, "66%"},
                      CareerCase{"MiddleThreeOfFive", 3, 3, "Middle", "Senior", 0.6f, "60%"},
                      CareerCase{"Director", 6, 0, "Director", "", 0.0f, "0%"}),
    [](const auto& info) { return std::string(info.param.name); });

// The quit button asks first: a yes leaves the person looking for work, with the no-work notice and the
// find-work button in place of the rows; a no changes nothing.
class WorkQuitJobTest : public WorkPopupFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(WorkQuitJobTest, QuittingAsksAndOnYesLeavesThePersonWithoutWork) {
    const bool accept = GetParam();
    LoadChef();
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    ASSERT_TRUE(Click("Popups/WorkPopup/Body/QuitJob"));
    ASSERT_TRUE(
        loop.RunUntil([] { return TextAt("Popups/ConfirmPopup/Body/Title") == "Quit the job?"; }, 3.0));
    ASSERT_TRUE(Click(accept ? "Popups/ConfirmPopup/Body/Confirm" : "Popups/ConfirmPopup/Body/Refuse"));
    loop.RunFor(1.0);
    const std::string work =
        Preferences::Current().GetString("Gameplay.PersonSystem.Data.Work.PersonWorkDataController_id1", "");
    EXPECT_EQ(work, accept ? R"({"workType":1,"workLevel":0,"workStatusType":1,"statusScoreCount":0})"
                           : R"({"workType":2,"workLevel":0,"workStatusType":2,"statusScoreCount":0})");
    EXPECT_EQ(work::WorkTasksController::Instance()->HasPersonWork(1), !accept);
    EXPECT_NE(ButtonAt("Popups/WorkPopup/Body/QuitJob") != nullptr, accept);
    EXPECT_EQ(ButtonAt("Popups/WorkPopup/Body/FindWork") != nullptr, accept);
    platform::GameObject* firstRow = platform::UiQuery::Find("Popups/WorkPopup/Body/Task0");
    ASSERT_NE(firstRow, nullptr);
    EXPECT_NE(firstRow->activeSelf(), accept);
    EXPECT_EQ(TextAt("Popups/WorkPopup/Body/Notice") == "No job yet. Find one with the GO button.", accept);
}

INSTANTIATE_TEST_SUITE_P(Answers, WorkQuitJobTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Yes" : "No"); });

// --- the job center's offer --------------------------------------------------------------------------------

constexpr const char* kJobOffer = "Popups/WorkPopup/Body/JobOffer";
constexpr const char* kJobOfferTake = "Popups/WorkPopup/Body/JobOffer/Take";

bool Shown(const char* path) {
    platform::GameObject* node = platform::UiQuery::Find(path);
    return node && node->activeInHierarchy();
}

// The dollars of a row's "Pays $N".
int RowPay(const char* path) {
    platform::GameObject* node = platform::UiQuery::Find(path);
    platform::Text* label = node ? node->GetComponent<platform::Text>() : nullptr;
    const std::string text = label ? label->text() : std::string();
    const auto at = text.find('$');
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + 1));
}

// The popup offers the job center while it is not owned, and the pro task waits for it behind its lock;
// owned (also from an earlier game), the block is gone and the pro task starts like the others.
class WorkJobOfferBlockTest : public WorkPopupFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(WorkJobOfferBlockTest, TheBlockShowsWhileTheJobCenterIsNotOwned) {
    const bool owned = GetParam();
    LoadChef();
    Preferences::Current().SetInt("JobCenterOfferPurchased", owned ? 1 : 0);
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    loop.RunFor(1.0);
    EXPECT_EQ(Shown(kJobOffer), !owned);
    EXPECT_EQ(Shown("Popups/WorkPopup/Body/Task3/Locked"), !owned);
    EXPECT_EQ(ButtonAt("Popups/WorkPopup/Body/Task3/Action") != nullptr, owned);
}

INSTANTIATE_TEST_SUITE_P(JobCenter, WorkJobOfferBlockTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Owned" : "NotOwned"); });

// The block's button takes the offer through the store: a payment the store declines changes nothing;
// an approved one saves the flag, the block goes, and the open popup's pro task unlocks with every
// task's pay doubled, before the popup's own refresh. The next opening shows no block.
TEST_F(WorkInHouseTest, TheOfferBlockTakesTheJobCenterAndTheRowsFollowAtOnce) {
    LoadChef();
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    const int pay = RowPay("Popups/WorkPopup/Body/Task0/Status");
    ASSERT_GT(pay, 0);
    platform::StoreSdk::Instance().SetApproves(false);
    ASSERT_TRUE(Click(kJobOfferTake));
    loop.RunFor(0.5);
    platform::StoreSdk::Instance().Reset();
    EXPECT_EQ(Preferences::Current().GetInt("JobCenterOfferPurchased", 0), 0);
    EXPECT_TRUE(Shown(kJobOffer));
    EXPECT_TRUE(Shown("Popups/WorkPopup/Body/Task3/Locked"));

    ASSERT_TRUE(Click(kJobOfferTake));
    ASSERT_TRUE(
        loop.RunUntil([] { return Preferences::Current().GetInt("JobCenterOfferPurchased", 0) == 1; }, 1.0));
    EXPECT_FALSE(Shown(kJobOffer));
    EXPECT_FALSE(Shown("Popups/WorkPopup/Body/Task3/Locked"));
    EXPECT_NE(ButtonAt("Popups/WorkPopup/Body/Task3/Action"), nullptr);
    EXPECT_EQ(RowPay("Popups/WorkPopup/Body/Task0/Status"), 2 * pay);

    ASSERT_TRUE(Click("Popups/WorkPopup/Close"));
    loop.RunFor(1.0);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    loop.RunFor(1.0);
    EXPECT_FALSE(Shown(kJobOffer));
}

// A press on the pro task's lock also draws the eye to the offer button: it bounces and settles back at
// its own size.
TEST_F(WorkInHouseTest, TheLockedProTaskBouncesTheOfferButton) {
    LoadChef();
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    platform::Transform& offer = platform::UiQuery::Find(kJobOfferTake)->transform();
    ASSERT_TRUE(Click("Popups/WorkPopup/Body/Task3/Locked"));
    loop.RunFor(0.05);
    EXPECT_NE(offer.localScale(), (platform::Vector3{1, 1, 1}));
    // A second press while it bounces ends the first bounce where it started.
    ASSERT_TRUE(Click("Popups/WorkPopup/Body/Task3/Locked"));
    loop.RunFor(1.0);
    EXPECT_EQ(offer.localScale(), (platform::Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace hw::test
