// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_ports.h"

#include <emscripten/emscripten.h>
#include <string>

#include "shell/application.h"
#include "web/css_font.h"

namespace pimo::web {

// clang-format off
EM_JS(double, pimoMeasureText, (const char* text, const char* font, int wantHeight), {
    return Module.pimoPage.measureText(UTF8ToString(text), UTF8ToString(font), wantHeight);
});
// UTF8ToString copies each text out of the module's memory during the call, so the C++ strings
// need not live on after it returns.
EM_JS(void, pimoShowMessage, (const char* text, int warning, const char* title), {
    Module.pimoPage.showMessage(UTF8ToString(text), warning !== 0, UTF8ToString(title));
});
EM_JS(void, pimoCopy, (const char* text, const char* csv), {
    Module.pimoPage.copy(UTF8ToString(text), UTF8ToString(csv));
});
EM_JS(void, pimoDownload, (const char* content, const char* name, const char* type), {
    Module.pimoPage.download(UTF8ToString(content), UTF8ToString(name), UTF8ToString(type));
});
// The callers below tell three requests apart by `what`: 0 copies and sends the table's text, 1
// saves and sends the suggested name, 2 prints and sends an empty text.
EM_JS(void, pimoPlot, (int what, const char* text), {
    Module.pimoPage.plot(what, UTF8ToString(text));
});
// clang-format on

float PageDisplay::ScreenWidth() const
{
    return kLayoutWidth * kTwipsPerPixel;
}

float PageDisplay::ScreenHeight() const
{
    return kLayoutHeight * kTwipsPerPixel;
}

TextExtent CanvasTextMetrics::Measure(std::string_view text, const Font& font) const
{
    // A string_view need not end in a zero byte, which UTF8ToString looks for, so the text is
    // copied into a string first.
    const std::string copy(text);
    const std::string css = cssFont(font);
    // The last argument picks the answer: 0 asks for the width, 1 for the height.
    return {pimoMeasureText(copy.c_str(), css.c_str(), 0),
            pimoMeasureText(copy.c_str(), css.c_str(), 1)};
}

void PageMessageBox::Show(std::string_view text, MessageIcon icon, std::string_view title)
{
    // The temporary strings last until the end of this statement, and so through the call.
    pimoShowMessage(std::string(text).c_str(), icon == MessageIcon::Warning ? 1 : 0,
                    std::string(title).c_str());
}

void PageDataOut::Copy(std::string_view text, std::string_view csv)
{
    pimoCopy(std::string(text).c_str(), std::string(csv).c_str());
}

void PageDataOut::OfferToSave(std::string_view csv, std::string_view suggestedName)
{
    pimoDownload(std::string(csv).c_str(), std::string(suggestedName).c_str(),
                 "text/csv;charset=utf-8");
}

void PageDataOut::CopyPlot(std::string_view tableText)
{
    pimoPlot(0, std::string(tableText).c_str());
}

void PageDataOut::OfferToSavePlot(std::string_view suggestedName)
{
    pimoPlot(1, std::string(suggestedName).c_str());
}

void PageDataOut::PrintPlot()
{
    pimoPlot(2, "");
}

}  // namespace pimo::web
