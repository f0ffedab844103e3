// Fonts from logical-font descriptions, device contexts over QPainter, text
// metrics and extents, text out with colours and background modes.
#include "platform/dc.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPrinter>
#include <QScreen>
#include <QStaticText>
#include <QWidget>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/layer_state.h"
#include "platform/native.h"
#include "platform/xpm_image.h"

namespace plat {

struct WordPictureSlot {
  Colour text = 0, back = 0;
  QImage picture;  // null until drawn in these colours
};
struct ShapedText {
  int width = 0;
  std::unique_ptr<QStaticText> prepared;  // made on first draw
  WordPictureSlot pictures[2];            // the last two colour pairs drawn in
};
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using StyleTexts = std::unordered_map<std::string, ShapedText, TextHash, std::equal_to<>>;
// A font's character cell in whole pixels. Qt draws the baseline at the rounded
// ascent, but its integer descent rounds the real one down, so ascent + descent can
// end a pixel above the lowest row a g or a p inks; the cell here reaches it.
struct Cell {
  int ascent = 0;
  int descent = 0;
  int Height() const { return ascent + descent; }
};
struct FontObject {
  FontSpec desc;
  QFont font;
  // Metrics for the device resolution last asked for: every word of a layout walk
  // is measured, and building metrics costs more than measuring.
  int metricsDpi = 0;
  std::unique_ptr<QFontMetrics> metrics;
  Cell cell;                    // at metricsDpi
  std::string cacheKey;         // the description as text, shared by every font made from it
  StyleTexts* texts = nullptr;  // the cached texts of this description at textsDpi
  int textsDpi = 0;
};

namespace {

QColor ToColor(Colour c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
Colour FromColor(const QColor& c) {
  return MakeColour(c.red(), c.green(), c.blue());
}

// The whole-pixel cell of a font on a device (null: the screen): the baseline
// where Qt puts it, and below it every row the font's descent reaches into.
Cell CellOf(const QFont& font, QPaintDevice* device) {
  QFontMetricsF real = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
  int ascent = device ? QFontMetrics(font, device).ascent() : QFontMetrics(font).ascent();
  return {ascent, static_cast<int>(std::ceil(real.descent()))};
}

// A positive height asks for a cell height: scale the pixel size until
// the cell comes as close as it can.
int PixelSizeForCell(QFont font, int cell) {
  int size = std::max(1, cell);
  for (int i = 0; i < 3; ++i) {
    font.setPixelSize(size);
    int h = CellOf(font, nullptr).Height();
    if (h == cell || h <= 0) break;
    size = std::max(1, size * cell / h);
  }
  return size;
}

const FontSpec& DefaultSpec() {
  static const FontSpec desc{-16, 400, false, "Times New Roman"};
  return desc;
}

QPaintDevice* DeviceOf(Dc dc) {
  if (dc->painter && dc->painter->isActive()) return dc->painter->device();
  return dc->printer;
}

Font DefaultFont();

// The metrics of the selected font on the context's device, cached in the font
// with its cell.
const QFontMetrics& FontMetricsOf(Dc dc) {
  Font f = dc->font ? dc->font : DefaultFont();
  QPaintDevice* device = DeviceOf(dc);
  int dpi = device ? device->logicalDpiY() : 96;
  if (!f->metrics || f->metricsDpi != dpi) {
    f->metrics = device ? std::make_unique<QFontMetrics>(f->font, device)
                        : std::make_unique<QFontMetrics>(f->font);
    f->cell = CellOf(f->font, device);
    f->metricsDpi = dpi;
  }
  return *f->metrics;
}

// The cell of the selected font on the context's device.
const Cell& CellOfSelected(Dc dc) {
  FontMetricsOf(dc);
  return (dc->font ? dc->font : DefaultFont())->cell;
}

// Views make their fonts afresh for every paint, so shaped texts, widths and the
// pictures of opaque words are kept per font description and resolution for the
// run, as a system font cache would keep them; a full page then costs one blit a
// word, not the shaping and blending of every glyph.
constexpr size_t MaxTextsPerStyle = 40000;
constexpr size_t MaxWordPictures = 12000;

// Never destroyed: prepared texts must not outlive the application's fonts in an
// exit-time destructor, and the cache stays reachable until the process ends.
std::unordered_map<std::string, StyleTexts>& Styles() {
  static auto* styles = new std::unordered_map<std::string, StyleTexts>;
  return *styles;
}

// The texts of the context's font at its device's resolution, found once per font.
StyleTexts& TextsOf(Dc dc) {
  Font f = dc->font ? dc->font : DefaultFont();
  if (!f->texts || f->textsDpi != f->metricsDpi) {
    f->texts = &Styles()[f->cacheKey + std::to_string(f->metricsDpi)];
    f->textsDpi = f->metricsDpi;
  }
  return *f->texts;
}

ShapedText& CachedText(Dc dc, const QFontMetrics& fm, std::string_view cp1252) {
  StyleTexts& texts = TextsOf(dc);
  auto found = texts.find(cp1252);
  if (found != texts.end()) return found->second;
  if (texts.size() >= MaxTextsPerStyle) {
    for (auto& entry : texts)
      g_layer.wordPictures -=
          !entry.second.pictures[0].picture.isNull() + !entry.second.pictures[1].picture.isNull();
    texts.clear();
  }
  ShapedText& made = texts[std::string(cp1252)];
  made.width = fm.horizontalAdvance(ToQt(cp1252));
  return made;
}

const FontSpec& SpecOfSelected(Dc dc) {
  return dc->font ? dc->font->desc : DefaultSpec();
}

Dc NewDc(DcKind kind) {
  auto* dc = new DcObject;
  dc->kind = kind;
  dc->text = SystemColour(SysColour::WindowText);
  dc->back = SystemColour(SysColour::WindowBack);
  return dc;
}

}  // namespace

// Any face is accepted: Qt falls back to a near match, as the system's mapper does.
Font MakeFont(const FontSpec& desc) {
  auto* f = new FontObject;
  f->desc = desc;
  f->font = QFont(ToQt(desc.face));
  int h = desc.height == 0 ? -16 : desc.height;
  f->font.setPixelSize(h < 0 ? -h : PixelSizeForCell(f->font, h));
  f->font.setWeight(
      static_cast<QFont::Weight>(std::clamp(desc.weight == 0 ? 400 : desc.weight, 1, 1000)));
  f->font.setItalic(desc.italic);
  f->cacheKey = std::to_string(desc.height) + ',' + std::to_string(desc.weight) + ',' +
                (desc.italic ? "i," : "r,") + desc.face + '\x1f';
  return f;
}

// Deletes a font from MakeFont; null is ignored.
void DeleteFont(Font f) {
  delete f;
}

// The description a font was made from; the default font's for null.
FontSpec SpecOf(Font f) {
  return f ? f->desc : DefaultSpec();
}

namespace {
// The font of contexts that have none selected; made once, kept for the run.
Font DefaultFont() {
  static Font made = MakeFont(DefaultSpec());
  return made;
}
}  // namespace

const QFont& QtFontOf(Font f) {
  return f ? f->font : DefaultFont()->font;
}

// Inside a Paint message, draws on the window; elsewhere it only measures.
Dc BeginPaint(Window w) {
  QWidget* client = ClientOf(w);
  if (!client || PaintingWidget() != client) return MeasuringDc(w);
  Dc dc = NewDc(DcKind::Paint);
  dc->painter = new QPainter(client);
  return dc;
}

// Ends the paint of BeginPaint and frees its context.
void EndPaint(Window, Dc dc) {
  ReleaseDc(dc);
}

// Measures on a one-pixel image, which has the screen's resolution.
Dc MeasuringDc(Window) {
  Dc dc = NewDc(DcKind::Measure);
  dc->image = new QImage(1, 1, QImage::Format_RGB32);
  dc->painter = new QPainter(dc->image);
  return dc;
}

Dc ImageDc(int width, int height) {
  Dc dc = NewDc(DcKind::Image);
  dc->image = new QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  dc->image->fill(Qt::white);
  dc->painter = new QPainter(dc->image);
  return dc;
}

bool SaveImageDc(Dc dc, const std::string& pngPath) {
  if (!dc || !dc->image) return false;
  if (dc->painter) dc->painter->end();
  bool saved = dc->image->save(QString::fromStdString(pngPath), "PNG");
  if (dc->painter) dc->painter->begin(dc->image);
  return saved;
}

void EndDcPainting(Dc dc) {
  if (dc->painter && dc->painter->isActive()) dc->painter->end();
  delete dc->painter;
  dc->painter = nullptr;
  delete dc->image;
  dc->image = nullptr;
}

// Frees a device context and what it owns; null is ignored. The fonts selected stay the caller's.
void ReleaseDc(Dc dc) {
  if (!dc) return;
  EndDcPainting(dc);
  delete dc;
}

Font SelectFont(Dc dc, Font f) {
  if (!dc) return nullptr;
  Font previous = dc->font;
  dc->font = f;
  return previous;
}

// Sets the colour text is drawn in; returns the one before (0 for a null context).
Colour SetTextColour(Dc dc, Colour c) {
  if (!dc) return 0;
  return std::exchange(dc->text, c);
}

// Sets the colour opaque text fills its cell with; returns the one before (0 for a null context).
Colour SetBackColour(Dc dc, Colour c) {
  if (!dc) return 0;
  return std::exchange(dc->back, c);
}

// Sets whether text fills its cell first; returns the mode before.
BackMode SetBackMode(Dc dc, BackMode mode) {
  if (!dc) return BackMode::Opaque;
  return std::exchange(dc->mode, mode);
}

// The metrics of the selected font on the context's device: the whole-pixel cell of ascent and
// descent, widths and leading. Zero for a null context.
TextMetrics MetricsOf(Dc dc) {
  if (!dc) return {};
  if (const FixedMetrics* fixed = ActiveFixedMetrics()) {
    return {fixed->height,    fixed->height - fixed->descent,
            fixed->descent,   fixed->charWidth,
            fixed->charWidth, 0};
  }
  const QFontMetrics& fm = FontMetricsOf(dc);
  const Cell& cell = CellOfSelected(dc);
  return {cell.Height(),         cell.ascent,   cell.descent,
          fm.averageCharWidth(), fm.maxWidth(), fm.leading()};
}

Size TextExtent(Dc dc, std::string_view cp1252) {
  if (!dc) return {};
  if (const FixedMetrics* fixed = ActiveFixedMetrics()) {
    return {static_cast<int>(cp1252.size()) * fixed->charWidth, fixed->height};
  }
  const QFontMetrics& fm = FontMetricsOf(dc);
  return {CachedText(dc, fm, cp1252).width, CellOfSelected(dc).Height()};
}

namespace {

const QStaticText& PreparedOf(ShapedText& shaped, const QFont& font, std::string_view cp1252) {
  if (!shaped.prepared) {
    shaped.prepared = std::make_unique<QStaticText>(ToQt(cp1252));
    shaped.prepared->setTextFormat(Qt::PlainText);
    shaped.prepared->prepare(QTransform(), font);
  }
  return *shaped.prepared;
}

// Drops every word picture, keeping widths and shaped texts.
void DropWordPictures() {
  for (auto& style : Styles()) {
    for (auto& entry : style.second) {
      for (WordPictureSlot& slot : entry.second.pictures) slot.picture = QImage();
    }
  }
  g_layer.wordPictures = 0;
}

// The picture of a word's cell in the context's colours, drawn on first use.
const QImage& WordPicture(Dc dc, ShapedText& shaped, std::string_view word) {
  for (const WordPictureSlot& slot : shaped.pictures) {
    if (!slot.picture.isNull() && slot.text == dc->text && slot.back == dc->back) {
      return slot.picture;
    }
  }
  if (g_layer.wordPictures >= MaxWordPictures) DropWordPictures();
  // A third colour pair pushes out the older of the two pictures.
  WordPictureSlot& target = shaped.pictures[1];
  if (!target.picture.isNull()) {
    if (!shaped.pictures[0].picture.isNull()) --g_layer.wordPictures;
    shaped.pictures[0] = std::move(target);
  }
  ++g_layer.wordPictures;
  Font f = dc->font ? dc->font : DefaultFont();
  QImage cell(std::max(1, shaped.width), std::max(1, CellOfSelected(dc).Height()),
              QImage::Format_RGB32);
  cell.fill(ToColor(dc->back));
  QPainter painter(&cell);
  painter.setFont(f->font);
  painter.setPen(ToColor(dc->text));
  painter.drawStaticText(0, 0, PreparedOf(shaped, f->font, word));
  painter.end();
  target = {dc->text, dc->back, std::move(cell)};
  return target.picture;
}

// Draws an opaque run word by word, each word with the space after it, at the
// widths the layout measured them with.
void PutOpaqueWords(Dc dc, const QFontMetrics& fm, int x, int y, std::string_view run) {
  while (!run.empty()) {
    size_t end = run.find(' ');
    end = end == std::string_view::npos ? run.size() : end + 1;
    std::string_view word = run.substr(0, end);
    ShapedText& shaped = CachedText(dc, fm, word);
    if (shaped.width > 0) dc->painter->drawImage(x, y, WordPicture(dc, shaped, word));
    x += shaped.width;
    run.remove_prefix(end);
  }
}

}  // namespace

// The cell is the text's extent at (x, y); its baseline lies ascent below y.
void PutText(Dc dc, int x, int y, std::string_view cp1252) {
  if (!dc) return;
  if (RecordingTexts()) {
    RecordText(x, y, cp1252, SpecOfSelected(dc), dc->text, dc->back, dc->mode == BackMode::Opaque,
               dc->kind == DcKind::Print);
  }
  if (!dc->painter || !dc->painter->isActive() || dc->kind == DcKind::Measure) return;
  const FixedMetrics* fixed = ActiveFixedMetrics();
  const QFontMetrics& fm = FontMetricsOf(dc);
  const QFont& font = QtFontOf(dc->font);
  if (dc->painter->font() != font) dc->painter->setFont(font);
  // Fixed test metrics and printers (their own resolution) draw unprepared.
  if (fixed || dc->kind == DcKind::Print) {
    if (dc->mode == BackMode::Opaque) {
      Size extent = TextExtent(dc, cp1252);
      dc->painter->fillRect(x, y, extent.width, extent.height, ToColor(dc->back));
    }
    dc->painter->setPen(ToColor(dc->text));
    dc->painter->drawText(
        x, y + (fixed ? fixed->height - fixed->descent : CellOfSelected(dc).ascent), ToQt(cp1252));
    return;
  }
  if (dc->mode == BackMode::Opaque && dc->painter->device()->devicePixelRatio() == 1) {
    PutOpaqueWords(dc, fm, x, y, cp1252);
    return;
  }
  ShapedText& shaped = CachedText(dc, fm, cp1252);
  if (dc->mode == BackMode::Opaque) {
    dc->painter->fillRect(x, y, shaped.width, CellOfSelected(dc).Height(), ToColor(dc->back));
  }
  PreparedOf(shaped, font, cp1252);
  dc->painter->setPen(ToColor(dc->text));
  // A static text is placed by the top of its line, which is the cell's top.
  dc->painter->drawStaticText(x, y, *shaped.prepared);
}

// The device's drawable size in pixels and its resolution; zero for a context without a device.
DeviceSize SizeOf(Dc dc) {
  QPaintDevice* device = dc ? DeviceOf(dc) : nullptr;
  if (!device) return {};
  return {device->width(), device->height(), device->logicalDpiX(), device->logicalDpiY()};
}

int ScreenDpiY() {
  QScreen* s = qApp ? QGuiApplication::primaryScreen() : nullptr;
  return s ? static_cast<int>(s->logicalDotsPerInchY()) : 96;
}

// Colours of the application palette; the layer sets a fixed palette in test
// mode so that recorded colours are the same on every machine.
Colour SystemColour(SysColour which) {
  if (!qApp) return 0;
  QPalette pal = QApplication::palette();
  switch (which) {
    case SysColour::WindowBack:
      return FromColor(pal.color(QPalette::Base));
    case SysColour::WindowText:
      return FromColor(pal.color(QPalette::Text));
    case SysColour::ButtonFace:
      return FromColor(pal.color(QPalette::Button));
    case SysColour::ButtonText:
      return FromColor(pal.color(QPalette::ButtonText));
    case SysColour::Highlight:
      return FromColor(pal.color(QPalette::Highlight));
    case SysColour::HighlightText:
      return FromColor(pal.color(QPalette::HighlightedText));
    case SysColour::GrayText:
      return FromColor(pal.color(QPalette::Disabled, QPalette::Text));
  }
  return 0;
}

}  // namespace plat
