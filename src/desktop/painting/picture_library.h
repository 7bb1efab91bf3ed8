// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <future>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QCursor>
#include <QHash>
#include <QPixmap>
#include <QSizeF>
#include <QStringList>
#include <QThreadPool>

#include "desktop/painting/cursor_hot_spots.h"
#include "desktop/painting/run_length_image.h"
#include "ui/mouse_pointer.h"
#include "ui/picture.h"

class QPainter;
class QSvgRenderer;
class QThread;
class QWidget;

namespace pimo::desktop {

enum class PictureLook : std::uint8_t { Normal, Greyed };

// Every picture of the program, drawn from its vector source at the size it is
// shown at, so that it stays crisp at any scale. Rendered pixmaps are kept;
// an opaque picture, the landscape, is kept packed in runs. The sources are
// read on a few threads from construction on, the same that draw the pictures
// asked for ahead; whatever asks for a picture or for the problems waits
// until they are read.
class PictureLibrary {
public:
    PictureLibrary();
    ~PictureLibrary();
    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;

    // What keeps a picture from being shown as the layout expects; empty when all is well.
    [[nodiscard]] const QStringList& problems() const;

    // The picture filling `logicalSize` on a device of `pixelRatio`; null for no picture.
    [[nodiscard]] QPixmap pixmap(Picture picture, QSizeF logicalSize, qreal pixelRatio = 1,
                                 PictureLook look = PictureLook::Normal);
    // Draws the picture from its vector source into `area` of `painter`, so that
    // a vector file keeps its lines and texts as such.
    void render(QPainter& painter, Picture picture, const QRectF& area);
    // An opaque picture filling `logicalSize`, packed; null for a picture that is not opaque.
    [[nodiscard]] const RunLengthImage* packed(Picture picture, QSizeF logicalSize,
                                               qreal pixelRatio = 1);
    // Starts drawing the picture at that size on another thread, for the pixmap
    // about to be asked for: a picture as large as the landscape on a 4K
    // screen takes longer to draw than the rest of the first frame.
    void prepare(Picture picture, QSizeF logicalSize, qreal pixelRatio);

    // The pointer shape as a cursor for a layout shown at `scale`.
    [[nodiscard]] QCursor cursor(const PointerShape& pointer, double scale, qreal pixelRatio);

private:
    struct Entry;
    struct Drawn;
    struct RenderKey {
        Picture picture;
        QSize devicePixels;
        qreal pixelRatio;
        PictureLook look;

        friend bool operator==(const RenderKey&, const RenderKey&) = default;
        friend size_t qHash(const RenderKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, static_cast<int>(key.picture.set), key.picture.index,
                              key.devicePixels.width(), key.devicePixels.height(), key.pixelRatio,
                              static_cast<int>(key.look));
        }
    };

    [[nodiscard]] static int slotOf(Picture picture);
    [[nodiscard]] static QSize devicePixels(QSizeF logicalSize, qreal pixelRatio);
    // Keeps what is being drawn for the entry, once it is drawn.
    void keepPrepared(Entry& entry);
    [[nodiscard]] Entry* find(Picture picture);
    struct Loaded;
    struct Loading;
    [[nodiscard]] static Loaded load(Picture picture, const HotSpots& hotSpots);
    // Loads every `step`th picture from `first` on.
    void loadShare(Loading& loading, std::size_t first, std::size_t step, QThread* home);
    [[nodiscard]] static Drawn drawnLook(Entry& entry, QSize device);

    HotSpots hotSpots_;
    std::unordered_map<int, std::unique_ptr<Entry>> entries_;
    QHash<RenderKey, QPixmap> rendered_;
    QHash<RenderKey, RunLengthImage> packed_;
    QStringList problems_;
    // Declared last, so that its threads end before what they fill goes.
    QThreadPool threads_;
    std::shared_future<void> loaded_;
};

// Keeps a widget's cursor on a pointer shape; the cursor is made again only
// when the shape or the scale changes.
class ShownPointer {
public:
    void show(QWidget& widget, PictureLibrary& pictures, const PointerShape& pointer, double scale);

private:
    std::optional<PointerShape> shape_;
    double scale_ = 0;
};

}  // namespace pimo::desktop
