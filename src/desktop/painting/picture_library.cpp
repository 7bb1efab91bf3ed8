// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/picture_library.h"

#include <array>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>
#include <vector>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>
#include <QWidget>

#include "desktop/painting/picture_files.h"

namespace pimo::desktop {

// Loads the vector pictures on worker threads and turns them into pixmaps at the sizes asked for.
// The constructor starts loadAll, which fills entries_ and problems_; find and problems wait for
// it, so callers never see them half filled. An Entry then serves one picture: prepare may start a
// drawing on another thread, and pixmap collects it, or draws by itself, and keeps the result in
// rendered_ under a RenderKey. Cursors are made from the same pixmaps. rendered_ has no lock, so
// pixmap, prepare and cursor belong on one thread.
struct PictureLibrary::Entry {
    // Declared before prepared and so destroyed after it: the future of a std::async drawing waits
    // in its destructor, and the renderer is still there until then.
    QSvgRenderer renderer;
    bool opaque = false;
    QPoint hotSpot;
    // At most one drawing on another thread, so that the renderer is used by one thread at a time.
    std::future<QImage> prepared;
    RenderKey preparedKey{};
};

namespace {

constexpr std::size_t kLoadingThreads = 4;

// A disabled button's picture: its own shapes as a half see-through grey wash,
// as dark as they are. What is white in the picture, such as the card behind a
// graph, lets the button's face show through, so that no disabled picture
// stands out lighter than the face it lies on, whatever that face's colour.
QImage greyed(QImage image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int darkness = 255 - qGray(line[x]);
            // Opaque black gives 255 * 255 / 510 = 127, about half; opaque white gives 0 and
            // vanishes.
            line[x] = qRgba(0, 0, 0, qAlpha(line[x]) * darkness / (2 * 255));
        }
    }
    return image;
}

// An opaque picture, such as the landscape, is drawn without an alpha channel
// and then copies without blending.
QImage drawn(QSvgRenderer& renderer, QSize device, bool opaque)
{
    QImage image(device, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    }
    return image;
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

}  // namespace

struct PictureLibrary::Loaded {
    std::unique_ptr<Entry> entry;
    QStringList problems;
};

PictureLibrary::PictureLibrary()
{
    QFile hotSpotFile(QString::fromLatin1(kHotSpotsResource));
    if (hotSpotFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Done before the loading starts, because the workers read hotSpots_ without a lock and
        // loadAll adds to problems_ as well.
        hotSpots_ = parseHotSpots(QString::fromUtf8(hotSpotFile.readAll()));
    } else {
        problems_ << QStringLiteral("%1 is missing").arg(hotSpotFile.fileName());
    }
    std::vector<Picture> all;
    for (const PictureSet set : kPictureSets) {
        for (int index = 1; index <= pictureCount(set); ++index) {
            all.push_back(Picture{set, static_cast<std::int16_t>(index)});
        }
    }
    // Reading some fifty vector sources is a good part of the start: it goes on
    // on a few other threads while the program starts, and whatever asks for
    // a picture waits for it.
    loaded_ = std::async(std::launch::async, [this, all = std::move(all),
                                              home = QThread::currentThread()] {
                  loadAll(all, home);
              }).share();
}

void PictureLibrary::loadAll(const std::vector<Picture>& all, QThread* home)
{
    std::vector<Loaded> loaded(all.size());
    // hardware_concurrency may give 0 when the count is unknown; the clamp still leaves one
    // worker.
    const std::size_t workers =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kLoadingThreads);
    std::vector<std::future<void>> loading;
    for (std::size_t worker = 0; worker < workers; ++worker) {
        loading.push_back(std::async(std::launch::async, [&, worker] {
            // Worker 1 of 4 loads pictures 1, 5, 9 and so on; no two threads write the same slot
            // of `loaded`, so it needs no lock.
            for (std::size_t i = worker; i < all.size(); i += workers) {
                loaded[i] = load(all[i], hotSpots_);
                // The renderers belong to the thread that made the library.
                if (loaded[i].entry != nullptr) {
                    // Qt lets an object be moved only from the thread it lives in, so the worker
                    // that made it has to do this.
                    loaded[i].entry->renderer.moveToThread(home);
                }
            }
        }));
    }
    for (std::future<void>& done : loading) {
        done.get();
    }
    // Gathered by one thread in the order of `all`, so the problems come out in the same order
    // whatever the timing of the workers.
    for (std::size_t i = 0; i < all.size(); ++i) {
        problems_ << loaded[i].problems;
        if (loaded[i].entry != nullptr) {
            entries_.emplace(slotOf(all[i]), std::move(loaded[i].entry));
        }
    }
}

const QStringList& PictureLibrary::problems() const
{
    loaded_.wait();
    return problems_;
}

PictureLibrary::~PictureLibrary()
{
    // The loading task uses the members through `this`, so none may be destroyed before it ends.
    loaded_.wait();
}

PictureLibrary::Loaded PictureLibrary::load(Picture picture, const HotSpots& hotSpots)
{
    Loaded loaded;
    const QString resource = pictureResource(picture);
    if (resource.isEmpty()) {
        loaded.problems << QStringLiteral("no file for picture %1 of set %2")
                               .arg(picture.index)
                               .arg(static_cast<int>(picture.set));
        return loaded;
    }
    auto entry = std::make_unique<Entry>();
    if (!QFile::exists(resource) || !entry->renderer.load(resource) || !entry->renderer.isValid()) {
        loaded.problems << QStringLiteral("%1 is missing or unreadable").arg(resource);
        return loaded;
    }
    entry->opaque = isOpaquePicture(picture);
    const PixelSize expected = pictureSize(picture);
    const QSize drawnSize = entry->renderer.defaultSize();
    // A wrong size is only reported: the entry is kept, and the picture is still drawn to fill the
    // size asked for.
    if (drawnSize != QSize(expected.width, expected.height)) {
        loaded.problems << QStringLiteral("%1 is %2 pixels, the layout expects %3")
                               .arg(resource, sizeText(drawnSize),
                                    sizeText({expected.width, expected.height}));
    }
    if (picture.set == PictureSet::Pointeur) {
        const QString file = QFileInfo(resource).fileName();
        if (!hotSpots.contains(file)) {
            loaded.problems << QStringLiteral("%1 has no hot spot in %2")
                                   .arg(file, QString::fromLatin1(kHotSpotsResource));
        }
        entry->hotSpot = hotSpots.value(file);
    }
    loaded.entry = std::move(entry);
    return loaded;
}

int PictureLibrary::slotOf(Picture picture)
{
    // The index takes the lowest 16 bits and the set those above: set value 2 with index 3 gives 2
    // * 65536 + 3 = 131075. The unsigned cast keeps a negative index from spilling its sign into
    // the set.
    return static_cast<int>(picture.set) << 16 | static_cast<std::uint16_t>(picture.index);
}

PictureLibrary::Entry* PictureLibrary::find(Picture picture)
{
    loaded_.wait();
    const auto found = entries_.find(slotOf(picture));
    return found != entries_.end() ? found->second.get() : nullptr;
}

QSize PictureLibrary::devicePixels(QSizeF logicalSize, qreal pixelRatio)
{
    // Rounded to the nearest pixel: 25 logical pixels at a ratio of 1.5 are 37.5, drawn as 38.
    return {static_cast<int>(std::lround(logicalSize.width() * pixelRatio)),
            static_cast<int>(std::lround(logicalSize.height() * pixelRatio))};
}

void PictureLibrary::keepPrepared(Entry& entry)
{
    if (entry.prepared.valid()) {
        // get waits for the drawing to end and leaves prepared invalid, so a result is taken once.
        // The pixmap is made here, on the caller's thread, as QPixmap belongs to the GUI thread.
        QPixmap pixmap = QPixmap::fromImage(entry.prepared.get());
        pixmap.setDevicePixelRatio(entry.preparedKey.pixelRatio);
        rendered_.insert(entry.preparedKey, pixmap);
    }
}

QPixmap PictureLibrary::pixmap(Picture picture, QSizeF logicalSize, qreal pixelRatio,
                               PictureLook look)
{
    Entry* entry = find(picture);
    const QSize device = devicePixels(logicalSize, pixelRatio);
    if (entry == nullptr || device.isEmpty()) {
        return {};
    }
    // Before the lookup, for two reasons: the prepared picture may be the one asked for, and a
    // drawing still running must end before this thread uses the same renderer.
    keepPrepared(*entry);
    const RenderKey key{picture, device, pixelRatio, look};
    if (const auto cached = rendered_.constFind(key); cached != rendered_.constEnd()) {
        return *cached;
    }
    // A disabled look is made from the normal one rather than drawn again.
    QPixmap pixmap =
        QPixmap::fromImage(look == PictureLook::Greyed
                               ? greyed(this->pixmap(picture, logicalSize, pixelRatio).toImage())
                               : drawn(entry->renderer, device, entry->opaque));
    pixmap.setDevicePixelRatio(pixelRatio);
    rendered_.insert(key, pixmap);
    return pixmap;
}

void PictureLibrary::prepare(Picture picture, QSizeF logicalSize, qreal pixelRatio)
{
    Entry* entry = find(picture);
    const QSize device = devicePixels(logicalSize, pixelRatio);
    const RenderKey key{picture, device, pixelRatio, PictureLook::Normal};
    if (entry == nullptr || device.isEmpty() || rendered_.contains(key)) {
        return;
    }
    if (entry->prepared.valid()) {
        // Nothing to do when this very picture is under way. When another size is still being
        // drawn, the request is dropped rather than waited for, and pixmap draws it itself later.
        if (entry->preparedKey == key ||
            entry->prepared.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return;
        }
        keepPrepared(*entry);
    }
    entry->preparedKey = key;
    entry->prepared = std::async(std::launch::async, [entry, device] {
        return drawn(entry->renderer, device, entry->opaque);
    });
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
    // The hot spot follows the scale but not pixelRatio, since QCursor counts it in logical
    // pixels: 5 at a scale of 1.5 is 7.5, rounded to 8.
    return QCursor(picture, static_cast<int>(std::lround(entry->hotSpot.x() * scale)),
                   static_cast<int>(std::lround(entry->hotSpot.y() * scale)));
}

void ShownPointer::show(QWidget& widget, PictureLibrary& pictures, const PointerShape& pointer,
                        double scale)
{
    // shape_ is empty before the first call and equals no pointer then, so the first call sets the
    // cursor.
    if (shape_ == pointer && scale_ == scale) {
        return;
    }
    shape_ = pointer;
    scale_ = scale;
    widget.setCursor(pictures.cursor(pointer, scale, widget.devicePixelRatioF()));
}

}  // namespace pimo::desktop
