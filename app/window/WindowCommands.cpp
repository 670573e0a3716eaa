#include "app/window/WindowCommands.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "app/FrontEnd.h"
#include "app/WorldInput.h"
#include "app/window/PngFile.h"
#include "app/window/WindowShell.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/render/Looks.h"
#include "platform/runtime/DataFolder.h"
#include "platform/ui/UiPath.h"

namespace hw::app {

using platform::DrawList;
using platform::Vector2;

namespace {

// Frames a mouse event needs: taken from the queue at the end of one frame, applied in the next.
constexpr int kMouseFrames = 3;

bool ParsePoint(const std::string& text, Vector2& out, std::string& error) {
    float x = 0, y = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%f,%f%c", &x, &y, &tail) != 2) {
        error = "a point is X,Y in screen pixels, not '" + text + "'";
        return false;
    }
    if (x < 0 || y < 0 || x >= static_cast<float>(platform::Screen::width()) ||
        y >= static_cast<float>(platform::Screen::height())) {
        error = "the point " + text + " is off the screen";
        return false;
    }
    out = {x, y};
    return true;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string Hex(const std::uint8_t* rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    return text;
}

std::string PointText(Vector2 p) {
    return std::to_string(static_cast<int>(std::lround(p.x))) + "," +
           std::to_string(static_cast<int>(std::lround(p.y)));
}

// The verdict of `drawn` and `drawn-world` on a fresh frame.
// A UI node counts with what is drawn under it (a button and its label); a world object by itself.
bool CheckDrawn(WindowShell& shell, const platform::GameObject& obj, const std::string& name, bool uiNode,
                std::ostream& out, std::string& error) {
    DrawList::Visibility v = shell.Paint().Find(obj, uiNode);
    if (!v.drawn) {
        error = "'" + name + "' is not drawn";
        return false;
    }
    if (!v.onScreen) {
        error = "'" + name + "' is drawn off the screen, around " + PointText(v.center);
        return false;
    }
    if (v.cover) {
        error = "'" + name + "' is covered at " + PointText(v.center) + " by " +
                DrawList::DescribeSource(*v.cover);
        return false;
    }
    out << (uiNode ? "drawn " : "drawn-world ") << name << " at " << PointText(v.center) << "\n";
    return true;
}

}  // namespace

void AddWindowCommands(FrontEnd& frontEnd, WindowShell& shell) {
    frontEnd.AddCommand(
        "screenshot", [&shell](const std::string& args, std::ostream& out, std::string& error) {
            if (args.empty()) {
                error = "usage: screenshot FILE";
                return false;
            }
            std::filesystem::path file(args);
            if (file.is_relative()) file = std::filesystem::path(platform::DataFolder::Path()) / file;
            shell.Paint();
            PngImage picture;
            if (!shell.ReadPicture(picture, error) || !WritePng(file.string(), picture, error)) return false;
            out << "screenshot " << file.string() << " (" << picture.width << "x" << picture.height << ")\n";
            return true;
        });

    frontEnd.AddCommand("pixel", [&shell](const std::string& args, std::ostream& out, std::string& error) {
        auto words = Words(args);
        Vector2 at;
        platform::Color want;
        if (words.size() < 2 || words.size() > 3 || !platform::Looks::ParseColor(words[1], want)) {
            error = "usage: pixel X,Y #RRGGBB [TOLERANCE]";
            return false;
        }
        if (!ParsePoint(words[0], at, error)) return false;
        int tolerance = 8;
        if (words.size() == 3 && (std::sscanf(words[2].c_str(), "%d", &tolerance) != 1 || tolerance < 0)) {
            error = "the tolerance is a whole number of colour steps, not '" + words[2] + "'";
            return false;
        }
        shell.Paint();
        PngImage picture;
        if (!shell.ReadPicture(picture, error)) return false;
        Vector2 w = shell.mapping().ToWindow(at);
        int x = std::min(picture.width - 1, static_cast<int>(w.x));
        int y = std::min(picture.height - 1, static_cast<int>(w.y));
        const std::uint8_t* px = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
        const float wanted[3] = {want.r, want.g, want.b};
        for (int c = 0; c < 3; ++c) {
            if (std::abs(px[c] - static_cast<int>(std::lround(wanted[c] * 255))) > tolerance) {
                std::uint8_t w8[3] = {static_cast<std::uint8_t>(std::lround(want.r * 255)),
                                      static_cast<std::uint8_t>(std::lround(want.g * 255)),
                                      static_cast<std::uint8_t>(std::lround(want.b * 255))};
                error = "the pixel at " + words[0] + " is " + Hex(px) + ", not " + Hex(w8) + " (tolerance " +
                        std::to_string(tolerance) + ")";
                return false;
            }
        }
        out << "pixel " << words[0] << " " << Hex(px) << "\n";
        return true;
    });

    frontEnd.AddCommand("drawn", [&shell](const std::string& args, std::ostream& out, std::string& error) {
        if (args.empty()) {
            error = "usage: drawn PATH";
            return false;
        }
        const platform::GameObject* node = platform::UiPath::Find(args);
        if (!node) {
            error = "no UI node '" + args + "'";
            return false;
        }
        return CheckDrawn(shell, *node, args, true, out, error);
    });

    frontEnd.AddCommand("drawn-world",
                        [&shell](const std::string& args, std::ostream& out, std::string& error) {
                            if (args.empty()) {
                                error = "usage: drawn-world NAME";
                                return false;
                            }
                            const platform::GameObject* object = platform::GameObject::Find(args);
                            if (!object || !object->activeInHierarchy()) {
                                error = "no world object '" + args + "'";
                                return false;
                            }
                            return CheckDrawn(shell, *object, args, false, out, error);
                        });

    frontEnd.AddCommand(
        "mouse", [&shell, &frontEnd](const std::string& args, std::ostream& out, std::string& error) {
            auto words = Words(args);
            Vector2 at;
            if (words.size() != 2 ||
                (words[0] != "click" && words[0] != "down" && words[0] != "move" && words[0] != "up")) {
                error = "usage: mouse click|down|move|up X,Y|NAME";
                return false;
            }
            // A place as `tap` takes it: a screen point, or a world object where the camera shows it.
            auto place = WorldInput(frontEnd.Loop()).Resolve(words[1], error);
            if (!place) return false;
            at = *place;
            using Action = WindowShell::MouseAction;
            if (words[0] == "click" || words[0] == "down") {
                shell.PushMouse(Action::Down, at);
                frontEnd.Loop().RunFrames(kMouseFrames);
            }
            if (words[0] == "move") {
                shell.PushMouse(Action::Move, at);
                frontEnd.Loop().RunFrames(kMouseFrames);
            }
            if (words[0] == "click" || words[0] == "up") {
                shell.PushMouse(Action::Up, at);
                frontEnd.Loop().RunFrames(kMouseFrames);
            }
            out << "mouse " << words[0] << " " << words[1] << "\n";
            return true;
        });
}

}  // namespace hw::app
