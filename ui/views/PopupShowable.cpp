/*
 * Animates a popup in and out with one tween sequence per direction. Both sequences have the
 * canvas group as their target, so Show and Hide each begin by killing what runs on it, and a
 * reversal halfway does not leave two fades competing. Without a canvas group, or when asked for
 * an immediate change, both skip animation and sound and call back before returning. The close
 * icon can also be animated separately, through a sequence targeted at the icon, and
 * isCloseButtonShownManually decides whether Show includes it.
 */
#include "ui/views/PopupShowable.h"

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace hw::ui {

using platform::CanvasGroup;
using platform::Color;
using platform::Image;
using platform::RectTransform;
using platform::TweenManager;
using platform::TweenPtr;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kItemsPause = 0.01f;
const Vector3 kOne{1, 1, 1};
const Vector3 kZero{0, 0, 0};
const Color kTransparentWhite{1, 1, 1, 0};

void PlayPopupSound(bool open) {
    core::SoundsManager* sounds = core::SoundsManager::Instance();
    if (sounds == nullptr) return;
    const core::SoundContainer& container = core::SoundContainer::Instance();
    sounds->PlaySound(open ? container.PopupOpen : container.PopupClose);
}

TweenPtr FadeTween(CanvasGroup* group, float to, float duration, const platform::AnimationCurve& curve) {
    auto tween = TweenManager::To<float>([group] { return group->alpha(); },
                                         [group](float a) { group->SetAlpha(a); }, to, duration);
    tween->SetEase(curve);
    return tween;
}

TweenPtr ColorTween(Image* image, Color to, float duration) {
    // The link ties the tween to the image's lifetime, because the getter and setter hold a plain
    // pointer.
    platform::WeakRef<Image> ref(image);
    auto tween = TweenManager::To<Color>([image] { return image->color(); },
                                         [image](Color c) { image->SetColor(c); }, to, duration);
    tween->SetLink(ref);
    return tween;
}

}  // namespace

void PopupShowable::Show(bool immediately, Callback callback) {
    if (canvasGroup) TweenManager::KillAll(canvasGroup);
    // This path leaves the body, the items and the close icon as they are, and does not read
    // popupSetting.
    if (immediately || canvasGroup == nullptr) {
        gameObject().SetActive(true);
        if (canvasGroup) canvasGroup->SetAlpha(1);
        if (callback) callback();
        return;
    }
    const PopupSettings& settings = *popupSetting;
    CanvasGroup* group = canvasGroup;
    // Alpha goes to 0 before the object is activated, so the popup does not flash at full opacity,
    // and it stays invisible through showDelay.
    group->SetAlpha(0);
    gameObject().SetActive(true);

    auto sequence = TweenManager::CreateSequence();
    sequence->SetTarget(group).SetLink(platform::WeakRef<CanvasGroup>(group));
    if (showDelay > 0.001f) sequence->SetDelay(showDelay);
    sequence->InsertCallback(0, [] { PlayPopupSound(true); });

    if (settings.ShowDuration > 0) {
        sequence->Append(FadeTween(group, 1, settings.ShowDuration, settings.ShowFadeCurve));
        if (viewRoot) {
            RectTransform* root = viewRoot;
            // The start pose is set on every animated show, because Hide only fades and does not
            // put the body back. The tweens end at offset (0, 0) and scale 1.
            root->SetAnchoredPosition(settings.StartOffset);
            root->SetLocalScale(settings.StartScale);
            sequence->Join(TweenManager::To<Vector2>([root] { return root->anchoredPosition(); },
                                                     [root](Vector2 p) { root->SetAnchoredPosition(p); },
                                                     Vector2{0, 0}, settings.ShowDuration));
            sequence->Join(platform::TransformTweens::Scale(*root, kOne, settings.ShowDuration));
        }
        // Runs as the fade completes: OnOpen does not wait for the items.
        sequence->InsertCallback(settings.ShowDuration, [callback] {
            if (callback) callback();
        });
    } else {
        // Without a fade the body keeps its current pose, and the alpha set to 0 above has to be
        // raised here or the popup would stay invisible.
        sequence->AppendCallback([group, callback] {
            group->SetAlpha(1);
            if (callback) callback();
        });
    }

    sequence->AppendInterval(settings.ShowableObjectsDelay);
    sequence->AppendInterval(kItemsPause);
    for (std::size_t i = 0; i < showableObjects.size(); ++i) {
        RectTransform* item = showableObjects[i];
        if (item == nullptr) continue;
        // Items are shrunk now, while the sequence is being built, so none shows at full size
        // before its turn.
        item->SetLocalScale(kZero);
        auto pop = platform::TransformTweens::Scale(*item, kOne, settings.ShowableObjectsDuration);
        // The delay follows the index in the list, so an empty entry still takes up its slot. With
        // the default step of 0.05, index 0 waits 0 seconds and index 3 waits 0.15, even if index
        // 1 is null.
        pop->SetEase(settings.ShowableObjectsEase)
            .SetDelay(settings.ShowableObjectsStepDelay * static_cast<float>(i));
        sequence->Join(pop);
    }
    // When the popup handles the icon itself, its colour and scale are not touched here, so a
    // state set through SetCloseButtonActivity(false) survives the show.
    if (closeButtonIcon && !isCloseButtonShownManually) {
        Image* icon = closeButtonIcon;
        icon->SetColor(kTransparentWhite);
        icon->transform().SetLocalScale(kZero);
        auto scale = platform::TransformTweens::Scale(icon->transform(), kOne, settings.CloseButtonDuration);
        scale->SetDelay(settings.CloseButtonDelay);
        auto color = ColorTween(icon, Color::White(), settings.CloseButtonDuration);
        color->SetDelay(settings.CloseButtonDelay);
        sequence->Join(scale);
        sequence->Join(color);
    }
}

void PopupShowable::Hide(bool immediately, Callback callback) {
    if (canvasGroup) TweenManager::KillAll(canvasGroup);
    if (immediately || canvasGroup == nullptr) {
        if (canvasGroup) canvasGroup->SetAlpha(0);
        gameObject().SetActive(false);
        if (callback) callback();
        return;
    }
    const PopupSettings& settings = *popupSetting;
    PlayPopupSound(false);
    auto sequence = TweenManager::CreateSequence();
    sequence->SetTarget(canvasGroup).SetLink(platform::WeakRef<CanvasGroup>(canvasGroup));
    if (closeButtonIcon) {
        auto punch =
            platform::TransformTweens::PunchScale(closeButtonIcon->transform(), settings.HideCloseButtonPunch,
                                                  settings.HideCloseButtonDuration, 10, 1);
        punch->SetEase(settings.HideCloseButtonEase);
        sequence->Append(punch);
        // The fade is joined to the punch, so both run together and the icon does not hold up the
        // hiding. With the default 0.2 seconds for each, they also end together.
        sequence->Join(FadeTween(canvasGroup, 0, settings.HideDuration, settings.HideFadeCurve));
    } else {
        sequence->Append(FadeTween(canvasGroup, 0, settings.HideDuration, settings.HideFadeCurve));
    }
    platform::WeakRef<PopupShowable> self(this);
    // The object is switched off only when the whole sequence is done, so a punch longer than the
    // fade delays both this and the callback. The weak reference guards the switch-off alone; the
    // callback does not depend on the popup still being alive.
    sequence->OnComplete([self, callback = std::move(callback)] {
        if (PopupShowable* showable = self.Get()) showable->gameObject().SetActive(false);
        if (callback) callback();
    });
}

void PopupShowable::SetCloseButtonActivity(bool isActive) {
    // The flag also governs later shows: after false, Show leaves the icon hidden until this is
    // called with true or the flag is cleared.
    isCloseButtonShownManually = !isActive;
    if (isActive) {
        ShowCloseButton();
    } else {
        HideCloseButton();
    }
}

void PopupShowable::ShowCloseButton() {
    if (closeButtonIcon == nullptr) return;
    const PopupSettings& settings = *popupSetting;
    Image* icon = closeButtonIcon;
    TweenManager::KillAll(icon);
    auto sequence = TweenManager::CreateSequence();
    sequence->SetTarget(icon).SetLink(platform::WeakRef<Image>(icon));
    // Both tweens start from the icon's present scale and colour, so a call halfway through an
    // appearance carries on from there. HideCloseButton leaves zero scale and transparent white,
    // which gives the full pop-in.
    auto scale = platform::TransformTweens::Scale(icon->transform(), kOne, settings.CloseButtonDuration);
    scale->SetDelay(settings.CloseButtonDelay);
    auto color = ColorTween(icon, Color::White(), settings.CloseButtonDuration);
    color->SetDelay(settings.CloseButtonDelay);
    sequence->Append(scale);
    sequence->Join(color);
}

void PopupShowable::HideCloseButton() {
    if (closeButtonIcon == nullptr) return;
    // A running appearance has to be stopped first, or its next step would overwrite the hidden
    // state set below.
    TweenManager::KillAll(closeButtonIcon);
    closeButtonIcon->SetColor(kTransparentWhite);
    closeButtonIcon->transform().SetLocalScale(kZero);
}

void PopupShowable::Reset() {
    canvasGroup = GetComponent<CanvasGroup>();
    if (canvasGroup == nullptr) canvasGroup = &gameObject().AddComponent<CanvasGroup>();
    // A missing child leaves the existing reference as it was, while a child found without the
    // expected component type sets it to null.
    if (platform::Transform* icon = transform().Find("CloseIcon"))
        closeButtonIcon = icon->gameObject().GetComponent<Image>();
    if (platform::Transform* root = transform().Find("Canvas")) viewRoot = dynamic_cast<RectTransform*>(root);
}

}  // namespace hw::ui
