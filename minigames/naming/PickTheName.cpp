/*
 * Awake builds the round, Start starts the clock, and play then runs through SelectName and
 * SelectImage. A number given to a picture and to its names is the whole match rule: SelectImage
 * compares the two numbers and hands a hit to ConnectAnswer. The flight started there does its
 * bookkeeping in callbacks: takeoff drops the name from the list and lays the names out again, and
 * landing reveals the title and, on a full picture, goes through RemoveComplete to the score, the
 * locks and Win. Awake has to come before Start, which reads the level chosen there.
 */
#include "minigames/naming/PickTheName.h"

#include <algorithm>
#include <cmath>

#include "minigames/naming/NR_Buttons.h"
#include "minigames/shell/MinigameFeedback.h"
#include "minigames/shell/MinigameManager.h"
#include "minigames/shell/MinigameWidgets.h"
#include "minigames/shell/RandomOrder.h"
#include "minigames/shell/SceneHelpers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Random.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hw::minigames {

using core::HapticTypes;
using core::MinigameSounds;
using platform::Vector2;

namespace {

// Takes direct children only, in child order; a null parent gives an empty list, so an unset group
// just means no anchor points.
std::vector<platform::GameObject*> ChildrenOf(platform::GameObject* parent) {
    std::vector<platform::GameObject*> out;
    if (!parent) return out;
    platform::Transform& t = parent->transform();
    for (int i = 0; i < t.childCount(); ++i) out.push_back(&t.GetChild(i)->gameObject());
    return out;
}

// A null group or one without the layout component counts as spacing 0, which drops the spacing
// term from the size formulas below.
float SpacingOf(platform::GameObject* group) {
    CustomLayout* layout = group ? group->GetComponent<CustomLayout>() : nullptr;
    return layout ? layout->spacing : 0;
}

// With a null parent the child stays where it is, so an unset scene reference turns the
// reparenting steps into no-ops.
void MoveUnder(platform::Transform& child, platform::GameObject* parent) {
    if (parent) child.SetParent(&parent->transform(), true);
}

std::string NameText(const std::string& entry) {
    return platform::LocalizedString("MinigamesTable", entry).GetLocalizedString();
}

}  // namespace

void PickTheName::Awake() {
    // The anchor points must be read before any button is made: the buttons are created under
    // these same groups and would otherwise be listed as points.
    _imagePoints = ChildrenOf(_imageGroup);
    _namePoints = ChildrenOf(_nameGroup);
    if (_levels.empty()) {
        platform::Log::Error("[PickTheName] No level to play.");
        return;
    }
    // Win stores the level number plus one, even after the last level. With 10 levels the stored
    // 10 is clamped to 9, so the last level is played again. The clamp needs at least one level,
    // hence the return above.
    int stored = platform::Preferences::Current().GetInt(kLevelKey, 0);
    NR_G01_level_ = std::clamp(stored, 0, static_cast<int>(_levels.size()) - 1);
    _thisLevelInfo = _levels[static_cast<std::size_t>(NR_G01_level_)];
    const PickTheNameLevelData& level = _thisLevelInfo;
    _goalScore = level._movesToComplete;
    // The first tier alone decides the pool: a picture with two names there is a multi-name
    // picture even when this level draws its names from another tier.
    for (const auto& picture : _gameData)
        (picture->_namesTier1.size() > 1 ? _twoNameList : _thisLevelData).push_back(picture);
    ShuffleByKeys(_thisLevelData);
    // This is an upper bound, since multi-name pictures come from their own list. The first
    // entries become pictures to complete, the next ones decoy names, the last ones decoy
    // pictures, so no picture is used in two roles.
    std::size_t drawn =
        static_cast<std::size_t>(level._movesToComplete + level._extraNames + level._extraPictures);
    if (_thisLevelData.size() > drawn) _thisLevelData.resize(drawn);
    const float w = static_cast<float>(platform::Screen::width()),
                h = static_cast<float>(platform::Screen::height());
    // Each picture takes 50 off the width: on a 1080 wide screen, 3 to complete and 1 decoy give
    // 1080 - 4 * 50 = 880.
    if (_imageGroupSize)
        _imageGroupSize->SetSizeDelta({w - static_cast<float>(_goalScore + level._extraPictures) * 50, 100});
    if (_nameGroupSize)
        _nameGroupSize->SetSizeDelta(
            {100, h * 0.5f - static_cast<float>(_goalScore + level._extraNames) * 50});

    // With 5 pictures to complete and 2 of them multi-name, regular is 3: those get the numbers 0
    // to 2, and the multi-name ones get 100 and 101.
    const int regular = level._movesToComplete - level._twoTitlePictures;
    for (int p = 0; p < regular && p < static_cast<int>(_thisLevelData.size()); ++p) {
        const PickTheNameSO& picture = *_thisLevelData[static_cast<std::size_t>(p)];
        std::vector<std::string> names = TakeNames(picture);
        MakePicture(picture, names, p);
        for (const std::string& name : names) MakeName(name, p);
    }
    // Drawn without putting back, so the same picture can't come up twice; the loop ends early if
    // the pool runs dry. Numbers from 100 keep these apart from the regular pictures and decoys as
    // long as those stay below 100.
    for (int k = 0; k < level._twoTitlePictures && !_twoNameList.empty(); ++k) {
        int at = platform::Random::Range(0, static_cast<int>(_twoNameList.size()));
        std::shared_ptr<const PickTheNameSO> picture = _twoNameList[static_cast<std::size_t>(at)];
        _twoNameList.erase(_twoNameList.begin() + at);
        std::vector<std::string> names = TakeNames(*picture);
        MakePicture(*picture, names, 100 + k);
        for (const std::string& name : names) MakeName(name, 100 + k);
    }
    // Each pass locks the first name that is still open. The list is in creation order here, but
    // the pictures behind it were shuffled, so the locks still fall on different pictures from
    // game to game. If no open button is left, the pass does nothing.
    for (int i = 0; i < level._lockedNames; ++i) {
        auto it =
            std::find_if(_nameList.begin(), _nameList.end(), [](NR_TextButton* b) { return !b->IsLocked(); });
        if (it != _nameList.end()) (*it)->SetLock(DrawUnlock());
    }
    for (int i = 0; i < level._lockedPictures; ++i) {
        auto it = std::find_if(_imageList.begin(), _imageList.end(),
                               [](NR_ImageButton* b) { return !b->IsLocked(); });
        if (it != _imageList.end()) (*it)->SetLock(DrawUnlock());
    }
    _imageListInitCount = _goalScore;
    // Decoys come after the locks, so they are never locked.
    for (int e = 0; e < level._extraNames; ++e) {
        // Decoy names and decoy pictures take separate stretches of the list, so their numbers
        // never meet. With 3 regular pictures, 2 extra names and 1 extra picture, the names get 3
        // and 4 and the picture gets 5.
        std::size_t at = static_cast<std::size_t>(regular + e);
        if (at >= _thisLevelData.size()) break;
        std::vector<std::string> names = TakeNames(*_thisLevelData[at]);
        // One name is enough for a decoy, even when the drawn tier lists more.
        if (!names.empty()) MakeName(names.front(), regular + e);
    }
    for (int e = 0; e < level._extraPictures; ++e) {
        std::size_t at = static_cast<std::size_t>(regular + level._extraNames + e);
        if (at >= _thisLevelData.size()) break;
        MakePicture(*_thisLevelData[at], TakeNames(*_thisLevelData[at]), static_cast<int>(at));
    }
    // Both lists were filled in matching order with the decoys last, which would give the answers
    // away. The shuffle must come before the layout, because anchor points are handed out by list
    // position.
    ShuffleByKeys(_imageList);
    ShuffleByKeys(_nameList);
    AllignImages();
    AllignNames();
}

void PickTheName::Start() {
    _minigameManager = MinigameManager::Instance();
    if (_minigameManager && !_levels.empty()) {
        _minigameManager->timeRemaining = _thisLevelInfo._levelTime;
        _minigameManager->UpdateTimerText();
        _minigameManager->StartTimer();
    }
    // The counters' panel goes over the game's first object, in front of the lists.
    platform::Transform* panel = _nameCounter ? _nameCounter->transform().parent() : nullptr;
    panel = panel ? panel->parent() : nullptr;
    // The check keeps the panel from being made a child of itself when it already is the first
    // object.
    if (panel && transform().childCount() > 0 &&
        &transform().GetChild(0)->gameObject() != &panel->gameObject())
        panel->SetParent(transform().GetChild(0), true);
    UpdateCounters();
}

void PickTheName::OnDestroy() {
    platform::TweenManager::KillAll(this);
}

// Draws one tier for the whole picture and returns all its names. The upper end of the integer
// range is exclusive, hence the + 1: tiers {0, 1} draw from Range(0, 2) and give 0 or 1. The
// caller must use one result for both the picture and its name buttons, since a second call may
// draw another tier.
std::vector<std::string> PickTheName::TakeNames(const PickTheNameSO& picture) const {
    int t = platform::Random::Range(static_cast<int>(_thisLevelInfo._nameTiers.x),
                                    static_cast<int>(_thisLevelInfo._nameTiers.y) + 1);
    switch (t) {
        case 0:
            return picture._namesTier1;
        case 1:
            return picture._namesTier2;
        case 2:
            return picture._namesTier3;
        default:
            return {};
    }
}

// Draws a fractional number and rounds it down, so the top of the range gets a full share too: {1,
// 3} draws between 1 and 4, and 3.7 becomes 3.
int PickTheName::DrawUnlock() const {
    return static_cast<int>(std::floor(
        platform::Random::Range(_thisLevelInfo._movesToUnlock.x, _thisLevelInfo._movesToUnlock.y + 1)));
}

// The number is what SelectImage compares with a name's number, so it must be shared with this
// picture's names and with no others. Returns null, and leaves the list unchanged, if the template
// yields no picture button.
NR_ImageButton* PickTheName::MakePicture(const PickTheNameSO& picture, const std::vector<std::string>& names,
                                         int number) {
    platform::Transform* at = _offscreenImages ? &_offscreenImages->transform() : &transform();
    platform::GameObject* made = _imageButton.Instantiate(
        at->position(), at->rotation(), _imageGroup ? &_imageGroup->transform() : &transform());
    auto* button = made ? made->GetComponent<NR_ImageButton>() : nullptr;
    if (!button) return nullptr;
    made->SetName("Picture" + std::to_string(number));  // each one found apart, in the order they came
    // The number of slots follows the names drawn for this round, not the first tier.
    button->Init(picture._image, names, static_cast<int>(names.size()));
    button->_gameController = this;
    button->_index = number;
    _imageList.push_back(button);
    return button;
}

NR_TextButton* PickTheName::MakeName(const std::string& name, int number) {
    platform::Transform* group = _nameGroup ? &_nameGroup->transform() : &transform();
    platform::GameObject* made = _nameButton.Instantiate(group->position(), group->rotation(), group);
    auto* button = made ? made->GetComponent<NR_TextButton>() : nullptr;
    if (!button) return nullptr;
    made->SetName(name);  // found by its key
    button->Init(NameText(name));
    button->_gameController = this;
    button->_index = number;
    _nameList.push_back(button);
    return button;
}

// Gives the first pictures an anchor point by list position, then sizes the strip for the current
// count. The pictures are parked under another parent while the anchor and the slider change, and
// go back to their group at the end.
void PickTheName::AllignImages() {
    const int n = static_cast<int>(_imageList.size());
    const float s = SpacingOf(_imageGroup);
    // Cleared first so that a picture beyond the available points doesn't keep an old target.
    for (NR_ImageButton* picture : _imageList) picture->_lerpTo = nullptr;
    for (int i = 0; i < std::min(n, 20) && i < static_cast<int>(_imagePoints.size()); ++i)
        _imageList[static_cast<std::size_t>(i)]->_lerpTo = _imagePoints[static_cast<std::size_t>(i)];
    for (NR_ImageButton* picture : _imageList) MoveUnder(picture->transform(), _offscreenImages);
    const float w = static_cast<float>(platform::Screen::width()),
                h = static_cast<float>(platform::Screen::height());
    if (_imageAnchorParent) {
        // The default is for no pictures or more than three; one to three are placed by their own
        // rules. At 1080 wide with a spacing of 300, one picture gives 540 and two give (1080 -
        // 300) / 2 = 390.
        float x = s * 0.5f + 70;
        if (n == 1) {
            x = static_cast<float>(platform::Screen::width() / 2);
        } else if (n == 2) {
            x = (w - s) * 0.5f;
        } else if (n == 3) {
            // Three pictures depend on the screen's shape. At 1080 by 1920, c is 1 and x is 212;
            // at 1080 by 2400, c is 1.25, so x is 169.6, raised by 5 % to about 178.
            float c = (h / w) / 1.7777778f;
            x = 212 / c;
            if (c > 1) x *= 1.05f;
            if (c < 1) x *= 0.95f;
        }
        _imageAnchorParent->SetAnchoredPosition({x, _imageAnchorParent->anchoredPosition().y});
    }
    if (_imageSliderParent) {
        // Only pictures beyond the third widen the strip: 5 pictures at spacing 300 give 50 + 1.5
        // * 300 = 500. With more than three the left offset is kept, otherwise it goes back to 0.
        float e = n > 3 ? 50.0f : 0.0f;
        _imageSliderParent->SetOffsetMax({e + (static_cast<float>(std::clamp(n - 3, 0, 50)) - 0.5f) * s, 0});
        _imageSliderParent->SetOffsetMin({n > 3 ? _imageSliderParent->offsetMin().x : 0.0f, 0});
    }
    for (NR_ImageButton* picture : _imageList) MoveUnder(picture->transform(), _imageGroup);
}

void PickTheName::AllignNames() {
    const int n = static_cast<int>(_nameList.size());
    const float s = SpacingOf(_nameGroup);
    for (NR_TextButton* name : _nameList) name->_lerpTo = nullptr;
    for (int i = 0; i < std::min(n, 12) && i < static_cast<int>(_namePoints.size()); ++i)
        _nameList[static_cast<std::size_t>(i)]->_lerpTo = _namePoints[static_cast<std::size_t>(i)];
    const float ratio =
        static_cast<float>(platform::Screen::height()) / static_cast<float>(platform::Screen::width());
    // Taller screens fit more names before the list has to grow: 1080 by 1920 has a ratio of about
    // 1.78 and fits 3.
    const int fit = ratio < 1.4f ? 2 : ratio < 1.8f ? 3 : 4;
    const int extra = n - fit;
    for (NR_TextButton* name : _nameList) MoveUnder(name->transform(), _namesReparent);
    if (_nameSliderParent) {
        // While names overflow, the top offset stays as it is and only the bottom moves. With 7
        // names, 3 fitting and a spacing of 100, the bottom lies 4 * 100 below the top; once all
        // fit, both return to 0.
        float top = extra > 0 ? _nameSliderParent->offsetMax().y : 0.0f;
        _nameSliderParent->SetOffsetMax({0, top});
        _nameSliderParent->SetOffsetMin({0, top - s * static_cast<float>(std::clamp(extra, 0, 50))});
    }
    // Back under their group at the end of the frame, once the list has its new size.
    platform::TweenManager::DelayedCall(0, [this] { ReparentNamesBack(); })
        ->SetTarget(this)
        .SetLink(platform::WeakRef<PickTheName>(this));
}

// Walks the list as it is when the delayed call runs, so a name that has taken off since then is
// not pulled back under the group.
void PickTheName::ReparentNamesBack() {
    for (NR_TextButton* name : _nameList) MoveUnder(name->transform(), _nameGroup);
}

// Resets the names only; callers turn off the pictures' blinking themselves.
void PickTheName::ClearSelection() {
    _selectedName = nullptr;
    _selectedImage = nullptr;
    for (NR_TextButton* name : _nameList) {
        name->FadeInButton();
        name->DeselectButton();
    }
}

void PickTheName::SelectName(NR_TextButton& name) {
    _idleTime = 0;
    // Picking the selected name again drops the selection.
    if (_selectedName == &name) {
        for (NR_ImageButton* picture : _imageList) picture->EnableBlinking(false);
        ClearSelection();
        return;
    }
    // The old selection is cleared first, which fades every name back in; doing it after the
    // fade-out below would undo that.
    ClearSelection();
    _selectedName = &name;
    for (NR_TextButton* other : _nameList)
        if (other != &name) other->FadeOutButton();
    name.SelectButton();
    for (NR_ImageButton* picture : _imageList) picture->EnableBlinking(true);
    MinigameFeedback::Haptic(HapticTypes::LightImpact);
    MinigameFeedback::Sound(&MinigameSounds::Select1);
}

void PickTheName::SelectImage(NR_ImageButton& picture) {
    _idleTime = 0;
    if (!_selectedName) {
        if (_minigameManager) _minigameManager->DisplayWarning();
        ClearSelection();
        return;
    }
    for (NR_ImageButton* each : _imageList) each->EnableBlinking(false);
    _selectedImage = &picture;
    // Kept as a reference because ClearSelection empties _selectedName. On a hit the selection
    // stays until the flight starts.
    NR_TextButton& name = *_selectedName;
    // Numbers are compared, not texts, so any name of a multi-name picture fits it, in any order.
    if (picture._index == name._index) {
        platform::TweenManager::KillAll(&picture.transform());
        name.SetDone();
        ConnectAnswer(name, picture);
        MinigameFeedback::Haptic(HapticTypes::LightImpact);
        MinigameFeedback::Sound(&MinigameSounds::Select2);
        return;
    }
    picture.WrongAnim();
    name.WrongAnim();
    if (_minigameManager) _minigameManager->DisplayWrong();
    MinigameFeedback::Haptic(HapticTypes::MediumImpact);
    MinigameFeedback::Sound(&MinigameSounds::IncorrectMatch);
    ClearSelection();
}

void PickTheName::ConnectAnswer(NR_TextButton& name, NR_ImageButton& picture) {
    _idleTime = -3;  // three more seconds before an idle hint
    // Counted at the match, not at the landing, because the count also picks the slot: the first
    // name makes it 1 and goes to slot 0.
    ++picture._filledAnswers;
    int s = picture._filledAnswers - 1;
    if (s < 0 || s >= static_cast<int>(picture._targetPoints.size())) return;
    platform::Transform& slot = picture._targetPoints[static_cast<std::size_t>(s)]->transform();
    // The name leaves its group for the flight, so the list can be laid out again without it.
    MoveUnder(name.transform(), _offscreenImages);
    NR_TextButton* flying = &name;
    NR_ImageButton* target = &picture;
    auto move = platform::TweenManager::CreateSequence();
    // With this object as target, OnDestroy's KillAll also stops flights still in the air, whose
    // callbacks use this.
    move->SetTarget(this).SetLink(platform::WeakRef<NR_TextButton>(flying));
    move->Append(platform::TransformTweens::Scale(name.transform(), slot.localScale() * 0.4f, 0.35f));
    move->Join(platform::TransformTweens::Move(name.transform(), slot.position(), 0.35f));
    move->OnStart([this, flying, target] {
        _completedName = flying;
        _completedImage = target;
        flying->Unmask();
        // The selection is cleared while the flying name is still in the list, so it is faded in
        // and deselected too. The name is then erased before the counters and the layout, which
        // both work from the list's size.
        ClearSelection();
        std::erase(_nameList, flying);
        UpdateCounters();
        AllignNames();
    });
    // The name and the picture of this move (a second match may start before this one lands).
    move->OnComplete([this, flying, target] {
        flying->gameObject().SetActive(false);
        target->RevealTitle(flying->Text());
        if (target->_filledAnswers != static_cast<int>(target->_targetPoints.size())) return;
        target->Complete();
        RemoveComplete(*flying, *target);
        MinigameFeedback::Haptic(HapticTypes::MediumImpact);
        MinigameFeedback::Sound(&MinigameSounds::CorrectMatch);
    });
}

// The name was already erased at takeoff, so this second erase normally finds nothing. The picture
// stays in _imageList. The score goes up first, because the counters and the win check both read
// it.
void PickTheName::RemoveComplete(NR_TextButton& name, NR_ImageButton&) {
    std::erase(_nameList, &name);
    ++_currentScore;
    UpdateCounters();
    ProgressLocks();
    if (_currentScore >= _goalScore) Win();
}

// Runs once for each completed picture, so a lock's count is in completed pictures, not in single
// names.
void PickTheName::ProgressLocks() {
    for (NR_TextButton* name : _nameList) name->ProgressLock();
    for (NR_ImageButton* picture : _imageList) picture->ProgressLock();
}

void PickTheName::Win() {
    // A level lost to the clock is not won by a name that lands afterwards.
    if (_minigameManager && _minigameManager->HasEnded()) return;
    platform::Preferences::Current().SetInt(kLevelKey, NR_G01_level_ + 1);
    if (_minigameManager) _minigameManager->Win(0);
}

void PickTheName::UpdateCounters() {
    if (_nameCounter) {
        platform::Transform* parent = _nameCounter->transform().parent();
        // An empty list hides the counter's whole parent instead of showing 0.
        if (_nameList.empty() && parent)
            parent->gameObject().SetActive(false);
        else
            _nameCounter->SetText(std::to_string(_nameList.size()));
    }
    if (_imageCounter) {
        platform::Transform* parent = _imageCounter->transform().parent();
        if (_imageList.empty() && parent)
            parent->gameObject().SetActive(false);
        else
            _imageCounter->SetText(std::to_string(_imageListInitCount - _currentScore));
    }
    // With no levels Awake leaves the goal at 0 and Start still gets here, so the division needs
    // this guard.
    Progress(_goalScore > 0 ? static_cast<float>(_currentScore) / static_cast<float>(_goalScore) : 0.0f);
}

void PickTheName::Progress(float value) {
    if (_minigameManager && _minigameManager->Progressbar())
        _minigameManager->Progressbar()->UpdateValue(value);
}

void PickTheName::Update() {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    _idleTime += loop ? loop->DeltaTime() : 0;
    // Covers a tenth of the remaining distance per call: from 0 toward 1 it goes 0.1, 0.19, 0.271.
    auto toward = [](platform::CanvasGroup* group, float goal) {
        if (group) group->SetAlpha(group->alpha() + (goal - group->alpha()) * 0.1f);
    };
    auto set = [](platform::CanvasGroup* group, float alpha) {
        if (group) group->SetAlpha(alpha);
    };
    // The hint in use fades in while the other is cut to 0 at once, so picking a name never shows
    // both together. Taps reset the idle time, and both hints then fade out.
    if (_idleTime > static_cast<float>(_secondsTillHint)) {
        if (_selectedName) {
            set(_idleHint2, 0);
            toward(_idleHint, 1);
        } else {
            set(_idleHint, 0);
            toward(_idleHint2, 1);
        }
        return;
    }
    toward(_idleHint, 0);
    toward(_idleHint2, 0);
}

}  // namespace hw::minigames
