// Prints where the program, started on a screen of WIDTH x HEIGHT pixels,
// shows the layout, the scene `Fond`, the toolbar's push buttons and the
// status bar's keyed panels, in screen pixels, one per line:
//   layout X Y W H, fond X Y W H, button KEY X Y W H, panel KEY X Y W H.
// It runs the core's start-up on the front-end's display port and text
// metrics, since the panels' widths follow their texts, and places the
// core's twips through the frame's scale and centring; a button's rectangle
// is its slot across the bar's height. The end-to-end scenarios click there.
// Usage: pimo_layout_probe WIDTH HEIGHT (in the program's locale).

#include <iostream>
#include <string>
#include <string_view>

#include <QGuiApplication>

#include "desktop/frame_window.h"
#include "desktop/qt_locale.h"
#include "desktop/qt_text_metrics.h"
#include "desktop/virtual_display.h"
#include "fake_ports.h"
#include "shell/application.h"

namespace {

void print(std::string_view kind, std::string_view name, QRect rect)
{
    std::cout << kind << (name.empty() ? "" : " ") << name << ' ' << rect.x() << ' ' << rect.y()
              << ' ' << rect.width() << ' ' << rect.height() << '\n';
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
    using namespace pimo;
    const QSize screen(std::stoi(argv[1]), std::stoi(argv[2]));
    desktop::VirtualDisplay display(screen);
    desktop::QtTextMetrics metrics;
    testing::FakeMessageBox messages;
    const desktop::QtLocale locale;
    Application app(Ports{display, metrics, messages, locale});
    StartUp(app);

    const desktop::Viewport viewport = desktop::frameViewport(display, QSizeF(screen));
    const QPoint layout = viewport.screenRect().topLeft();
    const Canon& canon = app.canon;
    print("layout", "", viewport.screenRect());
    print("fond", "",
          viewport.deviceRect(canon.Fond.Left, canon.Fond.Top, canon.Fond.Width, canon.Fond.Height)
              .translated(layout));

    const Toolbar& toolbar = canon.Toolbar1;
    const QPoint toolbarCorner =
        layout + viewport.deviceRect(0, 0, canon.ScaleWidth, toolbar.Height).topLeft();
    for (std::size_t index = 1; index <= toolbar.Buttons.size(); ++index) {
        const Button& button = toolbar.button(index);
        if (button.Style == ButtonStyle::Push && button.Visible) {
            print("button", button.Key,
                  viewport
                      .deviceRect(toolbar.buttonLeft(index), 0, toolbar.buttonWidth(button),
                                  toolbar.Height)
                      .translated(toolbarCorner));
        }
    }

    const StatusBar& bar = canon.StatusBar1;
    const QPoint barCorner =
        layout +
        viewport.deviceRect(0, canon.ScaleHeight - bar.Height, canon.ScaleWidth, bar.Height)
            .topLeft();
    for (std::size_t index = 1; index <= bar.Panels.size(); ++index) {
        const Panel& panel = bar.panel(index);
        if (!panel.Key.empty() && panel.Visible) {
            print("panel", panel.Key,
                  viewport.deviceRect(bar.panelLeft(index), 0, panel.Width, bar.Height)
                      .translated(barCorner));
        }
    }
    return 0;
}
