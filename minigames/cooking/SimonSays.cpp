/*
 * Runs the game as a chain of tweens. Start picks the level, SetStage lays out the ingredients and
 * plays the intro, ShowSequence replays the order, and a tap enters through CheckSelection, which
 * goes on to FlyCorrect or FlyWrong. The last landing of a stage leads to NextStage or Win. Tweens
 * are grouped by target: the replay targets this and is killed by a tap, the intro and the stage
 * change target &_currentStageItems and survive it, and flights are linked to their item.
 * _sequenceIndex advances at the tap, _piecesInSoup at the landing.
 */
#include "minigames/cooking/SimonSays.h"

#include <algorithm>

#include "minigames/cooking/C_Item.h"
#include "minigames/cooking/CatmullRomPath.h"
#include "minigames/shell/MinigameFeedback.h"
#include "minigames/shell/MinigameManager.h"
#include "minigames/shell/MinigameWidgets.h"
#include "minigames/shell/RandomOrder.h"
#include "platform/engine/Animator.h"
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
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hw::minigames {

using core::HapticTypes;
using core::MinigameSounds;
using platform::Vector3;

namespace {

// Offsets from the pot's position: a piece passes two units above it and then drops to a quarter
// unit, so it enters from the top and not through the side.
constexpr Vector3 kAbovePot{0, 2, 0};
constexpr Vector3 kInPot{0, 0.25f, 0};

// A transform carried along a path in `duration` seconds, with an ease.
std::shared_ptr<platform::Tween> AlongPath(platform::Transform& t, CatmullRomPath path, float duration,
                                           platform::Ease ease, float overshoot) {
    // Shared by the getter and the setter, both of which outlive this call.
    auto progress = std::make_shared<float>(0.0f);
    platform::Transform* moved = &t;
    auto tween = platform::TweenManager::To<float>([progress] { return *progress; },
                                                   [progress, moved, path = std::move(path)](float v) {
                                                       *progress = v;
                                                       moved->SetPosition(path.At(v));
                                                   },
                                                   1.0f, duration);
    tween->SetEase(ease, overshoot).SetLink(platform::WeakRef<platform::Transform>(moved));
    return tween;
}

}  // namespace

void SimonSays::Start() {
    _minigameManager = MinigameManager::Instance();
    if (_levels.empty()) {
        platform::Log::Error("[SimonSays] No level to play.");
        return;
    }
    int stored = platform::Preferences::Current().GetInt(kLevelKey, 0);
    // Win stores the level plus one, so after the last of 5 levels the stored 5 is brought back to
    // 4 and that level is played again.
    C_G01_level_ = std::clamp(stored, 0, static_cast<int>(_levels.size()) - 1);
    _thisLevel = _levels[static_cast<std::size_t>(C_G01_level_)];
    _stageIndex = 0;
    SetStage();
    int stages = static_cast<int>(_thisLevel._levelStages.size());
    // A level of 3 stages shows entry 1; a level of one stage shows none.
    if (stages >= 2 && stages - 2 < static_cast<int>(_separators.size()) &&
        _separators[static_cast<std::size_t>(stages - 2)])
        _separators[static_cast<std::size_t>(stages - 2)]->SetActive(true);
    if (_minigameManager) {
        _minigameManager->timeRemaining = _thisLevel._levelTime;
        _minigameManager->UpdateTimerText();
        _minigameManager->StartTimer();
    }
}

void SimonSays::OnDestroy() {
    platform::TweenManager::KillAll(this);
    // The vector's address serves as a key for the intro and the stage change, whatever the vector
    // holds.
    platform::TweenManager::KillAll(&_currentStageItems);
}

// _stageIndex must name a stage of _thisLevel, as it is used unchecked. The counters of the stage
// start again here, while _finishedAmount carries over from the stages before.
void SimonSays::SetStage() {
    const LevelStage& stage = _thisLevel._levelStages[static_cast<std::size_t>(_stageIndex)];
    _itemsInGroup = static_cast<int>(stage._stageItems.size());
    _currentSequence = stage._stageSequence;
    _sequenceIndex = 0;
    _piecesInSoup = 0;
    _currentStageItems.clear();
    std::vector<ItemType> shuffled = stage._stageItems;
    ShuffleByKeys(shuffled);
    // Needs _itemsInGroup from above, and has to run before the loop, which creates each item at
    // its point's position.
    AllignItems();
    for (std::size_t i = 0; i < shuffled.size() && i < _itemPoints.size(); ++i) {
        platform::Transform& point = _itemPoints[i]->transform();
        platform::GameObject* made =
            _itemTemplate.Instantiate(point.position(), platform::Quaternion::Identity(), &point);
        C_Item* item = made ? made->GetComponent<C_Item>() : nullptr;
        if (!item) continue;
        item->_type = shuffled[i];
        made->SetName(std::string(NameOf(item->_type)));  // found by what it is
        item->_gameController = this;
        item->SetVisual();
        // Hidden until the intro switches the items on, 0.05 s apart.
        made->SetActive(false);
        _currentStageItems.push_back(item);
    }
    if (stage._shuffleSequence) ShuffleByKeys(_currentSequence);
    RollStageTitle();
    // The ingredients come in one by one, the sequence shows, then they can be tapped.
    auto intro = platform::TweenManager::CreateSequence();
    intro->SetTarget(&_currentStageItems).SetLink(platform::WeakRef<SimonSays>(this));
    for (C_Item* item : _currentStageItems) {
        platform::GameObject* obj = &item->gameObject();
        intro->AppendCallback([obj] { obj->SetActive(true); });
        intro->AppendInterval(0.05f);
    }
    intro->AppendInterval(0.5f);
    intro->AppendCallback([this] { ShowSequence(); });
    // Lasts as long as the replay: 4 pieces at a _hitSpeed of 2 take 2 s. Until then the new items
    // refuse taps.
    intro->AppendInterval(static_cast<float>(_currentSequence.size()) / (_hitSpeed > 0 ? _hitSpeed : 1));
    intro->AppendCallback([this] {
        for (C_Item* item : _currentStageItems) item->_interactable = true;
    });
    // The share of the progress bar for one piece: with 2 stages and 4 pieces in this one, 1 / 2 /
    // 4 = 0.125. Stages weigh the same however long their sequences are.
    _singleSegment = 1.0f / static_cast<float>(_thisLevel._levelStages.size()) /
                     static_cast<float>(std::max<std::size_t>(1, stage._stageSequence.size()));
}

void SimonSays::AllignItems() {
    for (platform::GameObject* point : _itemPoints) point->SetActive(false);
    const int n = _itemsInGroup;
    const float s = _itemSpacing;
    for (int i = 0; i < n && i < static_cast<int>(_itemPoints.size()); ++i) {
        float x = 0, z = 0;
        if (n <= 4) {
            // A single row: for n = 4, x is -1.35, -0.35, 0.65 and 1.65 times s.
            x = s * (static_cast<float>(i) - static_cast<float>(n) / 2.0f) + 0.65f * s;
        } else if (i <= 3) {
            // The first four of a larger group fill one row at -1.5, -0.5, 0.5 and 1.5 times s.
            x = s * static_cast<float>(i - 2) + 0.5f * s;
            z = 0.5f * s;
        } else {
            // The rest are centred in the second row: one item sits at 0, two at -0.5 and 0.5
            // times s.
            x = 0.5f * s + s * (static_cast<float>(i - 4) - static_cast<float>(n - 4) / 2.0f);
            z = -0.65f * s;
        }
        platform::GameObject* point = _itemPoints[static_cast<std::size_t>(i)];
        point->transform().SetLocalPosition({x, 0, z});
        point->SetActive(true);
    }
}

void SimonSays::RollStageTitle() {
    if (_stageText)
        _stageText->SetText(platform::LocalizedString("MinigamesTable", "cooking_stage")
                                .GetLocalizedString({platform::SmartValue(_stageIndex + 1)}));
    if (!_stageTitle) return;
    Vector3 at = _stageTitle->position();
    // Starts 200 beyond the right edge of the screen and slides in to local x 0; NextStage sends
    // it out on the left.
    _stageTitle->SetPosition({static_cast<float>(platform::Screen::width()) + 200, at.y, 0});
    platform::TransformTweens::LocalMoveX(*_stageTitle, 0, 0.5f)->SetEase(platform::Ease::OutBack, 1.0f);
}

void SimonSays::ShowSequence() {
    // Ends a replay still under way, so two of them don't highlight at once. Flights carry no such
    // target and go on.
    platform::TweenManager::KillAll(this);
    for (C_Item* item : _currentStageItems) item->DehighlightItem();
    auto replay = platform::TweenManager::CreateSequence();
    replay->SetTarget(this).SetLink(platform::WeakRef<SimonSays>(this));
    const float wait = 1.0f / (_hitSpeed > 0 ? _hitSpeed : 1);
    for (ItemType type : _currentSequence) {
        replay->AppendCallback([this, type] {
            for (C_Item* item : _currentStageItems) {
                // The type is looked up when its turn comes, and the first item of that type
                // lights up even if the stage sets out several.
                if (item->_type != type) continue;
                item->HighlightItem();
                break;
            }
        });
        replay->AppendInterval(wait);
    }
}

void SimonSays::CheckSelection(C_Item& item) {
    // A tap cuts the replay short. That matters after a mistake, when the other ingredients can
    // still be tapped while the order is shown again.
    platform::TweenManager::KillAll(this);
    for (C_Item* each : _currentStageItems) each->DehighlightItem();
    // Every piece already matched (the last ones still flying, or the level won): nothing to judge.
    if (_currentSequence.empty() || _sequenceIndex >= static_cast<int>(_currentSequence.size())) return;
    // Compared by type and not by object, so either of two equal ingredients is accepted.
    if (item._type == _currentSequence[static_cast<std::size_t>(_sequenceIndex)])
        FlyCorrect(item);
    else
        FlyWrong(item);
}

void SimonSays::FlyCorrect(C_Item& item) {
    // Advanced at the tap, so the next ingredient can be judged while this one is in the air.
    ++_sequenceIndex;
    item._interactable = false;
    const Vector3 i = item.transform().position(), p = _potTransform ? _potTransform->position() : Vector3{};
    // The top of the arc, halfway to the point above the pot and raised: from (2, 0, 0) to a pot
    // at the origin with _arcHeight 1.2 it is (1, 2.2, 0).
    const Vector3 m = (i + (p + kAbovePot)) * 0.5f + Vector3{0, _arcHeight, 0};
    platform::Animator* flying = item._modelRoot;
    // The new model stands in the item's place at once, but _modelRoot keeps pointing at the
    // flying one until it lands, because SpawnSplash takes its position from there.
    platform::Animator* fresh = item.MakeFreshModel();
    if (!flying) return;
    C_Item* tapped = &item;
    auto flight = platform::TweenManager::CreateSequence();
    flight->SetLink(platform::WeakRef<C_Item>(tapped));
    flight->Append(AlongPath(flying->transform(),
                             CatmullRomPath({flying->transform().position(), m, p + kAbovePot, p + kInPot}),
                             _flyTime, _flyEase, _easeValue));
    // With _flyTime 0.6 this comes at 0.51 s, shortly before the piece reaches the end of its
    // path.
    flight->InsertCallback(0.85f * _flyTime, [tapped] { tapped->SpawnSplash(); });
    flight->OnComplete([this, tapped, flying, fresh] {
        flying->gameObject().SetActive(false);
        platform::GameObject::Destroy(&flying->gameObject());
        MinigameFeedback::Haptic(HapticTypes::LightImpact);
        MinigameFeedback::Sound(&MinigameSounds::CorrectMatch);
        if (_saucepanAnim) _saucepanAnim->Play("PanAccept", 0);
        tapped->_modelRoot = fresh;
        tapped->_interactable = true;
        ++_piecesInSoup;
        // Counts finished stages plus the pieces landed in this one: in the second of two stages
        // with 4 pieces, the first landing gives 0.5 + 0.125 = 0.625.
        Progress(_finishedAmount + _singleSegment * static_cast<float>(_piecesInSoup));
        if (_piecesInSoup != static_cast<int>(_currentSequence.size())) return;
        // Taken before _stageIndex moves on, since the length of the stage just finished is needed
        // below.
        const LevelStage& finished = _thisLevel._levelStages[static_cast<std::size_t>(_stageIndex)];
        ++_stageIndex;
        _finishedAmount += _singleSegment * static_cast<float>(finished._stageSequence.size());
        if (_stageIndex < static_cast<int>(_thisLevel._levelStages.size()))
            NextStage();
        else
            Win();
    });
}

void SimonSays::FlyWrong(C_Item& item) {
    // The stage starts over at the tap, not at the end of the bounce, and the bar falls back to
    // what the finished stages earned.
    _sequenceIndex = 0;
    _piecesInSoup = 0;
    Progress(_finishedAmount);
    if (_minigameManager) _minigameManager->DisplayWrong();
    MinigameFeedback::Haptic(HapticTypes::MediumImpact);
    MinigameFeedback::Sound(&MinigameSounds::IncorrectMatch);
    item._interactable = false;
    // Read before the item moves, so the way back ends exactly where it stood.
    const Vector3 i = item.transform().position(), p = _potTransform ? _potTransform->position() : Vector3{};
    const Vector3 m = (i + (p + kAbovePot)) * 0.5f + Vector3{0, _arcHeight, 0};
    const Vector3 back = (i + (p + kAbovePot)) * 0.5f + Vector3{0, 0.75f, 0};
    C_Item* tapped = &item;
    auto bounce = platform::TweenManager::CreateSequence();
    bounce->SetLink(platform::WeakRef<C_Item>(tapped));
    // The whole item travels here and comes back, so no new model is needed, unlike in FlyCorrect.
    bounce->Append(AlongPath(item.transform(), CatmullRomPath({i, m, p + kAbovePot, p + kInPot}), _flyTime,
                             _flyEase, _easeValue));
    bounce->AppendCallback([this] {
        if (_saucepanAnim) _saucepanAnim->Play("PanReject", 0);
    });
    bounce->AppendInterval(0.2f);
    bounce->AppendCallback([] {
        MinigameFeedback::Haptic(HapticTypes::LightImpact);
        MinigameFeedback::Sound(&MinigameSounds::Bump2);
    });
    bounce->Append(AlongPath(item.transform(), CatmullRomPath({p + kInPot, p + kAbovePot, back, i}), _flyTime,
                             _flyEase, _easeValue));
    // Placed by time from the start of the sequence, so the splash belongs to the way in although
    // it is added last.
    bounce->InsertCallback(0.85f * _flyTime, [tapped] { tapped->SpawnSplash(); });
    bounce->OnComplete([this, tapped] {
        // Tappable again before the replay begins, so the player need not wait for it to end.
        tapped->_interactable = true;
        ShowSequence();
    });
}

void SimonSays::NextStage() {
    if (_stageTitle)
        platform::TransformTweens::LocalMoveX(*_stageTitle,
                                              -static_cast<float>(platform::Screen::width()) / 2 - 200, 0.5f)
            ->SetEase(platform::Ease::InBack, 1.0f);
    MinigameFeedback::Haptic(HapticTypes::MediumImpact);
    MinigameFeedback::Sound(&MinigameSounds::StageComplete);
    for (C_Item* item : _currentStageItems) {
        // Keeps taps out during the 0.5 s before SetStage replaces the list.
        item->_interactable = false;
        item->Despawn();
    }
    // Not targeted at this, or a ShowSequence call in the meantime, such as from UnpauseAction,
    // would cancel the stage change.
    platform::TweenManager::DelayedCall(0.5f, [this] { SetStage(); })
        ->SetTarget(&_currentStageItems)
        .SetLink(platform::WeakRef<SimonSays>(this));
}

void SimonSays::Win() {
    for (C_Item* item : _currentStageItems) item->_interactable = true;
    // A level lost to the clock is not won by a piece that lands afterwards.
    if (_minigameManager && _minigameManager->HasEnded()) return;
    // Reached only if the manager has not ended the game, so a late landing doesn't advance the
    // saved level.
    platform::Preferences::Current().SetInt(kLevelKey, C_G01_level_ + 1);
    if (_winVFX) _winVFX->SetActive(true);
    if (_minigameManager) _minigameManager->Win(0);
}

void SimonSays::OnWorldClick() {
    if (_minigameManager) _minigameManager->DisplayWarning();
}

void SimonSays::Progress(float value) {
    if (_minigameManager && _minigameManager->Progressbar())
        _minigameManager->Progressbar()->UpdateValue(value);
}

}  // namespace hw::minigames
