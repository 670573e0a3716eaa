#pragma once

namespace hw::app {

class FrontEnd;
class WindowShell;

// The commands only the window has, added to the front end's language:
//   screenshot FILE               the picture as a PNG (a relative FILE is in the data folder)
//   pixel X,Y #RRGGBB [TOL]       fails unless the pixel at the screen point has that colour
//   drawn PATH                    fails unless the UI node is drawn on the screen and not covered
//   drawn-world NAME              the same for a world object
//   drawn-whole NAME              fails unless every corner of the world object is on the screen and
//                                 under no picture of the interface
//   mouse click|down|move|up X,Y|NAME
//                                 the mouse at a screen point (or where a world object is shown),
//                                 through the window's event queue
void AddWindowCommands(FrontEnd& frontEnd, WindowShell& shell);

}  // namespace hw::app
