/*
 * Gives scripts eyes and a hand on the painted window. The checking commands repaint the current
 * state, look at the draw list or at the pixels read back, and either report to the output or fill
 * the error text and return false. The mouse command goes the other way: it queues events in the
 * shell and runs frames so that they reach the game. Arguments are parsed in Add before a handler
 * runs, so the handlers work on a filled WindowCommand and never see the raw text.
 */
#include "app/window/WindowCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>

#include "app/Command.h"
#include "app/FrontEnd.h"
#include "app/WorldInput.h"
#include "app/window/PngFile.h"
#include "app/window/WindowShell.h"
#include "platform/engine/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/runtime/DataFolder.h"
#include "platform/ui/UiPath.h"

namespace hw::app {

using platform::DrawList;
using platform::Vector2;

namespace {

// Frames a mouse event needs: taken from the queue at the end of one frame, applied in the next.
constexpr int kMouseFrames = 3;

// Takes at least three bytes and ignores an alpha behind them. Seven characters and the terminator
// fill the buffer exactly: 255, 128, 0 gives "#ff8000".
std::string Hex(const std::uint8_t* rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    return text;
}

// Whole pixels for messages, rounded to the nearest with halves away from zero: 539.5, 20.2 reads
// "540,20".
std::string PointText(Vector2 p) {
    return std::to_string(static_cast<int>(std::lround(p.x))) + "," +
           std::to_string(static_cast<int>(std::lround(p.y)));
}

// The verdict of `drawn` and `drawn-world` on a fresh frame.
// A UI node counts with what is drawn under it (a button and its label); a world object by itself.
bool CheckDrawn(WindowShell& shell, const platform::GameObject& obj, const std::string& name, bool uiNode,
                std::ostream& out, std::string& error) {
    DrawList::Visibility v = shell.Paint().Find(obj, uiNode);
    // The tests run from the broadest reason to the narrowest, so the error names the first that
    // applies: nothing drawn, then off the screen, then covered. The cover pointer is null when
    // nothing lies on top, and is followed only after that test.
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

// Null with the error filled when the name finds nothing or the object is inactive, itself or
// through a parent; callers then just return false.
const platform::GameObject* WorldObject(const std::string& name, std::string& error) {
    const platform::GameObject* object = platform::GameObject::Find(name);
    if (!object || !object->activeInHierarchy()) {
        error = "no world object '" + name + "'";
        return nullptr;
    }
    return object;
}

// Every window command is taken apart by the one checked parser before its handler acts.
using WindowHandler = std::function<bool(const WindowCommand&, std::ostream&, std::string&)>;

// The lambda keeps the name as a pointer, not a copy, so it must outlive the front end's command
// table; the string literals passed below do. A parse failure skips the handler and leaves the
// parser's error as the command's.
void Add(FrontEnd& frontEnd, const char* name, WindowHandler handler) {
    frontEnd.AddCommand(name, [name, handler = std::move(handler)](const std::string& args, std::ostream& out,
                                                                   std::string& error) {
        WindowCommand command;
        return ParseWindowCommand(name, args, command, error) && handler(command, out, error);
    });
}

}  // namespace

// The handlers capture the shell, and for the mouse the front end as well, by reference, so both
// must live as long as commands can still be run.
void AddWindowCommands(FrontEnd& frontEnd, WindowShell& shell) {
    Add(frontEnd, "screenshot",
        [&shell](const WindowCommand& command, std::ostream& out, std::string& error) {
            std::filesystem::path file(command.target);
            if (file.is_relative()) file = std::filesystem::path(platform::DataFolder::Path()) / file;
            // SDL does not promise what the back buffer holds once it has been presented, so the
            // frame is painted again right before its pixels are read.
            shell.Paint();
            PngImage picture;
            if (!shell.ReadPicture(picture, error) || !WritePng(file.string(), picture, error)) return false;
            out << "screenshot " << file.string() << " (" << picture.width << "x" << picture.height << ")\n";
            return true;
        });

    Add(frontEnd, "pixel", [&shell](const WindowCommand& command, std::ostream& out, std::string& error) {
        shell.Paint();
        PngImage picture;
        if (!shell.ReadPicture(picture, error)) return false;
        // Flips y and scales: on a 1080x1920 screen at scale 0.5 the point 540,480 becomes 270,720
        // from the top left.
        Vector2 w = shell.mapping().ToWindow({command.place.x, command.place.y});
        // A point on the right or bottom edge maps one past the last pixel: screen x 1080 at scale
        // 0.5 gives 540 in a picture 540 wide, and is pulled back to 539. Without the clamp the
        // index below could run out of the buffer.
        int x = std::clamp(static_cast<int>(w.x), 0, picture.width - 1);
        int y = std::clamp(static_cast<int>(w.y), 0, picture.height - 1);
        // Rows follow each other without padding, four bytes a pixel. For 270,720 in a picture 540
        // wide this is (720 * 540 + 270) * 4 = 1556280.
        const std::uint8_t* px = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
        // Red, green and blue are judged one by one, and a difference equal to the tolerance still
        // passes: with tolerance 8, 120 against 128 is accepted and 119 is not.
        for (int c = 0; c < 3; ++c) {
            if (std::abs(px[c] - command.rgb[c]) > command.tolerance) {
                error = "the pixel at " + command.place.text + " is " + Hex(px) + ", not " +
                        Hex(command.rgb) + " (tolerance " + std::to_string(command.tolerance) + ")";
                return false;
            }
        }
        out << "pixel " << command.place.text << " " << Hex(px) << "\n";
        return true;
    });

    Add(frontEnd, "drawn", [&shell](const WindowCommand& command, std::ostream& out, std::string& error) {
        const platform::GameObject* node = platform::UiPath::Find(command.target);
        if (!node) {
            error = "no UI node '" + command.target + "'";
            return false;
        }
        return CheckDrawn(shell, *node, command.target, true, out, error);
    });

    Add(frontEnd, "drawn-world",
        [&shell](const WindowCommand& command, std::ostream& out, std::string& error) {
            const platform::GameObject* object = WorldObject(command.target, error);
            // When the lookup fails its error is already set, and the check is not run.
            return object && CheckDrawn(shell, *object, command.target, false, out, error);
        });

    // Every corner of what a world object draws on the screen and under no picture of the interface.
    Add(frontEnd, "drawn-whole",
        [&shell](const WindowCommand& command, std::ostream& out, std::string& error) {
            const platform::GameObject* object = WorldObject(command.target, error);
            if (!object) return false;
            const DrawList::Cut cut = shell.Paint().FindCut(*object);
            if (!cut.drawn) {
                error = "'" + command.target + "' is not drawn";
                return false;
            }
            // A cut without a cover was made by the edge of the screen, so the null pointer picks
            // the wording here.
            if (cut.cut) {
                error = "'" + command.target + "' is cut at " + PointText(cut.at) +
                        (cut.cover ? " by " + DrawList::DescribeSource(*cut.cover) : " by the screen's edge");
                return false;
            }
            out << "drawn-whole " << command.target << "\n";
            return true;
        });

    // A text on another text, or on an icon of another node, in the frame as it is now.
    Add(frontEnd, "overlaps", [&shell](const WindowCommand&, std::ostream& out, std::string& error) {
        const std::vector<platform::Overlap> found = shell.Overlaps();
        // Every overlap is printed before the command fails, so the error carries only the count.
        // The place given is the middle of the shared rectangle: x 100 with width 40 reads 120.
        for (const platform::Overlap& o : found) {
            out << "overlap: " << DrawList::DescribeSource(*o.text) << " on "
                << DrawList::DescribeSource(*o.other)
                << (o.other->kind == platform::DrawKind::Text ? " (text)" : " (icon)") << " at "
                << PointText({o.where.x + o.where.width / 2, o.where.y + o.where.height / 2}) << "\n";
        }
        if (!found.empty()) {
            error = std::to_string(found.size()) + " overlaps (listed above)";
            return false;
        }
        out << "no overlaps\n";
        return true;
    });

    Add(frontEnd, "mouse",
        [&shell, &frontEnd](const WindowCommand& command, std::ostream& out, std::string& error) {
            // A place as `tap` takes it: a screen point, or a world object where the camera shows it.
            auto place = WorldInput(frontEnd.Loop()).Resolve(command.place.text, error);
            // Fails before any event is queued, so a bad place leaves the mouse as it was.
            if (!place) return false;
            using Action = WindowShell::MouseAction;
            const MouseAction action = command.mouse;
            // A click passes through this block and the Up block below, with frames run in between
            // so that the game sees the press and the release in different frames: six frames in
            // all, against three for the other actions.
            if (action == MouseAction::Click || action == MouseAction::Down) {
                shell.PushMouse(Action::Down, *place);
                frontEnd.Loop().RunFrames(kMouseFrames);
            }
            if (action == MouseAction::Move) {
                shell.PushMouse(Action::Move, *place);
                frontEnd.Loop().RunFrames(kMouseFrames);
            }
            // The place was resolved once, before the press, so a click is released where it was
            // pressed even if the world object has since moved on the screen.
            if (action == MouseAction::Click || action == MouseAction::Up) {
                shell.PushMouse(Action::Up, *place);
                frontEnd.Loop().RunFrames(kMouseFrames);
            }
            // Picked by the numeric value of the action, so the words must stay in the order in
            // which MouseAction declares its values.
            constexpr const char* kWords[] = {"click", "down", "move", "up"};
            out << "mouse " << kWords[static_cast<int>(action)] << " " << command.place.text << "\n";
            return true;
        });
}

}  // namespace hw::app
