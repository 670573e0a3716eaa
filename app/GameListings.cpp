/*
 * Words the running game as plain text for the `people`, `house` and `world` listings, and
 * supplies the short notes on buttons. DescribeGame picks the listing, and each one is built
 * afresh from live objects, so nothing is kept between calls. The world listing walks the
 * colliders a tap can hit, names them with TapName, describes them with WhatObjectIs and splits
 * them by whether WorldInput finds a screen point. Painting regions and pose cards are then added
 * from their own views. NoteOnButton works separately, trying one kind of button after another
 * until one matches.
 */
#include "app/GameListings.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/WorldInput.h"
#include "core/house/HouseIndexContainer.h"
#include "core/settings/AreaTypeToLocalizedName.h"
#include "core/time/Timer.h"
#include "events/GraphActivePeopleContainer.h"
#include "events/GraphsActionSystemController.h"
#include "events/graph/BaseGraph.h"
#include "events/popups/QuestionAnswerButtonView.h"
#include "farm/fields/FarmGround.h"
#include "farm/fields/barn/BarnView.h"
#include "farm/fields/barn/InventoryService.h"
#include "farm/fields/plots/PlotEntity.h"
#include "farm/fields/plots/PlotView.h"
#include "farm/orders/shell/people/FarmCharacterBrain.h"
#include "game/FarmLifetimeScope.h"
#include "house/House.h"
#include "house/HouseFloor.h"
#include "house/HousesContainer.h"
#include "house/areas/AreasController.h"
#include "house/buying/BuyAreaController.h"
#include "house/buying/BuyAreaGroundButtonView.h"
#include "house/buying/LockedAreaGroundButtonView.h"
#include "house/rooms/RoomObject.h"
#include "hud/EnergyView.h"
#include "hud/HardCurrencyView.h"
#include "hud/MoneyView.h"
#include "hud/PersonDataButtonView.h"
#include "hud/PersonDataButtonViewController.h"
#include "life/interaction/GhostObject.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "minigames/coloring/data/IColoringBookData.h"
#include "minigames/coloring/data/IRegionData.h"
#include "minigames/coloring/gameplay/ColoringBookView.h"
#include "minigames/coloring/gameplay/RegionDataView.h"
#include "minigames/cooking/C_Item.h"
#include "minigames/cooking/SimonSays.h"
#include "minigames/exercise/EventCard.h"
#include "minigames/exercise/QuickTimeButton.h"
#include "minigames/exercise/QuickTimeEvent.h"
#include "minigames/naming/NR_Buttons.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonLiveActionController.h"
#include "people/person/PersonMovementController.h"
#include "people/person/PersonWorkTaskAction.h"
#include "people/pets/Pet.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/LifetimeScope.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/LockedFeatureView.h"
#include "ui/views/SettingsToggleButtonView.h"

namespace hw::app {

using platform::GameObject;

namespace {

// --- people -------------------------------------------------------------------------------------------

bool InRunningEvent(int personId) {
    auto* graphs = events::GraphsActionSystemController::Instance();
    if (!graphs || !graphs->IsGraphActive().Value() || !graphs->ActiveGraph()) return false;
    const auto& people = graphs->ActiveGraph()->RunPeople();
    if (!people) return false;
    using Role = events::GraphActivePeopleContainer::PersonType;
    // Roles are walked by number from 0 to GeneratedPerson6, so a role with a higher number is not
    // looked at unless this bound moves with it.
    for (int role = 0; role <= static_cast<int>(Role::GeneratedPerson6); ++role)
        if (people->GetPersonId(static_cast<Role>(role)) == personId) return true;
    return false;
}

// The first match wins, so the order is the priority: a running event hides whatever action the
// person holds, and a move ordered by the player comes before work and furniture. The general
// action branch must stay behind the specific ones, because it accepts any non-null action.
std::string WhatPersonDoes(int personId, const people::Person& person) {
    if (InRunningEvent(personId)) return "in the event that is playing";
    auto* live = person.GetPersonController<people::PersonLiveActionController>();
    auto* movement = person.GetPersonController<people::PersonMovementController>();
    const bool walking = movement && movement->IsMovementActive();
    const people::BaseLiveAction* action = live ? live->CurrentAction().Value() : nullptr;
    // The player's order is recognised by identity with the controller's own move action. The null
    // test comes first because without it a person with no action could match an unset
    // selectedPersonMoveAction. It also covers `live`, since an action is only read when the
    // controller exists.
    if (action && action == live->selectedPersonMoveAction)
        return walking ? "walking to where the player sent them" : "going where the player sent them";
    // A dynamic_cast of a null action gives null, so an idle person passes through here to the
    // walking or standing answer at the end.
    if (const auto* work = dynamic_cast<const people::PersonWorkTaskAction*>(action))
        return "working at " + work->gameObject().name() + " (" +
               std::string(people::EnumName(action->ActionState().Value())) + ")";
    if (action) {
        // The furniture action: its kind, the piece and how far it has got.
        std::string text(people::EnumName(action->ActionType()));
        // Keeps the sentence readable when the action type has an empty name.
        if (text.empty()) text = "an action";
        if (const auto* piece = action->GetComponentInParent<house::RoomObject>(true))
            text += " at " + piece->name();
        return text + " (" + std::string(people::EnumName(action->ActionState().Value())) + ")";
    }
    return walking ? "walking" : "standing";
}

// Gives the place on the ground as x and z, leaving out the height: x 3.14 and z -2 read
// "3.1,-2.0". snprintf bounds the write, so a huge coordinate is cut off rather than written past
// the buffer.
std::string Position(const people::Person& person) {
    const platform::Vector3 at = person.transform().position();
    char text[64];
    std::snprintf(text, sizeof text, "%.1f,%.1f", static_cast<double>(at.x), static_cast<double>(at.z));
    return text;
}

// One row for each resident id, in the household's order. Missing pieces shorten a row instead of
// dropping it, so the id can still be used in a command.
std::string DescribePeople() {
    auto* household = people::HousePeopleContainer::Instance();
    auto* store = people::AllPeopleDataContainer::Instance();
    if (!household || !store) return "(no house is loaded)\n";
    const std::vector<int> ids = household->GetAllHousePeopleIds();
    if (ids.empty()) return "(nobody lives in the house yet)\n";
    auto* selection = life::SelectInteractivePersonController::Instance();
    const people::Person* selected = selection ? selection->ActivePerson() : nullptr;
    std::ostringstream out;
    for (int id : ids) {
        // The container is requested only for ids the store knows, and each later step passes null
        // along, so the single test below covers every way the records can be absent.
        auto records = store->HasPersonId(id) ? store->GetPersonDataContainer(id) : nullptr;
        auto data = records ? records->AllPersonData() : nullptr;
        out << id << "  ";
        if (!data || !data->personMainData || !data->personStatsData) {
            out << "(no records)\n";
            continue;
        }
        const auto& main = *data->personMainData;
        const auto& stats = *data->personStatsData;
        out << main.FullName() << "  age " << main.age << "  health " << stats.health << "  intellect "
            << stats.intellect << "  happiness " << stats.happiness;
        // A resident may have records but no Person in the house. The row then ends after the
        // statistics, with no position or activity.
        if (const people::Person* person = household->GetPerson(id)) {
            out << "  at " << Position(*person) << "  " << WhatPersonDoes(id, *person);
            if (person == selected) out << " (selected)";
        }
        out << "\n";
    }
    return out.str();
}

// --- house --------------------------------------------------------------------------------------------

std::string RoomName(core::AreaType type) {
    // Prefers the localized name. A missing entry and an empty translation both fall back to the
    // enum name.
    if (auto name = core::AreaTypeToLocalizedName::Instance().GetData(type)) {
        std::string text = name->GetLocalizedString();
        if (!text.empty()) return text;
    }
    return std::string(core::EnumName(type));
}

std::string DescribeHouse() {
    auto* houses = house::HousesContainer::Instance();
    // Each step passes null on to the next, so a missing container, house or areas controller all
    // end in the same message.
    house::House* current = houses ? houses->CurrentHouse() : nullptr;
    house::AreasController* areas = current ? current->AreasController() : nullptr;
    if (!areas) return "(no house is loaded)\n";
    house::BuyAreaController* buying = areas->BuyAreaController();
    std::ostringstream out;
    out << "house " << core::HouseIndexContainer::Instance().HouseIndex() << ": "
        << (house::BuyAreaController::IsRoomsBuildingUnlocked()
                ? "rooms are bought stage by stage, in this order"
                : "rooms cannot be bought yet (the first-time steps open room building)")
        << "\n";
    // Stays null when there is no buying controller or no current area, and then no row shows a
    // price. A non-null onSale also proves that `buying` is non-null, which is why the loop below
    // uses it unchecked.
    const house::AreaProgressData* onSale =
        buying && buying->CurrentArea() ? &*buying->CurrentArea() : nullptr;
    std::vector<std::string> names;
    std::size_t width = 0;
    // Rows are printed in a second pass because the column width is known only after every name
    // has been measured. Both passes index the same Progress() list, so it must not change between
    // them.
    for (const house::AreaProgressData& room : areas->Progress()) {
        names.push_back(RoomName(room.areaType));
        width = std::max(width, names.back().size());
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const house::AreaProgressData& room = areas->Progress()[i];
        // Stage 0 is the closed room; each purchase raises it by one up to the last stage.
        const int stages = std::max(areas->GetAreaStagesCount(room.areaType) - 1, 0);
        // Pads to the widest name plus two: with a width of 11, a 7-character name gets 6 spaces
        // and the widest gets 2, so the count never goes below zero. With four stages counted, a
        // room at level 1 reads "stage 1/3".
        out << names[i] << std::string(width + 2 - names[i].size(), ' ') << "stage " << room.unlockedLevel
            << "/" << stages << "  ";
        // Completion is tested before the sale, so a finished room never shows a price. A room on
        // sale at level 1 of 3 reads "next stage 2/3".
        if (areas->IsAreaFullUnlocked(room.areaType)) {
            out << "complete";
        } else if (onSale && onSale->areaType == room.areaType) {
            out << "next stage " << room.unlockedLevel + 1 << "/" << stages << " costs "
                << buying->CurrentCost();
            if (buying->IsPurchaseInProgress()) out << " (being bought)";
        } else {
            // Covers every unfinished room that is not on sale, including one that already has
            // some stages bought.
            out << "closed";
        }
        out << "\n";
    }
    return out.str();
}

// --- world --------------------------------------------------------------------------------------------

std::string PathOf(const GameObject& object) {
    // Climbs from the object to its root, collecting names, then joins them in reverse: a Button
    // in a Panel in a Canvas is collected in that order and gives "Canvas/Panel/Button". The
    // pointers refer to the objects' own strings, which saves copying them.
    std::vector<const std::string*> names;
    for (const platform::Transform* t = &object.transform(); t; t = t->parent())
        names.push_back(&t->gameObject().name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return path;
}

// The shortest name `tap` finds this object by; empty when another object shadows every name it has.
std::string TapName(const GameObject& object) {
    // Comparing addresses shows whether the lookup really leads back here. When two objects are
    // called "Chair", the one that Find does not return is offered by its full path instead,
    // provided the path resolves to it.
    if (GameObject::Find(object.name()) == &object) return object.name();
    std::string path = PathOf(object);
    return GameObject::Find(path) == &object ? path : std::string();
}

std::string WhatPetDoes(const people::Pet& pet) {
    // There is no default case, so a compiler that checks switches can point out a newly added
    // activity. Waiting breaks out to the shared return below.
    switch (pet.CurrentActivity()) {
        case people::Pet::Activity::Walking:
            return "walking";
        case people::Pet::Activity::Resting:
            return "resting";
        case people::Pet::Activity::Reacting:
            return "looking at you";
        case people::Pet::Activity::Waiting:
            break;
    }
    return "waiting for a free spot";
}

// --- farm ---------------------------------------------------------------------------------------------

std::string DescribePlot(const farm::PlotEntity& plot) {
    const farm::PlotData& data = plot.Data();
    std::string text =
        "plot " + std::string(core::EnumName(data.fieldType)) + " " + std::to_string(data.id) + ": ";
    const std::string crop(core::EnumName(data.growObjectType));
    // Every listed state returns its own ending, so the bare prefix after the switch is reached
    // only for a value outside these four.
    switch (plot.State()) {
        case farm::PlotStateType::Locked: {
            // Only money and trophy-road prices are told apart. Any other price type reads as
            // opening with the field expansion.
            const farm::PlotPrice& price = plot.Layout().price;
            if (price.type == farm::PlotPriceType::Money)
                return text + "locked, costs " + std::to_string(price.amount);
            if (price.type == farm::PlotPriceType::TrophyRoad)
                return text + "locked, opens with a trophy-road reward";
            return text + "locked, opens with its field expansion";
        }
        case farm::PlotStateType::Empty:
            return text + "empty, a tap opens its menu";
        case farm::PlotStateType::Growing: {
            // A growing plot without a timer counts as having no time left and reads "ripe in 0
            // s".
            auto timer = plot.PlotStateTransition().GrowTimer();
            const double left = timer ? timer->RemainingTime().TotalSeconds() : 0;
            return text + "growing " + crop + ", ripe in " + platform::FormatNumber(left, "0") + " s";
        }
        case farm::PlotStateType::Ready:
            return text + "ripe, " + std::to_string(data.remainingHarvests) + " " + crop + " to harvest";
    }
    return text;
}

std::string DescribeBarn() {
    // The inventory belongs to the farm's scope, so without a current scope or a registered
    // service only the word "barn" is returned. With 12 items and room for 50 the text starts
    // "barn 12/50", followed by a count and name for each entry.
    auto scope = game::FarmLifetimeScope::Current();
    auto barn = scope ? scope->TryResolve<farm::InventoryService>() : nullptr;
    if (!barn) return "barn";
    std::string text = "barn " + std::to_string(barn->TotalCount()) + "/" + std::to_string(barn->Capacity());
    for (const farm::InventoryItemData& item : barn->Items())
        text += ", " + std::to_string(item.count) + " " + std::string(core::EnumName(item.growObjectType));
    return text + ": a tap opens it";
}

std::string WhatFarmPersonDoes(const people::Person& person) {
    // Empty for a person without a farm brain, so people in the house get no suffix. The other
    // results begin with a comma because the caller appends them directly to the name.
    const auto* brain = person.GetComponent<farm::FarmCharacterBrain>();
    if (!brain) return {};
    auto* movement = person.GetPersonController<people::PersonMovementController>();
    const bool walking = movement && movement->IsMovementActive();
    // Stopped is tested before working, so a player's order decides the wording even if the brain
    // also reports work.
    if (brain->IsStopped())
        return walking ? ", walking where the player sent them" : ", waiting to go back to work";
    if (brain->IsWorking()) return walking ? ", walking to a growing plot" : ", working at a growing plot";
    return walking ? ", strolling about the farm" : ", idle";
}

// A collider often sits on a child of the thing it stands for, so most checks search up through
// the parents. The first match wins, which makes the order matter: an object under both a
// HouseFloor and a RoomObject is called floor. A plot view without an entity falls through to the
// later checks.
std::string WhatObjectIs(const GameObject& object) {
    if (auto* person = object.GetComponentInParent<people::Person>()) {
        auto* household = people::HousePeopleContainer::Instance();
        auto* store = people::AllPeopleDataContainer::Instance();
        // On the farm there is no household: the person is known by the id it was made for.
        const int id = household ? household->GetPersonId(*person) : person->Id();
        auto records = store && store->HasPersonId(id) ? store->GetPersonDataContainer(id) : nullptr;
        auto data = records ? records->AllPersonData() : nullptr;
        const std::string farmWork = WhatFarmPersonDoes(*person);
        if (data && data->personMainData) return "person " + data->personMainData->FullName() + farmWork;
        return "person" + farmWork;
    }
    if (auto* plot = object.GetComponentInParent<farm::PlotView>())
        if (auto entity = plot->Entity()) return DescribePlot(*entity);
    if (object.GetComponentInParent<farm::BarnView>()) return DescribeBarn();
    if (object.GetComponentInParent<farm::FarmGround>()) return "ground: sends the farm person there";
    if (auto* pet = object.GetComponentInParent<people::Pet>())
        return "pet " + std::string(core::EnumName(pet->PetType)) + ", " + WhatPetDoes(*pet);
    if (object.GetComponentInParent<life::GhostObject>()) return "ghost: a tap catches it";
    if (auto* buy = object.GetComponentInParent<house::BuyAreaGroundButtonView>())
        return "buys the next room stage for " + std::to_string(buy->Cost());
    if (object.GetComponentInParent<house::LockedAreaGroundButtonView>())
        return "locked: the room after the one on sale";
    if (object.GetComponentInParent<house::HouseFloor>()) return "floor: sends the selected person there";
    if (object.GetComponentInParent<house::RoomObject>()) return "furniture";
    // Ingredients and the kitchen table are looked up on the object itself, not through its
    // parents, so an ingredient placed under the table is not taken for it.
    if (auto* item = object.GetComponent<minigames::C_Item>()) {
        bool lit = item->_highlighter && item->_highlighter->activeSelf();
        return "ingredient " + std::string(minigames::NameOf(item->_type)) + (lit ? ", lit" : "") +
               (item->_interactable ? "" : ", not to be tapped now");
    }
    if (object.GetComponent<minigames::SimonSays>()) return "the kitchen table (tap an ingredient instead)";
    return "object";
}

// The regions of the painting on show, each at the point its colour number shows at.
void DescribeRegions(std::ostringstream& shown) {
    for (const auto* view : platform::FindObjectsOfType<minigames::coloring::ColoringBookView>()) {
        const auto* book = view->ColoringBookData();
        if (!book) continue;
        for (const auto* region : view->Regions()) {
            auto point = PaintingTapPoint(region->gameObject());
            if (!point || !region->RegionData()) continue;
            // Colour indexes count from zero while the listing counts from one, so index 0 shows
            // as colour 1. The fill is a fraction cut down to a whole percentage: 0.999 reads "99%
            // painted", so a nearly finished region is not announced as done.
            int number = book->ColorIndex(region->RegionData()->MainColor()) + 1;
            shown << region->gameObject().name() << "  at " << platform::FormatNumber(point->x, "0") << ","
                  << platform::FormatNumber(point->y, "0") << "  region of colour " << number << ", "
                  << static_cast<int>(region->FillPercent() * 100) << "% painted\n";
        }
    }
}

// What a mini-game picture shows, read off its sprite: "minigame/pose/arms_up_card" shows "arms up".
std::string PictureWord(const platform::Image* image) {
    if (!image) return {};
    // When the sprite name has no slash, rfind returns npos and adding 1 wraps to 0, so the whole
    // name is kept.
    std::string word = image->sprite().substr(image->sprite().rfind('/') + 1);
    constexpr std::string_view kCard = "_card";
    if (word.ends_with(kCard)) word.resize(word.size() - kCard.size());
    std::replace(word.begin(), word.end(), '_', ' ');
    return word;
}

// The workout's pose cards on their way to the hit window, the nearest first.
void DescribePoseCards(std::ostringstream& shown) {
    const auto games = platform::FindObjectsOfType<minigames::QuickTimeEvent>();
    if (games.empty()) return;
    // The hit range is taken from the first workout found, and every card is measured against it.
    const platform::Vector2 window = games.front()->_hitRange;
    std::vector<std::pair<float, const minigames::EventCard*>> cards;
    for (const auto* card : platform::FindObjectsOfType<minigames::EventCard>())
        if (!card->isMissed) cards.emplace_back(card->transform().localPosition().x, card);
    // Compares positions only. The default order of pairs would settle ties by pointer value.
    std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [x, card] : cards) {
        shown << "pose card " << (card->IsHidden() ? "(hidden)" : PictureWord(card->_eventImage)) << "  ";
        // Cards approach from larger x, so window.y is the edge they reach first. With that edge
        // at 50, a card at 170 reads "120 px before the hit window" and one at 30 reads as inside.
        if (x <= window.y)
            shown << "in the hit window\n";
        else
            shown << platform::FormatNumber(x - window.y, "0") << " px before the hit window\n";
    }
}

std::string DescribeWorld() {
    std::ostringstream shown, hidden;
    // One row per collider that passes the filter, so an object carrying two of them appears
    // twice. The layer is a bit number: layer 5 is tested as 32 in the mask.
    for (const platform::Collider* collider : platform::Physics::allColliders()) {
        const GameObject& object = collider->gameObject();
        // What a tap's ray can hit: live, solid, on a layer taps see.
        if (!collider->isActiveAndEnabled() || collider->IsDestroyed() || collider->isTrigger() ||
            (platform::Physics::kDefaultRaycastLayers & (1 << object.layer())) == 0)
            continue;
        std::string name = TapName(object);
        std::string what = WhatObjectIs(object);
        std::string why;
        // `why` is there because the call takes it, and the listing does not print it. An object
        // without a screen point goes to the second stream, so the tappable ones come first
        // whatever the collider order.
        if (auto point = WorldInput::ScreenPointOf(object, why)) {
            shown << (name.empty() ? "(tap the point)" : name) << "  at "
                  << platform::FormatNumber(point->x, "0") << "," << platform::FormatNumber(point->y, "0")
                  << "  " << what << "\n";
        } else {
            // Without coordinates the name is all that can be shown, so the plain object name
            // appears here even when TapName found none that leads back to the object.
            hidden << (name.empty() ? object.name() : name) << "  " << what << "\n";
        }
    }
    // These are found by their views, not by colliders. They must be added before the empty check,
    // or a screen holding only a painting or pose cards would be reported as empty.
    DescribeRegions(shown);
    DescribePoseCards(shown);
    std::string text = shown.str();
    if (text.empty()) text = "(no world object is on the screen)\n";
    if (!hidden.str().empty()) text += "off the screen:\n" + hidden.str();
    return text;
}

// --- notes on buttons ---------------------------------------------------------------------------------

bool Is(const platform::Button* button, const GameObject& object) {
    // Compares the objects by address and accepts a null button, so callers can pass widget fields
    // unchecked.
    return button && &button->gameObject() == &object;
}

// The HUD currency widgets show their plus sign while their shop button opens the shop; while it is
// closed the money and hard-currency buttons' locked overlay takes the taps, and says so. The energy
// widget's opens it either way.
template <class View>
bool IsHudShopButton(const GameObject& button, platform::Button* View::*shopButton, UiNote& note,
                     bool opensWhenLocked = false) {
    // The result says whether the button belongs to this widget, not whether a note was written.
    // True with an untouched note means the shop button has nothing to add.
    auto* view = button.GetComponentInParent<View>();
    if (!view || !(view->*shopButton)) return false;
    // The energy widget's shop button carries no locked view.
    const ui::LockedFeatureView* locked = nullptr;
    // Decided at compile time: a view type without a shopLockedView member skips the access and
    // keeps `locked` null.
    if constexpr (requires { view->shopLockedView; }) locked = view->shopLockedView;
    const bool isOverlay = locked && Is(locked->lockedButton, button);
    if (!Is(view->*shopButton, button) && !isOverlay) return false;
    // Where a locked view exists, only its overlay gets the note, and the shop button under it
    // matches silently. Where none exists, the shop button itself carries the note.
    if (!opensWhenLocked && view->openShopImage && !view->openShopImage->activeSelf() &&
        (isOverlay || !locked))
        note = {"locked: the shop opens later", false};
    return true;
}

}  // namespace

std::optional<platform::Vector2> PaintingTapPoint(const GameObject& object) {
    const auto* region = object.GetComponent<minigames::coloring::RegionDataView>();
    const auto* view = region ? region->View() : nullptr;
    if (!region || !view || !view->Rect() || !region->RegionData() || !object.activeInHierarchy())
        return std::nullopt;
    // The size is a divisor below, so an empty painting is turned away first.
    platform::Vector2 size = view->Size();
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    platform::Rect screen = view->Rect()->ScreenRect();
    platform::Vector2Int label = region->RegionData()->ColorIndexLocation();
    // Scales the label from painting pixels to the screen, with 0.5 added to aim at the pixel's
    // centre. For a painting 100 wide shown at x 200 with width 400, label x 24 gives 200 + 24.5 /
    // 100 * 400 = 298.
    return platform::Vector2{screen.x + (static_cast<float>(label.x) + 0.5f) / size.x * screen.width,
                             screen.y + (static_cast<float>(label.y) + 0.5f) / size.y * screen.height};
}

std::string DescribeGame(GameListing which) {
    switch (which) {
        case GameListing::People:
            return DescribePeople();
        case GameListing::House:
            return DescribeHouse();
        case GameListing::World:
            return DescribeWorld();
    }
    // Reached only for a value outside the enumerators.
    return {};
}

UiNote NoteOnButton(const GameObject& button) {
    UiNote note;
    // The || chain stops at the first widget that owns the button and returns its note even when
    // empty, so none of the later checks run for a HUD shop button.
    if (IsHudShopButton(button, &hud::MoneyView::goToShopSectionButton, note) ||
        IsHudShopButton(button, &hud::EnergyView::goToShopSectionButton, note, true) ||
        IsHudShopButton(button, &hud::HardCurrencyView::goToShopButton, note))
        return note;
    // A feature that is not open yet says why in the words of its tooltip.
    if (const platform::Transform* parent = button.transform().parent())
        if (auto* locked = parent->gameObject().GetComponent<ui::LockedFeatureView>();
            locked && Is(locked->lockedButton, button)) {
            // An empty tooltip gives plain "locked" rather than a colon with nothing after it.
            const std::string why = locked->TooltipText();
            return {why.empty() ? "locked" : "locked: " + why, false};
        }
    // The person button gives its feedback only until the house has a person choice to open.
    if (auto* person = button.GetComponent<hud::PersonDataButtonView>();
        person && Is(person->Button, button)) {
        const hud::PersonDataButtonViewController* controller =
            hud::PersonDataButtonViewController::Instance();
        if (!controller || !controller->selectPersonPopup)
            return {"leads nowhere yet: there is no person choice", false};
    }
    // A settings switch says where it stands.
    // The mini-games' pictures say what they show.
    if (auto* pose = button.GetComponent<minigames::QuickTimeButton>())
        return {"pose " + PictureWord(pose->_buttonUnderlay), false};
    if (auto* picture = button.GetComponent<minigames::NR_ImageButton>())
        return {"picture of " + PictureWord(picture->_image), false};
    // The state is checked for null before it is read, so a switch without one falls through to
    // the later checks.
    if (auto* toggle = button.GetComponent<ui::SettingsToggleButtonView>(); toggle && toggle->IsActive())
        return {toggle->IsActive()->Value() ? "on" : "off", false};
    if (auto* answer = button.GetComponent<events::QuestionAnswerButtonView>();
        answer && answer->CanBePicked() && answer->IsHardCurrencyAnswer())
        return {"costs " + std::to_string(answer->HardCurrencyCost()) + " hard currency", false};
    // Takes the answers the check above passes over because they cannot be picked. A video answer
    // gives its own reason, and the rest count as already answered.
    if (auto* answer = button.GetComponent<events::QuestionAnswerButtonView>();
        answer && !answer->CanBePicked()) {
        if (answer->IsRvAnswer()) return {"video: " + answer->RvUnavailableReason(), true};
        return {"already answered", true};
    }
    // An empty note means there is nothing to add, as for a pickable answer that costs no hard
    // currency.
    return {};
}

}  // namespace hw::app
