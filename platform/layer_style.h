#pragma once
// The application's style. Private to the layer's .cpp files.
class QStyle;

namespace plat {

// A style over `base` (the platform's own when null) that draws everything as
// base does; the application takes ownership when it is set.
QStyle* NewLayerStyle(QStyle* base);

}  // namespace plat
