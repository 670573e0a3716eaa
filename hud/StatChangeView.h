#pragma once

#include <memory>
#include <string>

#include "core/model/StatType.h"
#include "platform/runtime/Disposable.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class GameObject;
class Image;
class LocalizedString;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::hud {

// The floating card of one change: a stat moving along its bar, or a plain amount (money, trophy score)
// with its icon. Made from its template for each change and destroyed afterwards.
class StatChangeView : public ui::BaseView {
  public:
    // Authored.
    platform::GameObject* baseView = nullptr;  // the plain-amount layout
    platform::Text* statLabel = nullptr;
    platform::Text* statValue = nullptr;
    platform::Image* statIcon = nullptr;
    platform::Image* statBackground = nullptr;
    platform::Image* statBackgroundArrow = nullptr;
    platform::Image* statHeader = nullptr;
    // The stat-bar layout: its root, the bar's fill (0..1 of 100) and percent label, and the stat's picture.
    platform::GameObject* sliderView = nullptr;
    platform::Image* sliderFill = nullptr;
    platform::Text* sliderPercent = nullptr;
    platform::Image* sliderStatImage = nullptr;
    platform::RectTransform* RectTransform = nullptr;

    // The stat-bar layout: the bar runs from the old value to the new one, and the stat's name is kept in
    // the current language.
    void Initialize(core::StatType statType, int oldStatValue, int newStatValue,
                    const std::string& statSprite);
    // The plain layout: the icon, the label as it reads now and the value, coloured by its sign.
    void Initialize(const platform::LocalizedString& statText, const std::string& icon, int value,
                    bool rvState);

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;

    // A new card under `parent`, with both layouts, fading in and out; active, not yet shown.
    static StatChangeView& Create(platform::Transform& parent);

  protected:
    void OnDestroy() override;

  private:
    void ShowLayout(bool statBar);
    void AnimateBar(int from, int to);
    void SetBar(float value);

    std::shared_ptr<platform::IDisposable> labelBinding_;
    float barValue_ = 0;
};

}  // namespace hw::hud
