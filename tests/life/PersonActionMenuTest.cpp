/*
 * Checks the menu that a tap on furniture opens, from the layout of its buttons to the person who
 * carries the chosen action out. In the menu tests a tap opens the menu for the active person, a
 * click on a button gives the order, and the result is read from the person's live controller, the
 * selection and the menu itself. Several tests first give an order directly through
 * DoActionAndHandleProgress, so that somebody is busy before the click. The rule for choosing the
 * person is also tested alone, on the resolver, with a busy check the test supplies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "life/interaction/PersonActionResolver.h"
#include "people/person/BaseActionCondition.h"
#include "tests/life/HouseMenuFixture.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"

namespace hw::life {
namespace {

using namespace hw::life::test_support;

struct OffsetCase {
    int index;
    int count;
    Vector2 offset;
};

class ButtonOffsetTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(ButtonOffsetTest, ButtonsFanOutDiagonallyFromTheAnchor) {
    const OffsetCase& c = GetParam();
    const Vector2 offset = PersonInteractiveActionsController::ButtonOffset(c.index, c.count);
    EXPECT_FLOAT_EQ(offset.x, c.offset.x);
    EXPECT_FLOAT_EQ(offset.y, c.offset.y);
}

// The offsets are spread around the middle button at (0, -75) in steps of (200, 150): with three
// buttons, index 0 lies at (0 - 200, -75 - 150) = (-200, -225) and index 2 at (200, 75). A single
// button takes the middle place.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonOffsetTest,
                         ::testing::Values(OffsetCase{0, 3, {-200, -225}}, OffsetCase{1, 3, {0, -75}},
                                           OffsetCase{2, 3, {200, 75}}, OffsetCase{0, 1, {0, -75}}));

using PersonActionMenuTest = HouseMenuFixture;

TEST_F(PersonActionMenuTest, ATapOnFurnitureListsItsActionsAndTheChosenOneIsCarriedOutWithItsBubble) {
    Person& ann = AddPerson(1, {0, 0, 0});
    selection_->SetPersonActive(&ann);
    Tap({0, 0, 5});
    ASSERT_TRUE(menu_.IsActive());
    std::vector<platform::Button*> buttons = MenuButtons();
    ASSERT_EQ(buttons.size(), 2u);
    // A tap on the house while the menu is open goes nowhere.
    Tap({3, 0, 0});
    EXPECT_EQ(Live(ann).CurrentAction().Value(), nullptr);

    ASSERT_TRUE(buttons[1]->Click());
    EXPECT_FALSE(menu_.IsActive());
    EXPECT_TRUE(menu_.IsInteractivePerson(&ann));
    // Person and piece count as busy from the click on, since no frame has run yet.
    EXPECT_TRUE(selection_->IsPersonBusy(&ann));
    EXPECT_TRUE(selection_->IsInteractiveObjectBusy(object_));
    EXPECT_EQ(Live(ann).CurrentAction().Value(), actions_[1]);
    Run(0.5);
    ASSERT_EQ(actions_[1]->ActionState().Value(), ActionState::Active);
    GameObject* bubble = Find("ActionProgress");
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->activeSelf());

    // The order ends with the action: the bubble goes, and the idle person lives alone 7 s later.
    Run(PersonLiveActionController::GetActionDuration(
        PersonLiveActionController::ActionPlayType::Interactive));
    EXPECT_FALSE(menu_.IsInteractivePerson(&ann));
    EXPECT_EQ(Find("ActionProgress"), nullptr);
    Run(8);
    EXPECT_TRUE(Live(ann).IsInHouseSimulation() || Live(ann).IsWaitingForNewAction());
}

TEST_F(PersonActionMenuTest, ABusyPersonsChoiceGoesToAFreeOneWhoBecomesControlled) {
    Person& ann = AddPerson(1, {0, 0, 0});
    Person& bob = AddPerson(2, {3, 0, 0});
    selection_->SetPersonActive(&ann);
    // The order is given without a click, which makes ann busy before the menu opens in her name.
    menu_.DoActionAndHandleProgress(actions_[0], &ann, true);  // ann is busy with an order
    Tap({0, 0, 5});
    ASSERT_TRUE(menu_.IsActive());
    ASSERT_TRUE(MenuButtons()[1]->Click());
    // Control moves along with the order: bob is the one free member, so he becomes the active
    // person.
    EXPECT_EQ(selection_->ActivePerson(), &bob);
    EXPECT_TRUE(menu_.IsInteractivePerson(&bob));
    EXPECT_EQ(Live(bob).CurrentAction().Value(), actions_[1]);
}

// Someone holding the piece for a scene of their own (a pair's) makes way for an order as its users do, and
// goes back to living alone once the order has started.
TEST_F(PersonActionMenuTest, SomeoneHoldingThePieceWithoutAnActionMakesWay) {
    Person& ann = AddPerson(1, {0, 0, 0});
    Person& bob = AddPerson(2, {3, 0, 0});
    // Bob is busy at another piece while his scene holds this one.
    GameObject& elsewhere = GameObject::Create("Elsewhere");
    auto& other = elsewhere.AddComponent<house::InteractiveObject>();
    auto& busy = elsewhere.AddComponent<PersonAnimationAction>();
    busy.SetupInteractiveObject(&other);
    // No time passes in this test and the action would last 60 s, so its end can come only from
    // the order given to ann.
    Live(bob).DoAction(&busy, true, 60);
    ASSERT_EQ(Live(bob).CurrentAction().Value(), &busy);
    object_->AddPersonOccupyingObjectWithoutAction(&bob);
    menu_.DoActionAndHandleProgress(actions_[0], &ann, true);
    EXPECT_NE(Live(bob).CurrentAction().Value(), &busy) << "bob made way";
    EXPECT_TRUE(Live(bob).IsInHouseSimulation() || Live(bob).IsWaitingForNewAction());
    object_->RemovePersonOccupyingObjectWithoutAction(&bob);
}

TEST_F(PersonActionMenuTest, NobodyToDoItShowsWhyAndKeepsTheMenuOpen) {
    Person& ann = AddPerson(1, {0, 0, 0});
    selection_->SetPersonActive(&ann);
    Tap({0, 0, 5});
    ASSERT_TRUE(menu_.IsActive());
    // Ann is the whole household and now has an order, so the click below finds nobody free.
    menu_.DoActionAndHandleProgress(actions_[0], &ann, true);
    ASSERT_TRUE(MenuButtons()[1]->Click());
    EXPECT_TRUE(menu_.IsActive());
    EXPECT_EQ(TooltipText(), "Character is busy");
    // The buttons stay usable after the refusal, so another action can be chosen without a new
    // tap.
    for (platform::Button* button : MenuButtons()) EXPECT_TRUE(button->interactable());
    Run(1.1);
    EXPECT_EQ(TooltipText(), "");
}

TEST_F(PersonActionMenuTest, ABreakingObjectOrAnOpeningPopupClosesTheMenu) {
    Person& ann = AddPerson(1, {0, 0, 0});
    selection_->SetPersonActive(&ann);
    Tap({0, 0, 5});
    ASSERT_TRUE(menu_.IsActive());
    // The flag alone closes the menu; no frame is run before the check.
    object_->SetBrokenFlag(true);
    EXPECT_FALSE(menu_.IsActive());
    Tap({0, 0, 5});
    EXPECT_FALSE(menu_.IsActive());  // a broken object opens nothing

    // The object is whole again, so the next closing can be put down to the popup alone.
    object_->SetBrokenFlag(false);
    auto& popups = GameObject::Create("Popups").AddComponent<ui::PopupManager>();
    popups.Construct(nullptr);
    Tap({0, 0, 5});
    ASSERT_TRUE(menu_.IsActive());
    GameObject& obj = platform::UiFactory::CreateNode("Popup").gameObject();
    obj.SetActive(false);
    auto& popup = obj.AddComponent<ui::BasePopup>();
    popups.popups.push_back(&popup);
    popups.ShowPopup(&popup);
    EXPECT_FALSE(menu_.IsActive());
    EXPECT_EQ(Live(ann).CurrentAction().Value(), nullptr);
}

// A condition nobody passes.
class Refuses : public people::BaseActionCondition {
  public:
    bool CanProcess(const Person*) const override { return false; }
    std::string UnProcessReasonMessage() const override { return "no"; }
};

TEST(PersonActionResolverTest, TheMenuPersonFirstThenTheFirstFreeOtherElseWhyNot) {
    platform::FrameLoop loop;
    GameObject& piece = GameObject::Create("Piece");
    auto& action = piece.AddComponent<PersonAnimationAction>();
    Person* ann = &GameObject::Create("Ann").AddComponent<Person>();
    Person* bob = &GameObject::Create("Bob").AddComponent<Person>();
    Person* cid = &GameObject::Create("Cid").AddComponent<Person>();
    const std::vector<Person*> house{ann, bob, cid};
    // The returned check keeps its own copy of the list, because it outlives the parameter.
    auto busy = [](std::vector<Person*> who) {
        return [who](const Person* p) { return std::find(who.begin(), who.end(), p) != who.end(); };
    };
    EXPECT_EQ(PersonActionResolver::Resolve(action, ann, house, busy({})).person, ann);
    // With ann busy the search follows the order of the house, so bob comes before cid.
    EXPECT_EQ(PersonActionResolver::Resolve(action, ann, house, busy({ann})).person, bob);
    EXPECT_EQ(PersonActionResolver::Resolve(action, ann, house, busy({ann, bob})).person, cid);
    EXPECT_EQ(PersonActionResolver::Resolve(action, ann, house, busy(house)).status,
              PersonActionResolveStatus::PersonBusy);
    // Bob is busy but not in the list passed in, so he has no bearing on the answer.
    EXPECT_EQ(PersonActionResolver::Resolve(action, ann, {ann}, busy({bob})).status,
              PersonActionResolveStatus::Success);
    action.conditions.push_back(&piece.AddComponent<Refuses>());
    // Everyone is free here, yet the condition refuses them, which gives NotAvailable and not
    // PersonBusy.
    EXPECT_EQ(PersonActionResolver::Resolve(action, ann, house, busy({})).status,
              PersonActionResolveStatus::NotAvailable);
    // There is no fixture to do it, so the scene is reset by hand to keep these objects out of the
    // next test.
    platform::SceneManager::Reset();
}

}  // namespace
}  // namespace hw::life
