#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace hw::platform::testing {

// A fresh world on its own loop, a 1000 x 2000 screen, and helpers to place UI nodes in pixels.
class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        Screen::Reset();
        Screen::SetSize(1000, 2000);
        Input::Reset();
    }
    ~UiTest() override {
        Input::Reset();
        Screen::Reset();
    }

    // A node anchored at its parent's bottom-left corner, pivot bottom-left: rect (x, y, w, h) in the
    // parent's units.
    static RectTransform& Node(const std::string& name, Transform* parent, Rect r) {
        RectTransform& rt = UiFactory::CreateNode(name, parent);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({r.width, r.height});
        rt.SetAnchoredPosition({r.x, r.y});
        return rt;
    }
    static Image& ImageNode(const std::string& name, Transform* parent, Rect r) {
        return Node(name, parent, r).gameObject().AddComponent<Image>();
    }
    static RectTransform& Full(const std::string& name, Transform* parent) {
        RectTransform& rt = UiFactory::CreateNode(name, parent);
        UiFactory::Stretch(rt);
        return rt;
    }

    FrameLoop loop_;
};

}  // namespace hw::platform::testing
