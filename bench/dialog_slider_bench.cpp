// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One step of the speed dialog's slider, as an arrow click makes it: the core's
// change handler writes the label, the front-end shows the core again and the
// dialog is repainted whole, on a large screen where the layout is scaled 2.4 times.

#include <benchmark/benchmark.h>

#include "conditions/status_panels.h"
#include "desktop/painting/picture_library.h"
#include "desktop/painting/qt_text_metrics.h"
#include "desktop/views/canon_view.h"
#include "desktop/views/session.h"
#include "fake_ports.h"
#include "range/keys.h"

namespace pimo {
namespace {

void sliderStep(benchmark::State& state)
{
    testing::FakeDisplay display(800, 600);
    desktop::QtTextMetrics metrics;
    testing::FakeMessageBox messages;
    testing::FakeLocale locale;
    testing::FakeDataOut dataOut;
    Application app(Ports{display, metrics, messages, locale, dataOut});
    StartUp(app);
    desktop::Session session(app);
    desktop::PictureLibrary pictures;
    desktop::CanonView view(session, pictures, nullptr);
    const QSizeF screen(1920, 1440);
    view.resize(screen.toSize());
    view.setViewport(desktop::Viewport::fit(QSizeF(800, 600), screen));
    view.show();
    StatusBar1_PanelClick(app.canon, app.canon.StatusBar1.panel(keys::kVitini));
    session.settle();
    desktop::ParameterDialogView& dialog = *view.dialog(0);
    dialog.repaint();

    ScrollBar& slider = app.canon.HScrollVo;
    std::int16_t step = slider.SmallChange;
    for (auto _ : state) {
        if (slider.Value() + step > slider.Max || slider.Value() + step < slider.Min) {
            step = static_cast<std::int16_t>(-step);
        }
        const auto value = static_cast<std::int16_t>(slider.Value() + step);
        session.deliver(DialogSlider{0, ScrollAction::Set, value});
        dialog.repaint();
    }
    state.SetLabel("label " + app.canon.ValVo.Caption);
}
BENCHMARK(sliderStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pimo
