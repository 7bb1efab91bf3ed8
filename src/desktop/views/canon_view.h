// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QWidget>

#include "desktop/help/help_window.h"
#include "desktop/painting/paint_record.h"
#include "desktop/painting/picture_library.h"
#include "desktop/painting/viewport.h"
#include "desktop/painting/windowless_painting.h"
#include "desktop/views/graph_window_view.h"
#include "desktop/views/legend_view.h"
#include "desktop/views/parameter_dialog_view.h"
#include "desktop/views/scene_widget.h"
#include "desktop/views/session.h"
#include "desktop/views/status_bar_view.h"
#include "desktop/views/toolbar_view.h"

class QLabel;

namespace pimo::desktop {

// The scene window `Canon`, covering the whole layout: every control of the
// core as a widget at its place, shown as the core has it after every event.
class CanonView : public QWidget {
    Q_OBJECT

public:
    CanonView(Session& session, PictureLibrary& pictures, QWidget* parent);

    void setViewport(const Viewport& viewport);
    // Shows the core's state again.
    void sync();

    [[nodiscard]] ToolbarView* toolbar() const { return toolbar_; }
    [[nodiscard]] StatusBarView* statusBar() const { return statusBar_; }
    [[nodiscard]] SceneWidget* scene() const { return scene_; }
    [[nodiscard]] QLabel* title() const { return title_; }
    // In the order of the core's dialogs. The graph window, the dialogs and the help are
    // made when first needed: no pupil waits at the start for what they have not asked for.
    [[nodiscard]] ParameterDialogView* dialog(std::size_t index);
    [[nodiscard]] HelpWindow* help();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void connectEvents();
    void connectDialog(std::size_t index);
    void connectHelp();
    [[nodiscard]] GraphWindowView& graphWindow();
    void syncTitle();
    void stackDialogs();

    Session* session_;
    PictureLibrary* pictures_;
    Viewport viewport_;
    WindowlessPainter windowless_;
    QLabel* title_;
    PaintRecord titleShown_;
    SceneWidget* scene_;
    std::optional<GraphWindowView> graphWindow_;
    std::array<ParameterDialogView*, kParameterCount> dialogs_{};
    std::vector<ParameterDialogView*>
        dialogStack_;  // the dialogs made, back to front, as last stacked
    StatusBarView* statusBar_;
    ToolbarView* toolbar_;
    LegendView legend_;
    HelpWindow* help_ = nullptr;
};

// Where the scene `Fond` stands in the scene window shown at `viewport`.
[[nodiscard]] QRect sceneRect(const Canon& canon, const Viewport& viewport);

// Starts drawing on other threads the pictures that the scene window shows
// first at `viewport` on a device of `pixelRatio`: the scene's and the
// toolbar's, the ones that take longest. The window can be made meanwhile.
void prepareFirstFrame(PictureLibrary& pictures, const Canon& canon, const Viewport& viewport,
                       qreal pixelRatio);

}  // namespace pimo::desktop
