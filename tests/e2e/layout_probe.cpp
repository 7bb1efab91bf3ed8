// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints where the program, started on a screen of WIDTH x HEIGHT pixels,
// shows its controls, in screen pixels, one per line as KIND [NAME] X Y W H:
//   layout, fond, statusbar, graph (the graph window), legend (`FLegende`), legendscroll
//   (`VScrolleg`); button KEY for the toolbar's push buttons, and openedbutton
//   KEY for them while the legend is shown; panel KEY for the
//   status bar's keyed panels; dialog, slider, value, ok, cancel and closebox
//   KEY for each parameter dialog, named by the panel that opens it, and
//   preset CAPTION for the buttons of its presets, and aircheck, airslider and
//   airpreset KEY for the air choice of the dialog that has one; grab P,
//   the cannon's grab box at position P (0..18, 5 degrees a step); band P, the
//   columns where a drag of the cannon turns it to position P.
// Two more lines give what the scenarios compute points of the scene from:
//   scene X0 Y0 PX PZ: the screen pixel of the scene's origin and the pixels a
//   scene unit spans (x to the right, z upward);
//   muzzle P X Z: the launch point at position P, in scene units.
// It runs the core's start-up on the front-end's display port and text
// metrics, since the panels' widths follow their texts, and places the
// core's twips through the frame's scale and centring; a button's rectangle
// is its slot across the bar's height. The end-to-end scenarios click there.
// Usage: pimo_layout_probe WIDTH HEIGHT (in the program's locale).

#include <iostream>
#include <map>
#include <string>
#include <string_view>

#include <QGuiApplication>

#include "aiming/angle.h"
#include "aiming/grab_boxes.h"
#include "desktop/painting/qt_text_metrics.h"
#include "desktop/platform/qt_locale.h"
#include "desktop/platform/virtual_display.h"
#include "desktop/views/frame_window.h"
#include "desktop/views/scene_widget.h"
#include "fake_ports.h"
#include "range/keys.h"
#include "shell/application.h"
#include "shell/scene_pointer.h"

namespace {

using namespace pimo;

void print(std::string_view kind, std::string_view name, QRect rect)
{
    std::cout << kind << (name.empty() ? "" : " ") << name << ' ' << rect.x() << ' ' << rect.y()
              << ' ' << rect.width() << ' ' << rect.height() << '\n';
}

// Everything the probe needs to start the core as the program does.
struct ProbedProgram {
    explicit ProbedProgram(QSize screen) : display(screen) { StartUp(app); }

    desktop::VirtualDisplay display;
    desktop::QtTextMetrics metrics;
    testing::FakeMessageBox messages;
    const desktop::QtLocale locale;
    testing::FakeDataOut dataOut;
    Application app{Ports{display, metrics, messages, locale, dataOut}};
};

// A rectangle in twips inside a picture box placed at `box` on the screen.
QRect inside(const desktop::Viewport& viewport, QRect box, float left, float top, float width,
             float height)
{
    return viewport.deviceRect(left, top, width, height).translated(box.topLeft());
}

void printButtons(std::string_view kind, const Toolbar& toolbar, const Canon& canon,
                  const desktop::Viewport& viewport, QPoint layout)
{
    const QPoint corner =
        layout + viewport.deviceRect(0, 0, canon.ScaleWidth, toolbar.Height).topLeft();
    for (std::size_t index = 1; index <= toolbar.Buttons.size(); ++index) {
        const Button& button = toolbar.button(index);
        if (button.Style == ButtonStyle::Push && button.Visible) {
            print(kind, button.Key,
                  viewport
                      .deviceRect(toolbar.buttonLeft(index), 0, toolbar.buttonWidth(button),
                                  toolbar.Height)
                      .translated(corner));
        }
    }
}

void printDialogs(const Canon& canon, const desktop::Viewport& viewport, QPoint layout)
{
    for (const ParameterDialog& dialog : canon.dialogs) {
        const std::string_view key = dialog.design->panelKey;
        const PictureBox& box = dialog.box;
        const QRect place =
            viewport.deviceRect(box.Left, box.Top, box.Width, box.Height).translated(layout);
        print("dialog", key, place);
        const ScrollBar& slider = dialog.slider;
        print("slider", key,
              inside(viewport, place, slider.Left, slider.Top, slider.Width, slider.Height));
        const Label& value = dialog.value;
        print("value", key,
              inside(viewport, place, value.Left, value.Top, value.Width, value.Height));
        for (const auto& [name, button] :
             {std::pair{"ok", &dialog.ok}, {"cancel", &dialog.cancel}}) {
            print(
                name, key,
                inside(viewport, place, button->Left, button->Top, button->Width, button->Height));
        }
        const Image& close = dialog.closeBox;
        print("closebox", key,
              inside(viewport, place, close.Left, close.Top, close.Width, close.Height));
        for (std::size_t i = 0; i < dialog.presets.size(); ++i) {
            const CommandButton& preset = dialog.presets[i];
            print("preset", dialog.design->presets[i].caption,
                  inside(viewport, place, preset.Left, preset.Top, preset.Width, preset.Height));
        }
        if (dialog.air) {
            const AirChoice& air = *dialog.air;
            print("aircheck", key,
                  inside(viewport, place, air.enabled.Left, air.enabled.Top, air.enabled.Width,
                         air.enabled.Height));
            print("airslider", key,
                  inside(viewport, place, air.slider.Left, air.slider.Top, air.slider.Width,
                         air.slider.Height));
            print("airpreset", key,
                  inside(viewport, place, air.preset.Left, air.preset.Top, air.preset.Width,
                         air.preset.Height));
        }
    }
}

void printLegend(const Canon& canon, const desktop::Viewport& viewport, QPoint layout)
{
    const PictureBox& frame = canon.FLegende;
    const QRect place =
        viewport.deviceRect(frame.Left, frame.Top, frame.Width, frame.Height).translated(layout);
    print("legend", "", place);
    const ScrollBar& bar = canon.VScrolleg;
    print("legendscroll", "", inside(viewport, place, bar.Left, bar.Top, bar.Width, bar.Height));
    const PictureBox& graphs = canon.Graphefond;
    print("graph", "",
          viewport.deviceRect(graphs.Left, graphs.Top, graphs.Width, graphs.Height)
              .translated(layout));
}

// The cannon's grab boxes and launch points, and the columns of the screen
// whose pointer position turns a dragged cannon to each position: found by
// dragging the core's cannon through every column, from either end of the
// turn, with the front-end's own conversion of a pixel to twips on the cannon.
void printCannon(QSize screen, QRect fond)
{
    ProbedProgram probed(screen);
    Canon& canon = probed.app.canon;
    const double unitX = fond.width() / canon.Fond.ScaleWidth;
    const double unitZ = -fond.height() / canon.Fond.ScaleHeight;
    const double originX = fond.x() - canon.Fond.ScaleLeft * unitX;
    const double originY = fond.y() + canon.Fond.ScaleTop * unitZ;
    std::cout << "scene " << originX << ' ' << originY << ' ' << unitX << ' ' << unitZ << '\n';

    const Image& cannon = canon.ICanon;
    const auto onScreen = [&](float twipsX, float twipsY) {
        return QPointF(originX + (cannon.Left + twipsX / kTwipsPerPixel) * unitX,
                       originY - (cannon.Top - twipsY / kTwipsPerPixel) * unitZ);
    };
    for (std::size_t position = 0; position < kGrabBoxes.size(); ++position) {
        const GrabBox& box = kGrabBoxes[position];
        const std::string name = std::to_string(position);
        print("grab", name,
              QRectF(onScreen(box.xAbove, box.yAbove), onScreen(box.xBelow, box.yBelow)).toRect());
        std::cout << "muzzle " << name << ' ' << canon.MuzzleX[position] << ' '
                  << canon.MuzzleZ[position] << '\n';
    }

    const QRect rows = QRectF(onScreen(0, 0), onScreen(0, cannon.Height * kTwipsPerPixel))
                           .toRect()
                           .adjusted(0, 1, 0, -1);
    std::map<std::int16_t, std::pair<int, int>> bands;
    const auto turnedTo = [&canon](float x, std::int16_t from) {
        canon.AngleIndex = from;
        canon.DraggingCannon = true;
        ICanon_MouseMove(canon, x, 0);
        return canon.AngleIndex;
    };
    for (int column = fond.left(); column <= fond.right(); ++column) {
        const QPointF scene = desktop::scenePointAt(
            canon, QPointF(column - fond.x(), rows.center().y() - fond.y()), fond.size());
        const float x =
            cannonPoint(canon, static_cast<float>(scene.x()), static_cast<float>(scene.y())).x;
        const std::int16_t position = turnedTo(x, 0);
        if (position == turnedTo(x, 18)) {
            auto [band, added] = bands.try_emplace(position, column, column);
            band->second.second = column;
        }
    }
    for (const auto& [position, columns] : bands) {
        print("band", std::to_string(position),
              QRect(columns.first, rows.y(), columns.second - columns.first + 1, rows.height()));
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: pimo_layout_probe WIDTH HEIGHT\n";
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    const QGuiApplication qt(qtArgc, argv);
    const QSize screen(std::stoi(argv[1]), std::stoi(argv[2]));
    ProbedProgram probed(screen);
    const Canon& canon = probed.app.canon;

    const desktop::Viewport viewport = desktop::frameViewport(probed.display, QSizeF(screen));
    const QPoint layout = viewport.screenRect().topLeft();
    print("layout", "", viewport.screenRect());
    const QRect fond =
        viewport.deviceRect(canon.Fond.Left, canon.Fond.Top, canon.Fond.Width, canon.Fond.Height)
            .translated(layout);
    print("fond", "", fond);

    printButtons("button", canon.Toolbar1, canon, viewport, layout);
    // Buttons after the placeholder stand further right while the legend is shown.
    Toolbar opened = canon.Toolbar1;
    opened.button(keys::kPlacelegende).Visible = true;
    printButtons("openedbutton", opened, canon, viewport, layout);

    const StatusBar& bar = canon.StatusBar1;
    const QPoint barCorner =
        layout +
        viewport.deviceRect(0, canon.ScaleHeight - bar.Height, canon.ScaleWidth, bar.Height)
            .topLeft();
    print("statusbar", "",
          viewport.deviceRect(0, 0, canon.ScaleWidth, bar.Height).translated(barCorner));
    for (std::size_t index = 1; index <= bar.Panels.size(); ++index) {
        const Panel& panel = bar.panel(index);
        if (!panel.Key.empty() && panel.Visible) {
            print("panel", panel.Key,
                  viewport.deviceRect(bar.panelLeft(index), 0, panel.Width, bar.Height)
                      .translated(barCorner));
        }
    }

    printDialogs(canon, viewport, layout);
    printLegend(canon, viewport, layout);
    printCannon(screen, fond);
    return 0;
}
