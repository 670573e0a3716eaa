#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Math.h"

namespace hw::ui {

// The scene camera's full-screen pass: fades to and from black, a grey-out, a vignette and an optional
// bloom. The pass runs only while the component is enabled, which it is only while something is shown.
class CameraEffects : public platform::Component {
  public:
    using Callback = std::function<void()>;

    // Scene values.
    std::string shader;      // the effect pass shader; empty: no effects
    std::string boomShader;  // the two-pass bloom shader
    float saturation = 0;
    platform::Color vignetteColor = platform::Color::Black();
    float vignette = 0;
    bool bloom = false;  // on at start
    float bloomThreshold = 1;
    float bloomIntensity = 1;
    float bloomBlurSize = 2;

    ~CameraEffects() override;

    void ShowGrayScaleEffect(float value, float duration);
    void ShowVignetteEffect(float value, float duration, Callback callback);
    void ShowFadeEffect(float duration, Callback callback);
    void ShowAndHideFadeEffect(float inDuration, float outDuration, Callback callback);
    void SetBloomEffect(bool enabled);
    void ResetEffects();

    // One draw of the pass through a material pass into a target of the given size.
    struct Blit {
        const platform::Material* material = nullptr;
        int pass = -1;  // -1: every pass
        int width = 0;
        int height = 0;
    };
    // What one run of the pass drew (up to three copies), for front ends and tests.
    struct PassRecord {
        Blit blits[3];
        int blitCount = 0;
    };
    // Run by the platform after the scene camera renders into a picture of that size.
    PassRecord RenderPass(int width, int height);

    platform::Material* EffectMaterial() const { return material_.get(); }
    platform::Material* BloomMaterial() const { return bloomMaterial_.get(); }
    bool IsBloomOn() const { return bloom; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    bool EnsureMaterial();
    void EnsureBloomMaterial();
    void OnCompleteEffect();
    void TweenColor(platform::Color from, platform::Color to, float duration, Callback onEnd);

    std::shared_ptr<platform::Material> material_;
    std::shared_ptr<platform::Material> bloomMaterial_;
};

}  // namespace hw::ui
