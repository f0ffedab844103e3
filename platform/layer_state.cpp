// The one definition of the GUI layer's process-wide state (layer_state.h).
#include "platform/layer_state.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTextBrowser>

namespace plat {

LayerState g_layer;

}  // namespace plat
