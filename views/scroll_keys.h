#pragma once
// The keys with which the passage and the verse list scroll themselves.
#include "platform/messages.h"

// Page Up, Page Down and the Up and Down arrows go to w as the scroll messages of a
// page or line request. Returns false, sending nothing, for any other key.
bool SendScrollKey(plat::Window w, int key);
