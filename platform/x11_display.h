#pragma once
// Calls straight to the X display, where Qt has none. Private to the layer's .cpp
// files; on another platform each does nothing.
class QWidget;

namespace plat {

// Sends what Qt has queued for the display, without waiting for an answer; Qt
// itself sends it only when its loop next runs.
void SendToDisplayNow();

// Makes the picture of a top-level window its background on the display, so that
// the server draws it whenever the window shows, without the program. False (and
// nothing done) where that cannot be done: another platform, a window not yet
// made, a screen whose pixels are not 32-bit words of 8-bit red, green and blue.
bool PictureAsBackground(QWidget* top);

}  // namespace plat
