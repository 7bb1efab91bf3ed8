// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's way into the core: each function the page calls delivers the
// core's events and nothing else; `pimo_scene` then tells what to draw.

#include <emscripten/emscripten.h>
#include <memory>
#include <string>

#include "commands/help_text.h"
#include "results/dot_readout.h"
#include "shell/application.h"
#include "shell/deliver.h"
#include "web/help_source.h"
#include "web/page_input.h"
#include "web/scene_list.h"
#include "web/web_ports.h"

namespace pimo::web {

namespace {

struct Page {
    PageDisplay display;
    CanvasTextMetrics textMetrics;
    PageMessageBox messageBox;
    FrenchLocale locale;
    PageDataOut dataOut;
    Application app{Ports{display, textMetrics, messageBox, locale, dataOut}};
    PointerInput pointer;
    std::string shown;
};

std::unique_ptr<Page>& page()
{
    static std::unique_ptr<Page> thePage;
    return thePage;
}

void deliverToCore(const Event& event)
{
    if (page() && !page()->app.Ended) {
        deliver(page()->app, event);
    }
}

}  // namespace

}  // namespace pimo::web

using pimo::web::deliverToCore;
using pimo::web::page;

extern "C" {

EMSCRIPTEN_KEEPALIVE void pimo_start()
{
    page() = std::make_unique<pimo::web::Page>();
    pimo::StartUp(page()->app);
}

EMSCRIPTEN_KEEPALIVE void pimo_set_pixel_ratio(double devicePixelsPerPixel)
{
    page()->display.setDevicePixelsPerPixel(devicePixelsPerPixel);
}

EMSCRIPTEN_KEEPALIVE int pimo_ended()
{
    return page()->app.Ended ? 1 : 0;
}

// action: 0 press, 1 move, 2 release; x, y and a finger's reach in layout pixels.
EMSCRIPTEN_KEEPALIVE void pimo_pointer(int action, double x, double y, double reach)
{
    const auto events = page()->pointer.translate(
        page()->app.canon, static_cast<pimo::PointerAction>(action), {x, y}, reach);
    for (const pimo::Event& event : events) {
        deliverToCore(event);
    }
}

EMSCRIPTEN_KEEPALIVE void pimo_pointer_lost()
{
    deliverToCore(pimo::PointerLost{});
}

// 1 when the program answers the key, so that the page keeps it from the browser.
EMSCRIPTEN_KEEPALIVE int pimo_key(const char* name, int ctrl, int shift, int repeat)
{
    const auto key = pimo::web::keyOf(name);
    if (!key) {
        return 0;
    }
    if (*key == pimo::Key::F1) {
        deliverToCore(pimo::HelpToggle{});
    } else {
        deliverToCore(pimo::KeyDown{*key, ctrl != 0, repeat != 0, shift != 0});
    }
    return 1;
}

EMSCRIPTEN_KEEPALIVE void pimo_tick(int binding)
{
    deliverToCore(pimo::TimerTick{static_cast<std::size_t>(binding)});
}

EMSCRIPTEN_KEEPALIVE void pimo_message_ok()
{
    deliverToCore(pimo::MessageOk{});
}

EMSCRIPTEN_KEEPALIVE void pimo_help_close()
{
    deliverToCore(pimo::HelpClose{});
}

EMSCRIPTEN_KEEPALIVE void pimo_file_not_written(const char* name)
{
    deliverToCore(pimo::FileNotWritten{name});
}

EMSCRIPTEN_KEEPALIVE const char* pimo_pictures()
{
    static const std::string files = pimo::web::pictureFiles();
    return files.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* pimo_help_text()
{
    static const std::string text =
        pimo::filledHelpText(std::string(pimo::web::helpSource()), pimo::web::programVersion());
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* pimo_scene()
{
    page()->shown = pimo::web::sceneList(page()->app.canon);
    return page()->shown.c_str();
}

// The readout of the dot at (x, y) in layout pixels, or an empty text.
EMSCRIPTEN_KEEPALIVE const char* pimo_dot_tip(double x, double y)
{
    const pimo::Canon& canon = page()->app.canon;
    const auto units =
        pimo::web::BoxMapping(canon.Fond, pimo::web::sceneArea(canon)).toUnits({x, y});
    const auto tip = pimo::dotTipAt(canon, {units.x, units.y});
    page()->shown = tip.value_or("");
    return page()->shown.c_str();
}

}  // extern "C"
