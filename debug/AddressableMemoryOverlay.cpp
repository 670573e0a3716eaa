/*
 * Writes the loaded skin-material counts as rich text and places them in an overlay box. BuildText
 * refreshes the text and the line count on a timer, while Draw runs each frame and moves the box
 * only when its inputs differ from those last drawn. The line count links the two: it must match
 * the text, since the box height comes from it.
 */
#include "debug/AddressableMemoryOverlay.h"

#include "house/customize/SkinMaterialsService.h"
#include "platform/engine/Screen.h"
#include "platform/runtime/TextFormat.h"

namespace hw::debug {

namespace {

constexpr platform::Color kBackground{0, 0, 0, 0.75f};

}  // namespace

// Font size 16 with 4 lines gives 16 * 1.5 * 5 + 20 = 140.
float AddressableMemoryOverlay::BoxHeight(int fontSize, int lineCount) {
    return static_cast<float>(fontSize) * 1.5f * static_cast<float>(lineCount + 1) + 20;
}

void AddressableMemoryOverlay::OnEnable() {
    overlay.Show(true, kBackground);
    // Forgetting the drawn screen size makes the Draw below place the box again even if nothing
    // changed while it was hidden.
    drawnScreen_ = {};
    BuildText();
    Draw();
}

void AddressableMemoryOverlay::OnDisable() {
    overlay.Show(false, kBackground);
}

void AddressableMemoryOverlay::Update() {
    if (OverlayBox::RebuildDue(lastUpdate_, kRebuildSeconds)) BuildText();
    Draw();
}

void AddressableMemoryOverlay::BuildText() {
    std::string text = "<b><color=#00FFFF>--- ASSETS ---</color></b>";
    if (const house::SkinMaterialsService* skins = house::SkinMaterialsService::Instance()) {
        const int count = skins->GetLoadedUniqueCount();
        const char* colour = count > 0 ? "yellow" : "grey";
        text += '\n';
        text += platform::Format("{0,-18} <color={1}>{2}</color>", "Skin Materials", colour, count);
        const auto& houses = skins->GetTrackedHouses();
        for (const auto& [houseIndex, keys] : houses) {
            text += '\n';
            text +=
                platform::Format("  {0,-16} <color={1}>{2}</color>", "House " + std::to_string(houseIndex),
                                 colour, static_cast<int>(keys.size()));
        }
        // The header and the total are the 2 extra lines: three tracked houses make 5.
        lineCount_ = static_cast<int>(houses.size()) + 2;
    } else {
        text += "\n<color=grey>SkinMaterialsService: not ready</color>";
        lineCount_ = 2;
    }
    statsText_ = std::move(text);
    overlay.SetText(statsText_);
}

void AddressableMemoryOverlay::Draw() {
    if (statsText_.empty()) return;
    // The box moves only when the screen or the line count changes, not every frame.
    const platform::Vector2 screen{static_cast<float>(platform::Screen::width()),
                                   static_cast<float>(platform::Screen::height())};
    if (screen == drawnScreen_ && lineCount_ == drawnLineCount_) return;
    drawnScreen_ = screen;
    drawnLineCount_ = lineCount_;
    const int fontSize = OverlayBox::FontSize(16, platform::Screen::height());
    const float width = screen.x, height = screen.y;
    // Position and width are fractions of the screen: 1920 by 1080 puts the box at (38.4, 648),
    // 480 wide.
    overlay.Place(0.02f * width, 0.6f * height, 0.25f * width, BoxHeight(fontSize, lineCount_), fontSize, 6);
}

}  // namespace hw::debug
