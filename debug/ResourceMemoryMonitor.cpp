/*
 * Shows memory counters as coloured text in an overlay. OnEnable starts the recorders that Rebuild
 * reads and OnDisable disposes them, so the counters are held only while the overlay shows. Update
 * runs two separate checks: engine time decides when the text is rebuilt, and the screen size
 * decides when the box is placed again.
 */
#include "debug/ResourceMemoryMonitor.h"

#include "platform/engine/Screen.h"
#include "platform/runtime/TextFormat.h"

namespace hw::debug {

using platform::MemoryRecorder;

namespace {

constexpr platform::Color kBackground{0, 0, 0, 0.7f};

// Tries the second counter name when the first gives no valid recorder. The result may still be
// invalid, and its line then reads "N/A".
MemoryRecorder StartWithFallback(const char* name, const char* fallback) {
    MemoryRecorder recorder = MemoryRecorder::StartNew(name);
    return recorder.Valid() ? recorder : MemoryRecorder::StartNew(fallback);
}

}  // namespace

void ResourceMemoryMonitor::OnEnable() {
    totalUsedMemoryRecorder_ = MemoryRecorder::StartNew(MemoryRecorder::kTotalUsedMemory);
    systemUsedMemoryRecorder_ = MemoryRecorder::StartNew(MemoryRecorder::kSystemUsedMemory);
    textureMemoryRecorder_ = MemoryRecorder::StartNew("Texture Memory");
    meshMemoryRecorder_ = MemoryRecorder::StartNew("Mesh Memory");
    materialMemoryRecorder_ = MemoryRecorder::StartNew("Material Memory");
    audioMemoryRecorder_ = StartWithFallback("AudioClip Memory", "Audio Memory");
    animationMemoryRecorder_ = StartWithFallback("AnimationClip Memory", "Animation Memory");
    overlay.Show(true, kBackground);
    // Until the next rebuild this shows the initial text or, after a re-enable, the last figures
    // from before.
    overlay.SetText(statsText_);
    // Forgetting the last screen size makes the Draw below place the box even when the screen has
    // not changed.
    drawnScreen_ = {};
    Draw();
}

void ResourceMemoryMonitor::OnDisable() {
    for (MemoryRecorder* r :
         {&totalUsedMemoryRecorder_, &systemUsedMemoryRecorder_, &textureMemoryRecorder_,
          &meshMemoryRecorder_, &audioMemoryRecorder_, &animationMemoryRecorder_, &materialMemoryRecorder_})
        r->Dispose();
    overlay.Show(false, kBackground);
}

void ResourceMemoryMonitor::Update() {
    // lastUpdate_ is kept while the component is disabled, so after a pause of half a second or
    // more the first Update rebuilds at once.
    if (OverlayBox::RebuildDue(lastUpdate_, kRebuildSeconds)) Rebuild();
    Draw();
}

void ResourceMemoryMonitor::Rebuild() {
    std::string sb = "<b><color=#00FF00>--- MEMORY MONITOR ---</color></b>\n";
    // A total that is valid but reads 0 is also passed over for the system figure, so the first
    // line does not show an empty counter.
    if (totalUsedMemoryRecorder_.Valid() && totalUsedMemoryRecorder_.LastValue() > 0)
        AppendMemoryLine(sb, "Total Used:", totalUsedMemoryRecorder_);
    else
        AppendMemoryLine(sb, "System RAM:", systemUsedMemoryRecorder_);
    sb += "-----------------------\n";
    AppendMemoryLine(sb, "Textures:", textureMemoryRecorder_);
    AppendMemoryLine(sb, "Meshes:", meshMemoryRecorder_);
    AppendMemoryLine(sb, "Audio:", audioMemoryRecorder_);
    AppendMemoryLine(sb, "Animations:", animationMemoryRecorder_);
    AppendMemoryLine(sb, "Materials:", materialMemoryRecorder_);
    statsText_ = std::move(sb);
    overlay.SetText(statsText_);
}

void ResourceMemoryMonitor::AppendMemoryLine(std::string& sb, const std::string& label,
                                             const MemoryRecorder& recorder) {
    if (!recorder.Valid()) {
        sb += label + " <color=red>N/A</color>\n";
        return;
    }
    // 52,428,800 bytes give "50.00 MB" in yellow; 5,000 bytes give about 0.005, shown as "0.00 MB"
    // in grey.
    const double megabytes = static_cast<double>(recorder.LastValue()) / 1048576.0;
    sb += platform::Format("{0} <color={1}>{2:F2} MB</color>", label, megabytes > 0.01 ? "yellow" : "grey",
                           megabytes);
    sb += '\n';
}

void ResourceMemoryMonitor::Draw() {
    // The box moves only when the screen changes, not every frame.
    const platform::Vector2 screen{static_cast<float>(platform::Screen::width()),
                                   static_cast<float>(platform::Screen::height())};
    if (screen == drawnScreen_) return;
    drawnScreen_ = screen;
    const int fontSize = OverlayBox::FontSize(18, platform::Screen::height());
    const float width = screen.x, height = screen.y;
    // A 1000 by 2400 screen puts the box at 580, 1032 with a size of 400 by 360 and font size 28.
    // The left offset and width add up to 0.98, leaving 2 % of the screen free on the right.
    overlay.Place(0.58f * width, 0.43f * height, 0.4f * width, 0.15f * height, fontSize, 10);
}

}  // namespace hw::debug
