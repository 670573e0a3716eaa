#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>

#include "app/window/SdlRaster.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/render/Looks.h"
#include "platform/render/UiDrawPass.h"
#include "platform/render/WorldProjector.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace hw::app {
namespace {

using namespace hw::platform;

// The software renderer on a surface in memory, half the phone's screen, as the window draws it; no
// display or video driver is involved.
class RasterTest : public ::testing::Test {
  protected:
    RasterTest() {
        Screen::Reset();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        raster_ = std::make_unique<SdlRaster>(renderer_, looks_);
        canvas_ = &UiFactory::CreateCanvas("Hud");
    }
    ~RasterTest() override {
        raster_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    // An image at a screen rect (pixels of the 1080 x 1920 screen, origin bottom-left).
    Image& Place(const std::string& name, Transform* parent, Rect r, Color color) {
        RectTransform& rt = UiFactory::CreateNode(name, parent);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({r.width, r.height});
        rt.SetAnchoredPosition({r.x, r.y});
        Image& image = rt.gameObject().AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    void Paint() {
        list_.Clear({1080, 1920}, Color::Black());
        UiDrawPass(looks_).Build(list_);
        raster_->Draw(list_, mapping_);
        SDL_RenderPresent(renderer_);
    }
    // The surface's pixel under a screen point.
    SDL_Color At(Vector2 screen) const {
        // The bottom and right edges of the screen fall on the last row and column.
        Vector2 w = mapping_.ToWindow(screen);
        int x = std::min(surface_->w - 1, static_cast<int>(w.x));
        int y = std::min(surface_->h - 1, static_cast<int>(w.y));
        auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Pixels in a screen rect that differ from the colour.
    int CountOther(Rect r, SDL_Color color) const {
        int count = 0;
        for (float y = r.yMin(); y < r.yMax(); y += 2)
            for (float x = r.xMin(); x < r.xMax(); x += 2) {
                SDL_Color c = At({x, y});
                count += c.r != color.r || c.g != color.g || c.b != color.b;
            }
        return count;
    }

    FrameLoop loop_;
    Looks looks_;
    WindowMapping mapping_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRaster> raster_;
    Canvas* canvas_ = nullptr;
    DrawList list_;
};

TEST_F(RasterTest, AnImageFillsItsRectWithItsColour) {
    Place("Red", &canvas_->transform(), {100, 200, 300, 100}, {1, 0, 0, 1});
    Paint();
    SDL_Color centre = At({250, 250});
    EXPECT_EQ(255, centre.r);
    EXPECT_EQ(0, centre.g);
    EXPECT_EQ(0, centre.b);
    EXPECT_EQ(0, At({90, 250}).r);   // left of it
    EXPECT_EQ(0, At({250, 310}).r);  // above it: the y axis is flipped into the window
}

TEST_F(RasterTest, ALabelPutsInkInsideItsRectAndWrapsToIt) {
    Image& back = Place("Back", &canvas_->transform(), {100, 1000, 400, 300}, {0.1f, 0.1f, 0.1f, 1});
    RectTransform& label = UiFactory::CreateNode("Label", &back.transform());
    UiFactory::Stretch(label);
    label.gameObject().AddComponent<Text>().SetText("Sam wakes up in the new house. Boxes everywhere.");
    Paint();
    SDL_Color backColor = At({110, 1010});
    EXPECT_GT(CountOther({100, 1000, 400, 300}, backColor), 200);
    // Wrapped and shrunk to the box: nothing spills out beside it.
    EXPECT_EQ(0, CountOther({500, 1000, 200, 300}, {0, 0, 0, 255}));
}

TEST_F(RasterTest, NothingIsDrawnOutsideAMask) {
    Image& window = Place("Window", &canvas_->transform(), {200, 200, 200, 200}, {0, 0, 0, 0});
    window.gameObject().AddComponent<RectMask2D>();
    Place("Panel", &window.transform(), {-100, -100, 600, 600}, {0, 1, 0, 1});
    Paint();
    EXPECT_EQ(255, At({300, 300}).g);
    EXPECT_EQ(0, CountOther({0, 0, 190, 1920}, {0, 0, 0, 255}));
    EXPECT_EQ(0, CountOther({410, 0, 600, 1920}, {0, 0, 0, 255}));
    EXPECT_EQ(0, CountOther({190, 410, 220, 300}, {0, 0, 0, 255}));
}

TEST_F(RasterTest, AProjectedFloorCoversItsCornersAndTheDimmerDarkensWhatIsUnder) {
    CameraProjection top;
    top.position = {0, 20, 0};
    top.rotation = Quaternion::Euler(90, 0, 0);
    top.orthographic = true;
    top.orthographicSize = 9.6f;  // 100 screen pixels a unit
    top.aspect = 1080.0f / 1920.0f;
    top.pixelWidth = 1080;
    top.pixelHeight = 1920;
    WorldProjector projector;
    projector.Begin(top);
    GameObject& floor = GameObject::Create("Floor");
    list_.Clear({1080, 1920}, Color::Black());
    projector.AddBox(list_, floor.transform(), {0, -0.05f, 0}, {8, 0.1f, 2}, {1, 1, 1, 1}, &floor);
    list_.AddRect({0, 0, 540, 1920}, {0, 0, 0, 0.5f}, DrawSource::None, nullptr);
    raster_->Draw(list_, mapping_);
    SDL_RenderPresent(renderer_);
    EXPECT_EQ(255, At({800, 960}).r);       // the floor's right half, undimmed
    EXPECT_NEAR(128, At({300, 960}).r, 2);  // its left half under the dimmer
    EXPECT_EQ(0, At({800, 1080}).r);        // past the floor's far edge (z = 1)
}

}  // namespace
}  // namespace hw::app
