#pragma once
// Ending the program from outside: SIGTERM and SIGINT (a logout, kill, Ctrl+C in
// the terminal) become a Close message to the main window, so that they end the
// program the way its close button does, shutdown and all.
#include "platform/messages.h"

namespace plat {

// Catches SIGTERM and SIGINT from now on. Each asks w to close as soon as the
// message loop is free: a modal dialog, message box or menu open then is cancelled
// first, and while w is disabled for any other reason the request waits. A signal
// that arrives while the program shuts down changes nothing. False when the signals
// cannot be caught (they then keep their default action).
bool CloseOnTerminationSignals(Window w);
// Gives both signals back their default action.
void StopTerminationSignals();

}  // namespace plat
