#pragma once
// The application object, the message loop with the accelerator table first, the
// quit message, and pumping waiting messages while a long job runs.
#include <span>

#include "platform/messages.h"

namespace plat {

// One row of an accelerator resource: a key with modifiers that sends a command.
struct Accelerator {
  int key = 0;        // Key
  int modifiers = 0;  // Modifiers bits
  int command = 0;
};

// True when a display (or QT_QPA_PLATFORM) is there to start on.
bool HasDisplay();
// Starts the application object once; false when it cannot start (no display).
bool StartApplication(int& argc, char** argv);
// Ends what StartApplication began; windows still alive are destroyed first.
void StopApplication();

// Gives the keys of this table to `target` before any window sees them: a matching
// key sends Command(command) to target unless target's menu greys that item, in
// which case the key does nothing. An empty table removes it.
void SetAccelerators(Window target, std::span<const Accelerator> table);

// Runs the loop until PostQuit; returns the quit code.
int RunMessageLoop();
// Ends the running loop with a code once the current message is done.
void PostQuit(int code);
// Handles every waiting message, then returns (abort procedures use this).
void PumpWaitingMessages();

}  // namespace plat
