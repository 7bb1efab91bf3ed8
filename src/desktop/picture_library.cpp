/*
 * Reads the program's SVG pictures from its resources once, at construction, and renders them on
 * demand at the exact device pixel size asked for. Rendered pixmaps are cached, so that repeated
 * paints only look them up, and cursors are made from the same pixmaps. A missing or mismatched
 * resource stops nothing: it is noted in `problems_`, and a picture that could not be loaded later
 * comes out as a null pixmap or the arrow cursor.
 */
#include "desktop/picture_library.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

#include "desktop/picture_files.h"

namespace pimo::desktop {

// The hot spot is in pixels of the picture's design size; cursor() scales it.
struct PictureLibrary::Entry {
    QSvgRenderer renderer;
    QPoint hotSpot;
};

namespace {

// The sets loaded at construction. A picture of a set left out here is never found, and so comes
// out null.
constexpr std::array kSets{PictureSet::Canons,   PictureSet::Mediacanon, PictureSet::ToolbarIma,
                           PictureSet::Pointeur, PictureSet::Dialogs,    PictureSet::PanelNames,
                           PictureSet::AxisNames};

// A disabled button's picture: its own shapes in light grey, half see-through.
QImage greyed(QImage image)
{
    // Plain ARGB32 keeps colour and alpha apart. In a premultiplied format, halving the alpha
    // alone would leave colours brighter than their alpha allows.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Squeezes the greys into the upper half of the range: black becomes 128, white 128 +
            // 127 = 255. An opaque pixel ends with alpha 127.
            const int grey = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
    return image;
}

// Needs 32-bit pixels with alpha in the top byte. It gives up at the first row with a see-through
// pixel, so only opaque pictures are read to the end.
bool isOpaque(const QImage& image)
{
    // Read once: the landscape at 4K has four million pixels to go through.
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + width, [](QRgb pixel) { return qAlpha(pixel) == 255; })) {
            return false;
        }
    }
    return true;
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

}  // namespace

PictureLibrary::PictureLibrary()
{
    // The hot spots must be read before the pictures, because load() looks each pointer's up.
    QFile hotSpotFile(QString::fromLatin1(kHotSpotsResource));
    if (hotSpotFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        hotSpots_ = parseHotSpots(QString::fromUtf8(hotSpotFile.readAll()));
    } else {
        problems_ << QStringLiteral("%1 is missing").arg(hotSpotFile.fileName());
    }
    for (const PictureSet set : kSets) {
        for (int index = 1; index <= pictureCount(set); ++index) {
            load(Picture{set, static_cast<std::int16_t>(index)});
        }
    }
}

// Defined here, where Entry is complete, as destroying the owned entries requires.
PictureLibrary::~PictureLibrary() = default;

void PictureLibrary::load(Picture picture)
{
    const QString resource = pictureResource(picture);
    if (resource.isEmpty()) {
        problems_ << QStringLiteral("no file for picture %1 of set %2")
                         .arg(picture.index)
                         .arg(static_cast<int>(picture.set));
        return;
    }
    auto entry = std::make_unique<Entry>();
    if (!QFile::exists(resource) || !entry->renderer.load(resource) || !entry->renderer.isValid()) {
        problems_ << QStringLiteral("%1 is missing or unreadable").arg(resource);
        return;
    }
    const PixelSize expected = pictureSize(picture);
    const QSize drawn = entry->renderer.defaultSize();
    // A wrong size is only reported. The picture stays usable, since rendering stretches it to the
    // size asked for.
    if (drawn != QSize(expected.width, expected.height)) {
        problems_ << QStringLiteral("%1 is %2 pixels, the layout expects %3")
                         .arg(resource, sizeText(drawn),
                              sizeText({expected.width, expected.height}));
    }
    if (picture.set == PictureSet::Pointeur) {
        const QString file = QFileInfo(resource).fileName();
        if (!hotSpots_.contains(file)) {
            problems_ << QStringLiteral("%1 has no hot spot in %2").arg(file, kHotSpotsResource);
        }
        // A file without a hot spot gets the default point, its top-left corner.
        entry->hotSpot = hotSpots_.value(file);
    }
    entries_.emplace(slotOf(picture), std::move(entry));
}

// Packs set and index into one key: set 2, index 5 gives 2 * 65536 + 5 = 131077. The unsigned cast
// keeps a negative index from spilling its sign bits over the set.
int PictureLibrary::slotOf(Picture picture)
{
    return static_cast<int>(picture.set) << 16 | static_cast<std::uint16_t>(picture.index);
}

PictureLibrary::Entry* PictureLibrary::find(Picture picture)
{
    const auto found = entries_.find(slotOf(picture));
    return found != entries_.end() ? found->second.get() : nullptr;
}

QPixmap PictureLibrary::pixmap(Picture picture, QSizeF logicalSize, qreal pixelRatio,
                               PictureLook look)
{
    Entry* entry = find(picture);
    // Rounds to whole device pixels: a width of 100.3 at ratio 1.5 is 150.45, drawn as 150.
    const QSize device(static_cast<int>(std::lround(logicalSize.width() * pixelRatio)),
                       static_cast<int>(std::lround(logicalSize.height() * pixelRatio)));
    if (entry == nullptr || device.isEmpty()) {
        return {};
    }
    // The ratio is part of the key besides the device size: 100 logical pixels at 1.5 and 150 at 1
    // both take 150 device pixels, but their pixmaps must carry different ratios.
    const RenderKey key{picture, device, pixelRatio, look};
    if (const auto cached = rendered_.constFind(key); cached != rendered_.constEnd()) {
        return *cached;
    }
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels, and the SVG paints only where it has shapes.
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is converted or moved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        entry->renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    }
    // A greyed picture has at most half its alpha, so it needs no test for opacity.
    if (look == PictureLook::Greyed) {
        image = greyed(std::move(image));
    } else if (isOpaque(image)) {
        // An opaque picture, such as the landscape, then copies without blending;
        // the pixels stay where they are, only the format changes.
        image = std::move(image).convertToFormat(QImage::Format_RGB32);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    // With the ratio set, painters draw the pixmap at its logical size rather than one unit for
    // each device pixel.
    pixmap.setDevicePixelRatio(pixelRatio);
    rendered_.insert(key, pixmap);
    return pixmap;
}

QCursor PictureLibrary::cursor(const PointerShape& pointer, double scale, qreal pixelRatio)
{
    Entry* entry = find(pointer.MouseIcon);
    if (pointer.MousePointer != MousePointer::Custom || entry == nullptr) {
        return QCursor(Qt::ArrowCursor);
    }
    const PixelSize design = pictureSize(pointer.MouseIcon);
    const QSizeF shown = QSizeF(design.width, design.height) * scale;
    const QPixmap picture = pixmap(pointer.MouseIcon, shown, pixelRatio);
    // The hot spot follows the layout scale but not the pixel ratio, because QCursor takes it in
    // logical pixels: 5 at scale 1.5 is 7.5, rounded to 8.
    return QCursor(picture, static_cast<int>(std::lround(entry->hotSpot.x() * scale)),
                   static_cast<int>(std::lround(entry->hotSpot.y() * scale)));
}

void ShownPointer::show(QWidget& widget, PictureLibrary& pictures, const PointerShape& pointer,
                        double scale)
{
    // Skips setting the cursor again while shape and scale are unchanged. The widget is not
    // remembered, so one ShownPointer must serve a single widget.
    if (shape_ == pointer && scale_ == scale) {
        return;
    }
    shape_ = pointer;
    scale_ = scale;
    widget.setCursor(pictures.cursor(pointer, scale, widget.devicePixelRatioF()));
}

}  // namespace pimo::desktop
