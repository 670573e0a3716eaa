/*
 * Builds the mini-game scene in code: a camera, a shared shell (top bar, timer, progress bar,
 * popups, win and lose screens) and five games under one root. BuildMiniGameScene runs the
 * builders in a fixed order, because the tabs need the selector, and the games need the manager
 * and the separators that earlier builders leave in Shell. Each game builder makes its objects,
 * fills the fields of its game component with pointers to them and returns the game switched off.
 * The root also stays off until everything is wired, and is then switched on. Cooking and exercise
 * mix world models with a canvas, while naming, painting and the book are laid out on canvases.
 * BuildOpenSceneButton is separate: it adds the entry button to the main game screen.
 */
#include "minigames/MiniGameScene.h"

#include <string>
#include <vector>

#include "minigames/coloring/ColoringBookBuilder.h"
#include "minigames/coloring/data/DataHandler.h"
#include "minigames/coloring/overlays/GameplayOverlay.h"
#include "minigames/coloring/overlays/GameplayWidgets.h"
#include "minigames/cooking/C_Item.h"
#include "minigames/cooking/SimonSays.h"
#include "minigames/exercise/EventCard.h"
#include "minigames/exercise/ExersiseAnimator.h"
#include "minigames/exercise/QuickTimeButton.h"
#include "minigames/exercise/QuickTimeEvent.h"
#include "minigames/naming/NR_Buttons.h"
#include "minigames/naming/PickTheName.h"
#include "minigames/painting/ColorByNumbers.h"
#include "minigames/painting/PaintingLevels.h"
#include "minigames/shell/GameSelector.h"
#include "minigames/shell/MiniGamesButtonView.h"
#include "minigames/shell/MinigameManager.h"
#include "minigames/shell/MinigameWidgets.h"
#include "minigames/shell/SceneBuilding.h"
#include "minigames/shell/SceneHelpers.h"
#include "minigames/shell/WorldPointer.h"
#include "people/person/PersonModel.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/screens/GameScreen.h"
#include "ui/views/CanvasGroupShowable.h"
#include "ui/views/UiBuilders.h"

namespace hw::minigames {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::AnchoredNode;
using ui::UiBuilders::Node;
using namespace SceneBuilding;

namespace {

// Anchor points as fractions of the parent, with y growing upwards: {0.5, 1} is the middle of the
// top edge, so a node hung from it needs a negative y to move down into view.
constexpr Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f};

// The games in the order of "MinigmaeIndex", with their tab labels.
enum GameIndex { kCooking, kExercise, kNaming, kPainting, kBook, kGameCount };
// Indexed by GameIndex, so the labels follow the enum's order. A game added to the enum without a
// label here leaves a null pointer as the last entry, which BuildHud would pass on as the tab's
// text.
constexpr const char* kTabEntries[kGameCount] = {"tab_cooking", "tab_exercise", "tab_naming", "tab_painting",
                                                 "tab_book"};

// A placeholder model: a box of `size` world units in the look of `look`.
platform::MeshRenderer& Model(GameObject& obj, const std::string& look, Vector3 size) {
    // The bounds take a centre and half extents, hence the 0.5: a size of 0.8 reaches 0.4 to
    // either side of the object's origin. Each call makes a material of its own, so a change to
    // one model's material leaves the others alone.
    auto& renderer = obj.AddComponent<platform::MeshRenderer>();
    auto material = std::make_shared<platform::Material>("Standard", look);
    material->SetMainTexture(look);
    renderer.SetSharedMaterial(std::move(material));
    renderer.SetLocalBounds({{}, size * 0.5f});
    return renderer;
}

// The position is local to the parent; left out, it puts the child at the parent's origin.
GameObject& Child(Transform& parent, const std::string& name, Vector3 at = {}) {
    GameObject& obj = GameObject::Create(name, &parent);
    obj.transform().SetLocalPosition(at);
    return obj;
}

// --- the shell ------------------------------------------------------------------------------------------

struct Shell {
    // Set by BuildHud. The pointers in this struct are plain links to objects in the scene, and
    // the struct itself is a local of BuildMiniGameScene, so nothing that outlives the build may
    // keep a reference to it.
    MinigameManager* manager = nullptr;
    GameSelector* selector = nullptr;  // made first: the tabs call it
    RectTransform* hud = nullptr;
    GameObject* progress = nullptr;
    // Set by BuildHud and handed to both the painting and the book, which therefore report to the
    // same label.
    coloring::ProgressBarWidget* progressPercent = nullptr;
    // Entry i is the group of dividing lines for a level of i + 2 stages, so four entries cover 2
    // to 5 stages.
    std::vector<GameObject*> separators;
};

// The tab of the game on show stands out from the others.
class GameTabLook final : public platform::Component {
  public:
    // Filled in by BuildHud after the component is added. Start tests both pointers, so a tab
    // without a selector or an image keeps its plain sprite.
    GameSelector* selector = nullptr;
    int index = 0;
    platform::Image* image = nullptr;

  protected:
    // The comparison is made once, when the component starts; this class does not repeat it if the
    // shown index changes afterwards. Tabs that do not match keep the "minigame/tab" sprite they
    // were built with.
    void Start() override {
        if (selector && image && selector->ShownIndex() == index) image->SetSprite("minigame/tab_selected");
    }
};

// Has to run after the selector is stored in the shell and before the popups and the games, which
// take the manager, the separators and the percent widget from it. The canvas orders used here are
// 5 and 6 for the games, 10 for the HUD, 15 for hints and 20 for popups.
void BuildHud(Transform& root, Shell& shell) {
    RectTransform& hud = CanvasUnder(root, "Hud", 10);
    shell.hud = &hud;
    auto& manager = hud.gameObject().AddComponent<MinigameManager>();
    shell.manager = &manager;

    RectTransform& bar = AnchoredNode("Bar", hud, kTop, {0, -16}, {1060, 124});
    AddImage(bar, "minigame/top_bar", true);
    platform::Button& exit =
        LabelledButton(bar, "Exit", kLeft, {10, 0}, {170, 100}, "minigame/button_back", "exit", 40);
    // The capture refers to the component itself and not to this function's local name for it, so
    // the listener works after BuildHud has returned, for as long as the manager exists.
    exit.onClick().AddListener([&manager] { manager.ExitGame(); });
    // The tabs are 160 wide and 170 apart, from 196 to 876. The exit button ends at 10 + 170 =
    // 180, and the last tab at 876 + 160 = 1036, inside the bar's 1060. A sixth tab would not fit
    // without narrower steps.
    for (int i = 0; i < kGameCount; ++i) {
        platform::Button& tab = LabelledButton(bar, std::string("Tab") + std::to_string(i), kLeft,
                                               {196 + 170.0f * static_cast<float>(i), 0}, {160, 100},
                                               "minigame/tab", kTabEntries[i], 36);
        // The pointer is copied out so that the listener captures it and the index by value. The
        // shell is gone and the loop variable has moved on by the time a tab is tapped.
        GameSelector* selector = shell.selector;
        tab.onClick().AddListener([selector, i] { selector->SetGameIndex(i); });
        auto& look = tab.gameObject().AddComponent<GameTabLook>();
        look.index = i;
        // An unchecked cast: it relies on the labelled button having an Image as its target
        // graphic.
        look.image = static_cast<platform::Image*>(tab.targetGraphic());
        look.selector = selector;
    }

    RectTransform& timer = AnchoredNode("Timer", hud, kTop, {-380, -170}, {220, 90});
    // The whole panel and not just the text, so that hiding it hides the clock; the painting game
    // is given this same object.
    manager._timerParent = &timer.gameObject();
    manager.timer = &AddText(Node("Time", timer, {0, 0}, {220, 90}), 64, Color::White());
    manager._regularColor = kInk;
    manager._warningLimit = 10;

    RectTransform& progress = AnchoredNode("Progress", hud, kTop, {70, -170}, {600, 44});
    AddImage(progress, "minigame/progress_track", false);
    auto& slider = progress.gameObject().AddComponent<platform::Slider>();
    // The slider is a display, so the player must not be able to drag it.
    slider.SetInteractable(false);
    auto& bar2 = progress.gameObject().AddComponent<MinigameProgressbar>();
    bar2._progressSlider = &slider;
    manager._progressbar = &bar2;
    shell.progress = &progress.gameObject();
    // For the painting, whose overlay says the percent.
    auto& percent = progress.gameObject().AddComponent<coloring::ProgressBarWidget>();
    // The track is 600 wide and centred, so it ends at 300. The label is 110 wide and centred at
    // 355, so it begins exactly there.
    percent.label = &AddText(Node("Percent", progress, {355, 0}, {110, 60}), 40, kInk);
    shell.progressPercent = &percent;
    // Separators of a level of 2, 3, 4 and 5 stages, each with its dividing lines.
    for (int k = 0; k < 4; ++k) {
        // The group for k + 2 stages holds k + 1 lines, since the ends of the bar need none. All
        // groups share the track's size and centre and lie on top of one another, so no more than
        // one should be on at a time.
        RectTransform& group = Node("Separators" + std::to_string(k + 2), progress, {0, 0}, {600, 44});
        for (int j = 1; j <= k + 1; ++j) {
            // Splits the centred 600-wide track into k + 2 equal parts. With k = 1, three stages,
            // the lines stand at -300 + 200 = -100 and -300 + 400 = 100.
            float x = -300 + 600.0f * static_cast<float>(j) / static_cast<float>(k + 2);
            AddImage(Node("Line" + std::to_string(j), group, {x, 0}, {6, 56}), "minigame/separator", false);
        }
        // The groups start hidden; showing the one that fits the level is left to the game that
        // receives the list.
        group.gameObject().SetActive(false);
        shell.separators.push_back(&group.gameObject());
    }
}

// Fills the manager's popup and screen pointers. The painting and the book read the win screen's
// pointer while they are being built, so this has to come before them.
void BuildPopups(Transform& root, MinigameManager& manager) {
    RectTransform& popups = CanvasUnder(root, "Popups", 20);
    // Made with no size and then stretched over the canvas, as the full-screen panels below are.
    // It starts off, and the manager gets the object to switch it.
    RectTransform& blocker = Node("InputBlocker", popups, {0, 0}, {0, 0});
    platform::UiFactory::Stretch(blocker);
    AddImage(blocker, "minigame/blocker", true);
    blocker.gameObject().SetActive(false);
    manager._inputBlocker = &blocker.gameObject();
    // Both popups stand at the same spot and differ in their text and in the haptic they are
    // given.
    manager._wrongPopup = &Popup(popups, "Wrong", "popup_wrong", {0, 620}, core::HapticTypes::Failure);
    manager._warningtPopup = &Popup(popups, "Warning", "popup_warning", {0, 620}, core::HapticTypes::Warning);

    // Makes a full-screen dimmer with a card, hidden until it is needed. The win and lose screens
    // share this layout, so a change here alters both.
    auto screen = [&](const std::string& name, const std::string& title, const std::string& again,
                      const std::string& sprite) -> GameObject& {
        RectTransform& node = Node(name, popups, {0, 0}, {0, 0});
        platform::UiFactory::Stretch(node);
        AddImage(node, "minigame/dimmer", true);
        RectTransform& card = Node("Card", node, {0, 0}, {860, 640});
        AddImage(card, sprite, false);
        Label(card, "Title", {0, 180}, {800, 130}, 70, title, kInk);
        platform::Button& next =
            LabelledButton(card, "Again", kCentre, {0, -20}, {560, 130}, "minigame/button_go", again);
        // Both screens call RestartLevel: "win_next" and "lose_retry" are different labels on the
        // same action, so what follows a win or a loss is decided in the manager and not by the
        // button.
        next.onClick().AddListener([&manager] { manager.RestartLevel(); });
        platform::Button& leave =
            LabelledButton(card, "Exit", kCentre, {0, -190}, {400, 110}, "minigame/button_back", "exit");
        leave.onClick().AddListener([&manager] { manager.ExitGame(); });
        node.gameObject().SetActive(false);
        return node.gameObject();
    };
    // This screen serves the painting and the book too, through the links passed to their
    // builders.
    manager._winScreen = &screen("WinScreen", "win_title", "win_next", "minigame/card_win");
    manager._loseScreen = &screen("LoseScreen", "lose_title", "lose_retry", "minigame/card_lose");
}

// A game's hint: a "?" button under the bar, and a panel over everything that holds the game's clock.
void BuildHint(GameObject& game, const std::string& prefix, const std::string& entry) {
    // The canvas is a child of the game, so the hint button disappears with the game when another
    // one is shown.
    RectTransform& canvas = CanvasUnder(game.transform(), prefix + "Hint", 15);
    auto& hint = canvas.gameObject().AddComponent<MinigameHint>();
    // Hung from the top right corner, 255 down; the top bar ends at 16 + 124 = 140.
    platform::Button& open =
        LabelledButton(canvas, "Open", {1, 1}, {-30, -255}, {100, 100}, "minigame/hint", "hint_button", 52);
    open.onClick().AddListener([&hint] { hint.ShowHint(); });
    RectTransform& panel = Node("Panel", canvas, {0, 0}, {0, 0});
    platform::UiFactory::Stretch(panel);
    AddImage(panel, "minigame/dimmer", true);
    RectTransform& card = Node("Card", panel, {0, 0}, {900, 900});
    AddImage(card, "minigame/panel", false);
    // The entry is a prefix for two text keys: "hint_cooking" gives "hint_cooking_title" and
    // "hint_cooking_text". A new game needs both.
    Label(card, "Title", {0, 340}, {820, 110}, 60, entry + "_title", kInk);
    Label(card, "Text", {0, 40}, {800, 480}, 42, entry + "_text", kInk);
    platform::Button& close =
        LabelledButton(card, "Close", kCentre, {0, -330}, {420, 120}, "minigame/button_go", "hint_close");
    close.onClick().AddListener([&hint] { hint.HideHint(); });
    panel.gameObject().SetActive(false);
    // The panel alone is handed over, not the canvas: switching the canvas off would also take
    // away the button that opens the hint and the hint component itself.
    hint._hintParent = &panel.gameObject();
}

// --- cooking --------------------------------------------------------------------------------------------

platform::Template ModelTemplate() {
    // One hidden model for every item type under a root that carries the selection animations. An
    // item shows its type by switching on one of these children.
    return platform::Template("ItemModel", [](GameObject& root, const nlohmann::json*) {
        StatesAnimator(root, {"ItemSelectPlayer", "ItemSelectSequence"});
        // The children are made in the order of kItemTypeNames, so a child's index is its item
        // type. Other children added before or between them would shift that match.
        for (int t = 0; t < kItemTypeCount; ++t) {
            std::string name(kItemTypeNames[static_cast<std::size_t>(t)]);
            GameObject& model = Child(root.transform(), name);
            Model(model, "minigame/item/" + name, {0.8f, 0.8f, 0.8f});
            model.SetActive(false);
        }
    });
}

// An ingredient: a collider to tap, one model per type, a highlight and a splash effect.
platform::Template ItemTemplate() {
    return platform::Template("C_Item", [](GameObject& root, const nlohmann::json*) {
        auto& item = root.AddComponent<C_Item>();
        root.AddComponent<platform::BoxCollider>().SetSize({0.9f, 0.9f, 0.9f});
        item._modelTemplate = ModelTemplate();
        // The result may be null, and the lines after it allow for that: the animator is then null
        // and the list of models stays empty.
        GameObject* model = item._modelTemplate.Instantiate(&root.transform());
        item._modelRoot = model ? model->GetComponent<platform::Animator>() : nullptr;
        // Keeps the order of the children, so _itemModels can be indexed by item type. The
        // highlight hangs from the item's root and not from the model, and so stays out of this
        // list.
        for (int i = 0; model && i < model->transform().childCount(); ++i)
            item._itemModels.push_back(&model->transform().GetChild(i)->gameObject());
        // In the item's own space the model reaches 0.4 along z, and the highlight, centred at 0.5
        // and 0.1 thick, begins at 0.45, so the two boxes do not cut into each other.
        GameObject& highlight = Child(root.transform(), "Highlighter", {0, 0, 0.5f});
        Model(highlight, "minigame/item_highlight", {1.05f, 1.05f, 0.1f});
        highlight.SetActive(false);
        item._highlighter = &highlight;
        item._splashVFX = platform::Template("Splash", [](GameObject& splash, const nlohmann::json*) {
            auto& particles = splash.AddComponent<platform::ParticleSystem>();
            // A single burst. The splash has a life of one second, so that used ones do not pile
            // up in the scene.
            particles.main().loop = false;
            splash.AddComponent<TimedDestroy>().lifetime = 1.0f;
        });
    });
}

GameObject& BuildCooking(Transform& root, const Shell& shell) {
    GameObject& game = Child(root, "CookingGame");
    game.AddComponent<WorldPointer>();
    // The table: a click on it outside the ingredients shows the warning.
    auto& table = game.AddComponent<platform::BoxCollider>();
    // The front of this collider is at z 1.4, behind the ingredients around z 0 as seen from the
    // camera at z -10. A tap on an ingredient therefore meets the ingredient first, and the table
    // takes the rest.
    table.SetCenter({0, -1.4f, 1.5f});
    table.SetSize({5.6f, 4.6f, 0.2f});
    auto& cooking = game.AddComponent<SimonSays>();
    cooking._levels = CookingLevels::Instance().Levels();
    Model(Child(game.transform(), "Counter", {0, -1.5f, 2}), "minigame/counter", {5.4f, 3.6f, 0.1f});
    GameObject& pot = Child(game.transform(), "Pot", {0, 1.35f, 0.5f});
    Model(pot, "minigame/pot", {1.9f, 1.3f, 1});
    cooking._potTransform = &pot.transform();
    cooking._saucepanAnim = &StatesAnimator(pot, {"PanAccept", "PanReject"});
    GameObject& points = Child(game.transform(), "ItemPoints", {0, -1.75f, 0});
    // The table's depth shows as height: the back row stands above the front one.
    points.transform().SetLocalRotation(platform::Quaternion::Euler(-90, 0, 0));
    // The points are created together at the group's origin; this builder does not spread them
    // out. Their number is the most ingredients a level can place.
    for (int i = 0; i < CookingLevels::kMaxItems; ++i)
        cooking._itemPoints.push_back(&Child(points.transform(), "Point" + std::to_string(i)));
    // Wider than the item's 0.9 collider and 1.05 highlight, so neighbours one spacing apart leave
    // 0.25 between their colliders and 0.1 between their highlights.
    cooking._itemSpacing = 1.15f;
    cooking._itemTemplate = ItemTemplate();
    cooking._flyTime = 0.6f;
    cooking._arcHeight = 1.2f;
    GameObject& vfx = Child(game.transform(), "WinVFX", {0, 1.5f, 0});
    vfx.AddComponent<platform::ParticleSystem>();
    // Kept off so that the particles wait for the win; switching the object on is what starts
    // them.
    vfx.SetActive(false);
    cooking._winVFX = &vfx;
    // The groups belong to the HUD and not to this game. The list is empty if BuildHud has not
    // run.
    cooking._separators = shell.separators;

    RectTransform& ui = CanvasUnder(game.transform(), "CookingUI", 5);
    // Under the table, clear of the ingredients flying up over the pot.
    RectTransform& title = Node("StageTitle", ui, {0, -760}, {460, 110});
    AddImage(title, "minigame/banner", false);
    cooking._stageTitle = &title;
    cooking._stageText = &AddText(Node("Text", title, {0, 0}, {440, 100}), 54, kInk);
    BuildHint(game, "Cooking", "hint_cooking");
    // Each game is returned switched off, as the others are, so that turning the root on does not
    // start five games at once.
    game.SetActive(false);
    return game;
}

// --- exercise -------------------------------------------------------------------------------------------

platform::Template CardTemplate() {
    return platform::Template("EventCard", [](GameObject& root, const nlohmann::json*) {
        auto& rect = root.AddComponent<RectTransform>();
        // Places are counted from the left edge of the track, which itself starts at the left edge
        // of the UI, as the hit marker's place does.
        rect.SetAnchors(kLeft, kLeft);
        rect.SetSizeDelta({170, 170});
        root.AddComponent<platform::CanvasGroup>();
        auto& card = root.AddComponent<EventCard>();
        card._underlay = &AddImage(rect, "minigame/card", false);
        card._eventImage = &AddImage(Node("Pose", rect, {0, 0}, {130, 130}), "", false);
        RectTransform& locked = Node("Locked", rect, {0, 0}, {130, 130});
        AddImage(locked, "minigame/card_locked", false);
        card._lockedVisual = &locked.gameObject();
        card._unlockVFX = &Node("Unlock", rect, {0, 0}, {0, 0}).gameObject();
        auto& hide = root.AddComponent<HideAfterState>();
        // Idle first: the state a new animator starts in.
        platform::Animator& animator = root.AddComponent<platform::Animator>();
        animator.AddState({"Idle", 1, true, {}});
        // A short state that does not loop, so it comes to an end after a quarter of a second.
        animator.AddState({"UI_Finish_EventCard", 0.25f, false, {}});
        hide.animator = &animator;
        // Must be spelled exactly as the state added above, or the card is not hidden when its
        // finish animation is over.
        hide.state = "UI_Finish_EventCard";
    });
}

GameObject& BuildExercise(Transform& root) {
    GameObject& game = Child(root, "ExerciseGame");
    auto& exercise = game.AddComponent<QuickTimeEvent>();
    exercise._levels = ExerciseLevels::Instance().Levels();
    GameObject& avatar = Child(game.transform(), "Avatar", {0, -2.2f, 0});
    auto& animator = avatar.AddComponent<ExersiseAnimator>();
    // Null when the registry cannot supply the template. The game is still built then, but its
    // avatar has no person model.
    if (GameObject* model = platform::TemplateRegistry::Global().Instantiate("PersonModel_Adult_Female_0",
                                                                             &avatar.transform()))
        animator.personModel = model->GetComponent<people::PersonModel>();
    animator._initPose = {"Warm up", 1.0f, false};
    animator._winPose = {"Cheer", 1.5f, false};
    animator._losePose = {"Slump", 1.5f, false};
    animator._idlePoses = {{"Breathe", 2.0f, false}, {"Stretch", 2.0f, false}, {"Bounce", 2.0f, false}};
    exercise._exersiseAnimator = &animator;
    GameObject& hit = Child(game.transform(), "HitEffect", {0, 1, 0});
    exercise._hitEffect = &hit.AddComponent<platform::ParticleSystem>();
    // The effect's object stays active, unlike the win effect's, so without this the burst would
    // play as soon as the game appears.
    exercise._hitEffect->main().playOnAwake = false;
    GameObject& vfx = Child(game.transform(), "WinVFX", {0, 1.5f, 0});
    vfx.AddComponent<platform::ParticleSystem>();
    vfx.SetActive(false);
    exercise._winVFX = &vfx;

    RectTransform& ui = CanvasUnder(game.transform(), "ExerciseUI", 5);
    RectTransform& lane = AnchoredNode("Lane", ui, kLeft, {0, 430}, {1080, 220});
    AddImage(lane, "minigame/lane", false);
    // Has the same place and size as the lane but no picture of its own: cards are put under it,
    // apart from the lane's background.
    RectTransform& track = AnchoredNode("Track", ui, kLeft, {0, 430}, {1080, 220});
    exercise._eventParent = &track;
    RectTransform& marker = AnchoredNode("HitMarker", ui, kLeft, {160, 430}, {200, 200});
    // The node was hung by its left edge. With the pivot in the middle, the x set next is the
    // marker's centre.
    marker.SetPivot(kCentre);
    marker.SetAnchoredPosition({250, 430});
    AddImage(marker, "minigame/hit_marker", false);
    exercise._eventTarget = &marker;
    // The marker's 250 is the middle of this range, 80 to either side. Move the two together, or
    // the cards will count as hit away from the place the player sees.
    exercise._hitRange = {170, 330};
    exercise._unhideDistance = 700;
    exercise._eventTemplate = CardTemplate();
    RectTransform& misses = AnchoredNode("Misses", ui, {0, 1}, {40, -260}, {300, 130});
    AddImage(misses, "minigame/counter_back", false);
    Label(misses, "Title", {0, 30}, {280, 50}, 32, "exercise_misses", kInk);
    exercise._missCounter = &AddText(Node("Count", misses, {0, -25}, {280, 70}), 56, kInk);
    exercise._missesObject = &misses;
    RectTransform& buttons = AnchoredNode("Buttons", ui, kBottom, {0, 140}, {1040, 250});
    for (int i = 0; i < 4; ++i) {
        // Centres at -390, -130, 130 and 390. With a width of 230 that leaves gaps of 30, and the
        // outer edges at 505 fit the row's half width of 520.
        RectTransform& node =
            Node("Pose" + std::to_string(i), buttons, {-390 + 260.0f * static_cast<float>(i), 0}, {230, 230});
        platform::Button& button = AddButton(node, "minigame/pose_button");
        auto* underlay = &AddImage(Node("Pose", node, {0, 0}, {180, 180}), "", false);
        (void)button;
        node.gameObject().AddComponent<ButtonEvents>();
        StatesAnimator(node.gameObject(), {"UI_Bounce_Button"});
        auto& pose = node.gameObject().AddComponent<QuickTimeButton>();
        pose._buttonUnderlay = underlay;
        // Added from left to right, so an index into this list is also the button's place in the
        // row.
        exercise._buttons.push_back(&pose);
    }
    BuildHint(game, "Exercise", "hint_exercise");
    game.SetActive(false);
    return game;
}

// --- naming ---------------------------------------------------------------------------------------------

platform::Template PictureTemplate() {
    // A picture with room for up to three names. Each slot shows a scribble until its title is
    // uncovered.
    return platform::Template("NR_ImageButton", [](GameObject& root, const nlohmann::json*) {
        auto& rect = root.AddComponent<RectTransform>();
        rect.SetSizeDelta({300, 380});
        AddButton(rect, "minigame/picture_card");
        root.AddComponent<ButtonEvents>();
        StatesAnimator(root, {"ImageBlink", "Idle", "ImageWrong", "ImagePop"});
        auto& button = root.AddComponent<NR_ImageButton>();
        button._image = &AddImage(Node("Picture", rect, {0, 60}, {240, 240}), "", false);
        RectTransform& slots = Node("Slots", rect, {0, -130}, {280, 100});
        // The slots stand at y 24, -20 and -64, that is 44 apart for a height of 40. The three
        // lists gain one entry per slot, so the same index means the same slot in each of them.
        for (int s = 0; s < 3; ++s) {
            RectTransform& slot = Node("Slot" + std::to_string(s), slots,
                                       {0, 24.0f - 44.0f * static_cast<float>(s)}, {260, 40});
            AddImage(Node("Scribble", slot, {0, 0}, {220, 24}), "minigame/scribble", false);
            RectTransform& mask = Node("Mask", slot, {0, 0}, {260, 40});
            button._targetTitles.push_back(&AddText(Node("Title", mask, {0, 0}, {260, 40}), 30, kInk));
            // The title is a child of the mask, so switching the mask on is what makes the name
            // appear.
            mask.gameObject().SetActive(false);
            button._targetPoints.push_back(&slot.gameObject());
            button._targetMasks.push_back(&mask.gameObject());
        }
        // The same size as the card, so that it covers all of it when shown.
        RectTransform& locked = Node("Locked", rect, {0, 0}, {300, 380});
        AddImage(locked, "minigame/locked", false);
        button._lockedText = &AddText(Node("Text", locked, {0, 0}, {280, 200}), 30, Color::White());
        locked.gameObject().SetActive(false);
        button._lockedVisual = &locked.gameObject();
        RectTransform& done = Node("Done", rect, {110, 150}, {70, 70});
        AddImage(done, "minigame/done", false);
        done.gameObject().SetActive(false);
        button._doneVisual = &done.gameObject();
    });
}

platform::Template NameTemplate() {
    return platform::Template("NR_TextButton", [](GameObject& root, const nlohmann::json*) {
        auto& rect = root.AddComponent<RectTransform>();
        rect.SetSizeDelta({440, 110});
        platform::Button& pressable = AddButton(rect, "minigame/name_card");
        root.AddComponent<ButtonEvents>();
        StatesAnimator(root, {"TextWrong"});
        auto& button = root.AddComponent<NR_TextButton>();
        button._background = static_cast<platform::Image*>(pressable.targetGraphic());
        button._text = &AddText(Node("Name", rect, {0, 0}, {420, 100}), 44, kInk);
        RectTransform& cover = Node("Cover", rect, {0, 0}, {440, 110});
        button._cover = &AddImage(cover, "minigame/cover", false);
        // Fully transparent but still active: the cover is brought in through its colour, whereas
        // the locked panel below is switched on and off.
        button._cover->SetColor({0, 0, 0, 0});
        RectTransform& locked = Node("Locked", rect, {0, 0}, {440, 110});
        AddImage(locked, "minigame/locked", false);
        button._lockedText = &AddText(Node("Text", locked, {0, 0}, {420, 100}), 30, Color::White());
        locked.gameObject().SetActive(false);
        button._lockedVisual = &locked.gameObject();
    });
}

// A strip that scrolls, with its content and a group of anchor points laid out by CustomLayout.
struct Strip {
    // The part that the scroll view moves; the anchor and the group of points hang below it and
    // move along.
    RectTransform* content = nullptr;
    RectTransform* anchorParent = nullptr;
    GameObject* group = nullptr;
};

Strip BuildStrip(Transform& parent, const std::string& name, Vector2 position, Vector2 size, bool horizontal,
                 float spacing, int anchors) {
    Strip strip;
    RectTransform& view = Node(name, parent, position, size);
    // Clips what lies outside the strip, as the row of points can be far longer than the view.
    view.gameObject().AddComponent<platform::RectMask2D>();
    AddImage(view, "minigame/strip", true);
    auto& scroll = view.gameObject().AddComponent<platform::ScrollRect>();
    // Exactly one direction is open, so a drag across the strip does not pull the content off its
    // line.
    scroll.SetHorizontal(horizontal);
    scroll.SetVertical(!horizontal);
    RectTransform& content = platform::UiFactory::CreateNode("Content", &view);
    platform::UiFactory::Stretch(content);
    scroll.SetContent(&content);
    strip.content = &content;
    // Pictures start at the strip's left edge, names at its top.
    RectTransform& anchor = horizontal ? AnchoredNode("Anchor", content, kLeft, {0, 0}, {0, 0})
                                       : AnchoredNode("Anchor", content, {0.5f, 1}, {0, -70}, {0, 0});
    strip.anchorParent = &anchor;
    // A node of no size at the anchor: the layout works from this point, not from the strip's
    // centre.
    RectTransform& group = Node("Group", anchor, {0, 0}, {0, 0});
    auto& layout = group.gameObject().AddComponent<CustomLayout>();
    layout.layoutDirection = horizontal ? LayoutDirection::Horizontal : LayoutDirection::Vertical;
    layout.spacing = spacing;
    // The number of points is fixed here. A strip that has to hold more cards needs a larger count
    // from its caller.
    for (int i = 0; i < anchors; ++i) {
        GameObject& point = platform::UiFactory::CreateNode("Point" + std::to_string(i), &group).gameObject();
        point.SetActive(false);  // the layout places inactive children
    }
    strip.group = &group.gameObject();
    return strip;
}

GameObject& BuildNaming(Transform& root) {
    GameObject& game = Child(root, "NamingGame");
    RectTransform& ui = CanvasUnder(game.transform(), "NamingUI", 5);  // the first child
    auto& naming = game.AddComponent<PickTheName>();
    naming._levels = NamingLevels::Instance().Levels();
    naming._gameData = NamingLevels::Instance().GameData();
    // Picture cards are 300 wide and set 328 apart, leaving 28 between them. Twenty points at that
    // spacing run well past the 1080 of the view, hence the scrolling.
    Strip pictures = BuildStrip(ui, "Pictures", {0, 330}, {1080, 460}, true, 328, 20);
    naming._imageGroup = pictures.group;
    // The cast holds because BuildStrip makes the group as a UI node, whose transform is a
    // RectTransform.
    naming._imageGroupSize = &static_cast<RectTransform&>(pictures.group->transform());
    naming._imageSliderParent = pictures.content;
    naming._imageAnchorParent = pictures.anchorParent;
    // Name cards are 110 high and 130 apart, leaving 20 between them.
    Strip names = BuildStrip(ui, "Names", {0, -420}, {560, 620}, false, 130, 12);
    naming._nameGroup = names.group;
    naming._nameGroupSize = &static_cast<RectTransform&>(names.group->transform());
    naming._nameSliderParent = names.content;
    // Far above the centre of the canvas, a parent for pictures that should be out of sight
    // without being switched off.
    naming._offscreenImages = &AnchoredNode("Offscreen", ui, kCentre, {0, 2400}, {0, 0}).gameObject();
    naming._namesReparent = &AnchoredNode("NamesAside", ui, kCentre, {0, 0}, {0, 0}).gameObject();
    naming._imageButton = PictureTemplate();
    naming._nameButton = NameTemplate();
    RectTransform& counters = AnchoredNode("Counters", ui, kCentre, {0, -40}, {1000, 90});
    RectTransform& left = Node("Pictures", counters, {-260, 0}, {440, 80});
    AddImage(left, "minigame/counter_back", false);
    Label(left, "Title", {-60, 0}, {300, 70}, 34, "naming_pictures_left", kInk);
    naming._imageCounter = &AddText(Node("Count", left, {160, 0}, {90, 70}), 48, kInk);
    RectTransform& right = Node("Names", counters, {260, 0}, {440, 80});
    AddImage(right, "minigame/counter_back", false);
    Label(right, "Title", {-60, 0}, {300, 70}, 34, "naming_names_left", kInk);
    naming._nameCounter = &AddText(Node("Count", right, {160, 0}, {90, 70}), 48, kInk);
    // Both hints use the same place on the screen, so they should be shown one at a time.
    auto hint = [&](const std::string& name, const std::string& entry) {
        RectTransform& node = Node(name, ui, {0, -780}, {900, 90});
        AddImage(node, "minigame/popup", false);
        Label(node, "Text", {0, 0}, {880, 80}, 40, entry, kInk);
        auto& group = node.gameObject().AddComponent<platform::CanvasGroup>();
        group.SetAlpha(0);
        // The hint's object stays active while it is invisible, so it must not catch taps meant
        // for what lies beneath it.
        group.SetBlocksRaycasts(false);
        return &group;
    };
    naming._idleHint = hint("PickPictureHint", "naming_hint_picture");
    naming._idleHint2 = hint("PickNameHint", "naming_hint_name");
    naming._secondsTillHint = 8;
    BuildHint(game, "Naming", "hint_naming");
    game.SetActive(false);
    return game;
}

// --- painting and the book ------------------------------------------------------------------------------

GameObject& BuildPainting(Transform& root, const Shell& shell) {
    GameObject& game = Child(root, "PaintingGame");
    auto& painting = game.AddComponent<ColorByNumbers>();
    const coloring::DataHandler* data = coloring::DataHandler::Instance();
    // The levels are made from the default colouring books. Without a data handler the game is
    // still built, with its list of levels left as it was.
    if (data) painting._levels = PaintingLevels::Instance().Levels(data->DefaultColoringBooks());
    GameObject& vfx = Child(game.transform(), "WinVFX");
    vfx.AddComponent<platform::ParticleSystem>();
    vfx.SetActive(false);
    // Its win is the manager's screen, and hides the manager's timer panel, which keeps the countdown
    // from losing a won painting.
    coloring::ColoringBookBuilder::SceneLinks links{shell.manager->_winScreen, shell.manager->_timerParent,
                                                    &vfx, shell.progressPercent};
    auto gameplay =
        coloring::ColoringBookBuilder::BuildGameplay(game.transform(), "PaintingUI", true, 5, links);
    // The controller comes from the shared colouring gameplay; this game drives it but has its own
    // instance, separate from the book's.
    painting._gameplayController = gameplay.controller;
    painting._paintingMethod = coloring::ColoringBookView::RegionColoringStyle::CircleFillAnimation;
    BuildHint(game, "Painting", "hint_painting");
    game.SetActive(false);
    return game;
}

GameObject& BuildBook(Transform& root, const Shell& shell) {
    GameObject& game = Child(root, "ColoringBook");
    GameObject& vfx = Child(game.transform(), "WinVFX");
    vfx.AddComponent<platform::ParticleSystem>();
    vfx.SetActive(false);
    // No countdown here: the book's own win card is the manager's win screen, without a timer to stop.
    coloring::ColoringBookBuilder::SceneLinks links{shell.manager->_winScreen, nullptr, &vfx,
                                                    shell.progressPercent};
    // Canvas order 6, one above the book's menu, so that an opened painting lies over the list it
    // was chosen from.
    auto gameplay =
        coloring::ColoringBookBuilder::BuildGameplay(game.transform(), "BookGameplay", false, 6, links);
    gameplay.overlay->_levelKey.clear();  // a painting of the book is no level of the painting game
    // Comes after the gameplay because the menu needs its controller.
    coloring::ColoringBookBuilder::BuildBookMenu(game.transform(), *gameplay.controller, 5);
    game.SetActive(false);
    return game;
}

}  // namespace

void BuildMiniGameScene(platform::Scene&) {
    // Comes first, since BuildPainting asks for the data handler's instance and gets no levels
    // without it.
    coloring::ColoringBookBuilder::EnsureServices();

    GameObject& eye = GameObject::Create("MiniGameCamera");
    auto& camera = eye.AddComponent<platform::Camera>();
    camera.SetTaggedMain(true);
    camera.SetOrthographic(true);
    // Half the height of the view: the camera sees world y from -5 to 5, and the games' world
    // objects are placed within that.
    camera.SetOrthographicSize(5);
    camera.SetBackgroundColor({0.93f, 0.89f, 0.80f, 1});
    // Ten units back along z, so that models placed around z 0 to 2 are in front of the camera.
    eye.transform().SetPosition({0, 0, -10});

    GameObject& root = GameObject::Create("MiniGames");
    // Off while the tree is built: components are added first and given their pointers afterwards,
    // so they must not start in between.
    root.SetActive(false);
    Shell shell;
    // Made before the HUD, because each tab copies this pointer as it is built; set later, the
    // tabs would hold null.
    shell.selector = &root.AddComponent<GameSelector>();
    BuildHud(root.transform(), shell);
    BuildPopups(root.transform(), *shell.manager);
    // The order has to follow GameIndex, since a tab passes its index to the selector. The braces
    // also fix the order of building, from left to right.
    shell.selector->_minigames = {&BuildCooking(root.transform(), shell), &BuildExercise(root.transform()),
                                  &BuildNaming(root.transform()), &BuildPainting(root.transform(), shell),
                                  &BuildBook(root.transform(), shell)};
    // Everything is linked by now, so the components may start. The games themselves are still off
    // at this point.
    root.SetActive(true);
}

void BuildOpenSceneButton(ui::GameScreen& gameScreen) {
    RectTransform& node =
        AnchoredNode("MiniGamesButton", gameScreen.transform(), kLeft, {40, 60}, {200, 200});
    // The view is given a showable that works on the node's canvas group, so the button and its
    // label are shown and hidden as one.
    auto& view = node.gameObject().AddComponent<MiniGamesButtonView>();
    auto& group = node.gameObject().AddComponent<platform::CanvasGroup>();
    auto& showable = node.gameObject().AddComponent<ui::CanvasGroupShowable>();
    showable.canvasGroup = &group;
    view.showable = &showable;
    view.button = &AddButton(node, "hud/minigames_button");
    Label(node, "Label", {0, -60}, {200, 60}, 36, "hud_minigames");
    node.gameObject().AddComponent<OpenSceneButton>();
    // Added last, when the showable and the button are set, so the screen does not receive a
    // half-filled view.
    gameScreen.views.push_back(&view);
}

}  // namespace hw::minigames
