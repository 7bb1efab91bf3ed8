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

#include "desktop/painting/cursor_hot_spots.h"
#include "ui/mouse_pointer.h"
#include "ui/picture.h"

class QSvgRenderer;
class QThread;
class QWidget;

namespace pimo::desktop {

enum class PictureLook : std::uint8_t { Normal, Greyed };

// Every picture of the program, drawn from its vector source at the size it is
// shown at, so that it stays crisp at any scale. Rendered pixmaps are kept.
// The sources are read on other threads from construction on; whatever asks
// for a picture or for the problems waits until they are read.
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
    // Starts drawing the picture at that size on another thread, for the pixmap
    // about to be asked for: a picture as large as the landscape on a 4K
    // screen takes longer to draw than the rest of the first frame.
    void prepare(Picture picture, QSizeF logicalSize, qreal pixelRatio);

    // The pointer shape as a cursor for a layout shown at `scale`.
    [[nodiscard]] QCursor cursor(const PointerShape& pointer, double scale, qreal pixelRatio);

private:
    struct Entry;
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
    [[nodiscard]] static Loaded load(Picture picture, const HotSpots& hotSpots);
    void loadAll(const std::vector<Picture>& all, QThread* home);

    HotSpots hotSpots_;
    std::unordered_map<int, std::unique_ptr<Entry>> entries_;
    QHash<RenderKey, QPixmap> rendered_;
    QStringList problems_;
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
