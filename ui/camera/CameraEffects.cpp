/*
 * Drives a full-screen effect material by tweening its properties, and lists the draws that put it
 * on screen. Each Show method makes sure the material exists, enables the component and starts a
 * tween whose target is that material, which lets OnDestroy kill them together. The saturation,
 * vignette and bloom fields double as state: when an effect ends, OnCompleteEffect reads them to
 * decide whether the pass can be switched off. RenderPass draws nothing while the component is
 * disabled.
 */
#include "ui/camera/CameraEffects.h"

#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"

namespace hw::ui {

using platform::Color;
using platform::TweenManager;

namespace {
constexpr const char* kColor = "_Color";
constexpr const char* kSaturation = "_Saturation";
constexpr const char* kVignette = "_Vignette";
constexpr const char* kVignetteColor = "_VignetteColor";
constexpr const char* kBloom = "_Bloom";
constexpr const char* kThreshold = "_Threshold";
constexpr const char* kBloomIntensity = "_BloomIntensity";
constexpr const char* kBlurSize = "_BlurSize";
constexpr const char* kBloomTex = "_BloomTex";
}  // namespace

CameraEffects::~CameraEffects() {
    if (material_) TweenManager::KillAll(material_.get());
}

// Builds the material on first need, so an effect can be asked for before Start has run. False
// means that no shader is set, and callers must then leave material_ alone.
bool CameraEffects::EnsureMaterial() {
    if (!material_) {
        if (shader.empty()) return false;
        material_ = std::make_shared<platform::Material>(shader, "CameraEffects");
    }
    return true;
}

void CameraEffects::EnsureBloomMaterial() {
    if (!bloomMaterial_ && !boomShader.empty())
        bloomMaterial_ = std::make_shared<platform::Material>(boomShader, "CameraBloom");
}

void CameraEffects::Start() {
    EnsureMaterial();
    EnsureBloomMaterial();
    // Comes after both materials are made, because SetBloomEffect skips a material that does not
    // exist yet.
    SetBloomEffect(bloom);
}

void CameraEffects::OnDestroy() {
    // The tweens go before the material does: their setters write through material_ without
    // checking it.
    if (material_) TweenManager::KillAll(material_.get());
    material_.reset();
    bloomMaterial_.reset();
}

void CameraEffects::SetBloomEffect(bool enabled) {
    bloom = enabled;
    if (bloomMaterial_) {
        bloomMaterial_->SetFloat(kThreshold, bloomThreshold);
        bloomMaterial_->SetFloat(kBlurSize, bloomBlurSize);
    }
    if (material_) {
        material_->SetFloat(kBloom, enabled ? 1.0f : 0.0f);
        material_->SetFloat(kBloomIntensity, bloomIntensity);
    }
}

void CameraEffects::ShowGrayScaleEffect(float value, float duration) {
    if (!EnsureMaterial()) return;
    SetEnabled(true);
    platform::WeakRef<CameraEffects> self(this);
    // The getter reads the field, so a new call goes on from the current saturation instead of
    // jumping. The weak reference keeps the tween from touching a destroyed component.
    TweenManager::To<float>([self] { return self ? self->saturation : 0.0f; },
                            [self](float v) {
                                if (!self) return;
                                self->saturation = v;
                                self->material_->SetFloat(kSaturation, v);
                            },
                            value, duration)
        ->SetTarget(material_.get())
        .SetLink(self)
        .OnComplete([self] {
            if (self) self->OnCompleteEffect();
        });
}

void CameraEffects::ShowVignetteEffect(float value, float duration, Callback callback) {
    if (!EnsureMaterial()) return;
    SetEnabled(true);
    platform::WeakRef<CameraEffects> self(this);
    TweenManager::To<float>([self] { return self ? self->vignette : 0.0f; },
                            [self](float v) {
                                if (!self) return;
                                self->vignette = v;
                                self->material_->SetFloat(kVignette, v);
                            },
                            value, duration)
        ->SetTarget(material_.get())
        .SetLink(self)
        .OnComplete([self, callback = std::move(callback)] {
            // Runs before the check below, so an effect value the callback changes counts when
            // deciding whether the pass stays on. It does not depend on the component still being
            // there.
            if (callback) callback();
            if (self) self->OnCompleteEffect();
        });
}

void CameraEffects::TweenColor(Color from, Color to, float duration, Callback onEnd) {
    platform::WeakRef<CameraEffects> self(this);
    // Set at once, so the picture does not show the previous colour until the tween's first
    // update. Callers must have made the material beforehand, as nothing here checks it.
    material_->SetColor(kColor, from);
    TweenManager::To<Color>([from] { return from; },
                            [self](Color c) {
                                if (self) self->material_->SetColor(kColor, c);
                            },
                            to, duration)
        ->SetTarget(material_.get())
        .SetLink(self)
        .OnComplete(std::move(onEnd));
}

void CameraEffects::ShowFadeEffect(float duration, Callback callback) {
    // Without its pass the picture cannot fade, but whoever waits for the black moment goes on.
    if (!EnsureMaterial()) {
        if (callback) callback();
        return;
    }
    SetEnabled(true);
    // The picture stays black until another effect runs.
    TweenColor(Color::White(), Color::Black(), duration, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

void CameraEffects::ShowAndHideFadeEffect(float inDuration, float outDuration, Callback callback) {
    // Without its pass the picture cannot fade, but whoever waits for the black moment goes on.
    if (!EnsureMaterial()) {
        if (callback) callback();
        return;
    }
    SetEnabled(true);
    platform::WeakRef<CameraEffects> self(this);
    TweenColor(Color::White(), Color::Black(), inDuration,
               [self, outDuration, callback = std::move(callback)] {
                   // The caller swaps the scene content while the picture is black.
                   if (callback) callback();
                   // Tested after the callback, since swapping the scene content may destroy this
                   // component; the fade back is then dropped.
                   if (!self) return;
                   self->TweenColor(Color::Black(), Color::White(), outDuration, [self] {
                       if (self) self->OnCompleteEffect();
                   });
               });
}

void CameraEffects::OnCompleteEffect() {
    // One remaining effect is enough to keep the pass: after a grey-out returns to 0, a vignette
    // of 0.4 still holds it on. With both at 0 and bloom off, the component is disabled.
    if (saturation == 0 && vignette == 0 && !bloom) SetEnabled(false);
}

void CameraEffects::ResetEffects() {
    // The fields are cleared along with the material's values, so the next tween starts from 0 and
    // OnCompleteEffect does not count an effect that is gone.
    saturation = 0;
    vignette = 0;
    if (material_) {
        material_->SetFloat(kSaturation, 0);
        material_->SetColor(kVignetteColor, vignetteColor);
        material_->SetFloat(kVignette, 0);
    }
    SetEnabled(false);
}

CameraEffects::PassRecord CameraEffects::RenderPass(int width, int height) {
    PassRecord record;
    if (!material_ || !enabled()) return record;
    // Without bloom, or without its material, a single full-size draw does the whole job.
    if (!bloom || !bloomMaterial_) {
        record.blits[record.blitCount++] = {material_.get(), -1, width, height};
        return record;
    }
    // Bloom: the picture at half size through pass 0, that through pass 1, then composited.
    const int halfWidth = width / 2, halfHeight = height / 2;
    // A 1920 by 1080 picture gives two draws at 960 by 540 and a last one at full size, which
    // fills the three places of the record. Integer division drops an odd pixel, so 1081 becomes
    // 540.
    record.blits[record.blitCount++] = {bloomMaterial_.get(), 0, halfWidth, halfHeight};
    record.blits[record.blitCount++] = {bloomMaterial_.get(), 1, halfWidth, halfHeight};
    // The bloom texture is bound before the composite is recorded, as that draw is the one whose
    // material takes it.
    material_->SetTexture(kBloomTex, "CameraEffects.BloomB");
    record.blits[record.blitCount++] = {material_.get(), -1, width, height};
    return record;
}

}  // namespace hw::ui
