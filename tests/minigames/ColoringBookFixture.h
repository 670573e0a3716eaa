/*
 * Gives each test its own painting scene and the helpers to drive it. The constructor sets the
 * seed, folder and log sink first, then builds the gameplay objects under a switched-off root and
 * turns them on. A test makes a book with Book, hands it to Load, and paints it either through
 * Tap, which takes the path of a screen click, or through Paint, which stamps a region's mask
 * directly. The region and point helpers read the view, so a book has to be loaded before they are
 * used.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "minigames/coloring/ColoringBookBuilder.h"
#include "minigames/coloring/data/ImagesColoringBookData.h"
#include "minigames/coloring/gameplay/ColoringBookView.h"
#include "minigames/coloring/menu/GameplayMenuController.h"
#include "minigames/coloring/overlays/ColorsPanel.h"
#include "minigames/coloring/overlays/GameplayOverlay.h"
#include "minigames/coloring/services/TextureDrawService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Texture2D.h"
#include "platform/runtime/DataFolder.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Random.h"
#include "platform/ui/RectTransform.h"

namespace hw::minigames::coloring::testing {

// A region of a test book: its box in book pixels and its colour; its shape fills the box.
struct RegionSpec {
    int x, y, w, h;
    platform::Color color;
    int downscale = 0;  // 0: measured when shown
};

// Collects the log's warnings and errors.
class LogLines : public platform::ILogSink {
  public:
    void Write(const platform::LogEntry& entry) override {
        // Info entries are dropped here, so Has can never find one.
        if (entry.level != platform::LogLevel::Info) lines.push_back(entry.message);
    }
    bool Has(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

// The gameplay canvas as the scenes build it, on a virtual clock, painting books made here; its data
// folder is a fresh temporary folder.
class ColoringBookTest : public ::testing::Test {
  public:
    static constexpr platform::Color kRed{0.9f, 0.1f, 0.1f, 1};
    static constexpr platform::Color kBlue{0.1f, 0.2f, 0.9f, 1};

  protected:
    ColoringBookTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        // The fixed seed makes the random draws start alike in every test, whichever ran before.
        platform::Random::InitState(7);
        // The fixture's address tells apart fixtures alive at the same time. A later run can get
        // the same address, so anything left under that name is removed before the folder is made.
        folder_ = std::filesystem::temp_directory_path() /
                  ("hw_coloring_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        platform::DataFolder::Set(folder_.string());
        // Added before the build, so warnings raised while building are in log_ too.
        platform::Log::AddSink(log_);
        root_ = &platform::GameObject::Create("Test");
        root_->SetActive(false);
        win_ = &platform::GameObject::Create("Win", &root_->transform());
        win_->SetActive(false);
        timer_ = &platform::GameObject::Create("Timer", &root_->transform());
        gameplay_ = ColoringBookBuilder::BuildGameplay(root_->transform(), "Paint", true, 5,
                                                       {win_, timer_, nullptr, nullptr});
        root_->SetActive(true);
        loop_.RunFrames(2);
    }
    ~ColoringBookTest() override {
        platform::Log::RemoveSink(log_);
        // The scene goes while preferences, folder and books are still there, since its objects
        // may use them as they are destroyed.
        platform::SceneManager::Reset();
        platform::Preferences::SetCurrent(nullptr);
        std::error_code ec;
        // The error_code form reports a failed removal instead of throwing; an exception leaving a
        // destructor would end the whole test run.
        std::filesystem::remove_all(folder_, ec);
    }

    std::shared_ptr<ImagesColoringBookData> Book(const std::vector<RegionSpec>& specs, int width = 100,
                                                 int height = 60, const std::string& name = "TestBook") {
        auto book = std::make_shared<ImagesColoringBookData>();
        book->name = name;
        book->texture = std::make_shared<platform::Texture2D>(name, width, height);
        book->texture->Fill(platform::Color::White());
        for (std::size_t i = 0; i < specs.size(); ++i) {
            const RegionSpec& s = specs[i];
            RegionData region;
            region.texture = std::make_shared<platform::Texture2D>(name + "_r" + std::to_string(i), s.w, s.h,
                                                                   platform::TextureFormat::RGBAFloat);
            region.texture->Fill(platform::Color::White());
            region.mainColor = s.color;
            region.location = {s.x, s.y};
            region.textureSize = {s.w, s.h};
            // Integer halves: a box at x 10 that is 25 wide gives 10 + 12 = 22.
            region.colorIndexLocation = {s.x + s.w / 2, s.y + s.h / 2};
            region.originalPixelCount = s.w * s.h;
            region.downscale = s.downscale;
            region.downscalePixelCount = s.w * s.h;
            book->regions.push_back(region);
        }
        // Load takes a plain reference, so this list keeps the book alive until the scene is gone,
        // even if the test drops its pointer.
        books_.push_back(book);
        return book;
    }
    void Load(ImagesColoringBookData& book, ColoringBookView::RegionColoringStyle style,
              bool restore = false) {
        gameplay_.controller->LoadColoringBook(book, style, restore);
        loop_.RunFrames(2);
    }
    ColoringBookView& View() { return *gameplay_.view; }
    RegionDataView& Region(int i) { return *View().Regions()[static_cast<std::size_t>(i)]; }
    // The screen point of a book pixel.
    platform::Vector2 At(float x, float y) {
        platform::Rect r = View().Rect()->ScreenRect();
        // The half aims at the pixel's middle rather than its edge. With a size of 100 shown 200
        // wide from 50, x = 10 lands on 50 + 10.5 / 100 * 200 = 71.
        return {r.x + (x + 0.5f) / View().Size().x * r.width, r.y + (y + 0.5f) / View().Size().y * r.height};
    }
    void Tap(float x, float y) {
        View().CheckClickAtScreenPoint(At(x, y));
        loop_.RunFrames(2);
    }
    // Paints the left `share` of a region's box with one brush stamp (a disc) over it, as a stroke's
    // frame does.
    void Paint(int region, float share = 1.0f) {
        RegionDataView& r = Region(region);
        platform::Rect w = r.WorldRect;
        platform::Vector2 centre{w.x + w.width * share / 2, w.y + w.height / 2};
        // The disc's diameter is the diagonal of the painted part plus 2, so its corners are
        // covered. For a 60 x 40 region and a share of 0.5 the part is 30 x 40, the diagonal 50
        // and the side 52; the disc then reaches x = 15 + 26 = 41 at mid height, so more than the
        // share gets painted.
        float side = platform::Vector2{w.width * share, w.height}.Magnitude() + 2;
        TextureDrawService::Instance().DrawBrush(*r.MaskTexture(), platform::Color::White(),
                                                 {{centre.x - side / 2, centre.y - side / 2, side, side}}, w);
        // The region texture is refreshed before the filled pixels are taken from it; the other
        // way round the count would miss this stamp.
        r.UpdateRegionTexture();
        r.UpdateFilledPixelsFromRegionTexture();
    }
    // Looks at the object's own switch, not its parents'; null counts as not shown.
    bool Shown(platform::GameObject* obj) { return obj && obj->activeSelf(); }

    platform::FrameLoop loop_;
    std::filesystem::path folder_;
    std::shared_ptr<LogLines> log_ = std::make_shared<LogLines>();
    platform::GameObject* root_ = nullptr;
    platform::GameObject* win_ = nullptr;
    platform::GameObject* timer_ = nullptr;
    ColoringBookBuilder::Gameplay gameplay_;
    std::vector<std::shared_ptr<ImagesColoringBookData>> books_;
};

}  // namespace hw::minigames::coloring::testing
