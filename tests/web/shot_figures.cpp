// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The native core's figures for the browser suite: after the cannon is raised
// to 45°, "Trace" and "Feu",
// and every tick of the flight, where each dot of the scene stands in layout
// pixels, as the page is told to draw it. Prints a JSON array of [x, y, w, h].

#include <cstdio>
#include <variant>

#include "fake_ports.h"
#include "range/keys.h"
#include "shell/deliver.h"
#include "web/box_geometry.h"

namespace {

std::size_t buttonIndex(const pimo::Toolbar& toolbar, std::string_view key)
{
    for (std::size_t index = 1; index <= toolbar.Buttons.size(); ++index) {
        if (toolbar.button(index).Key == key) {
            return index;
        }
    }
    return 0;
}

}  // namespace

int main()
{
    pimo::testing::FakeProgram program;
    pimo::Application& app = program.start();
    pimo::Canon& canon = app.canon;
    // The cannon at 45°, since a shot along the ground leaves no trace.
    for (int step = 0; step < 9; ++step) {
        pimo::deliver(app, pimo::KeyDown{pimo::Key::Up});
    }
    pimo::deliver(app, pimo::ToolbarClick{buttonIndex(canon.Toolbar1, pimo::keys::kTrace)});
    pimo::deliver(app, pimo::ToolbarClick{buttonIndex(canon.Toolbar1, pimo::keys::kFeu)});
    while (canon.TimeB.running()) {
        pimo::deliver(app, pimo::TimerTick{0});
    }
    const pimo::web::BoxMapping mapping(canon.Fond, pimo::web::sceneArea(canon));
    std::printf("[");
    const char* separator = "";
    canon.Fond.forEachChild([&](const pimo::Child& child) {
        const auto* const* shape = std::get_if<pimo::Shape*>(&child);
        if (shape == nullptr || !(*shape)->Visible) {
            return;
        }
        const pimo::web::PixelRect area =
            mapping.area((*shape)->Left, (*shape)->Top, (*shape)->Width, (*shape)->Height);
        std::printf("%s[%.2f,%.2f,%.2f,%.2f]", separator, area.x, area.y, area.width, area.height);
        separator = ",";
    });
    std::printf("]\n");
    return 0;
}
