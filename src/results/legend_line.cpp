// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/legend_line.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "range/constants.h"
#include "ui/number_text.h"
#include "ui/units.h"

namespace pimo {

namespace {

constexpr std::string_view kSans = "MS Sans Serif";
constexpr std::string_view kSymbol = "symbol";

// Two steps leave room for a wider number.
enum class Step : std::uint8_t { Fixed, SpeedWidth, AngleWidth };

struct Piece {
    std::string_view font;
    float size;  // points
    Step step;
    float dx;  // twips from the previous piece, or from LegendX for the first
    float dy;  // twips from the previous piece, or from y0 for the first
};

// ": Vo = 50 m.s" "-1" ";" alpha " = 45°" ";" "g = 9.81 m.s" "-2" ";" "m" "b" " = 1000 g":
// exponents raised, the subscript lowered, the symbol font's "a" an alpha.
constexpr std::array<Piece, 12> kPieces{{
    {kSans, 10, Step::Fixed, 200, -90},
    {kSans, 8, Step::SpeedWidth, 0, -20},
    {kSans, 10, Step::Fixed, 200, 40},
    {kSymbol, 12, Step::Fixed, 150, -50},
    {kSans, 10, Step::Fixed, 150, 30},
    {kSans, 10, Step::AngleWidth, 0, 20},
    {kSans, 10, Step::Fixed, 150, -20},
    {kSans, 8, Step::Fixed, 1220, -20},
    {kSans, 10, Step::Fixed, 200, 40},
    {kSans, 10, Step::Fixed, 150, -20},
    {kSans, 8, Step::Fixed, 200, 60},
    {kSans, 10, Step::Fixed, 150, -60},
}};

float stepAcross(const Piece& piece, double speed, double degrees)
{
    switch (piece.step) {
        case Step::Fixed:
            return piece.dx;
        case Step::SpeedWidth:
            return speed >= 100 ? 1430 : 1300;
        case Step::AngleWidth:
            return degrees >= 10 ? 600 : 480;
    }
    return piece.dx;
}

// A shot that flew through air says so under its line, where the legend has
// room, in the size of the exponents: "air : 1,2 kg.m" "-3", the exponent
// raised right after it. The row stays clear of the next line, 500 below.
constexpr float kAirRowLeft = 200;  // twips from LegendX, under the first piece
constexpr float kAirRowDown = 170;  // twips from y0
constexpr float kAirExponentRise = 20;
constexpr float kAirSize = 8;

void printPiece(Canon& canon, const Piece& piece, float x, float y, const std::string& text)
{
    PictureBox& legende = canon.Legende;
    legende.Font = Font{std::string(piece.font), piece.size, true};
    legende.CurrentX = x;
    legende.CurrentY = y;
    legende.Print(text, canon.ports.textMetrics);
}

constexpr Piece kNoteRow{kSans, kAirSize, Step::Fixed, kAirRowLeft, kAirRowDown};

float widthOf(const Canon& canon, const std::string& text)
{
    return static_cast<float>(canon.ports.textMetrics.Measure(text, canon.Legende.Font).width *
                              kTwipsPerPixel);
}

// Prints the air's row from `x`; gives where the row ends.
float printAir(Canon& canon, float x, float y0, double density, const std::string& separator)
{
    const std::string text = "air : " + numberText(density, separator) + " kg.m";
    printPiece(canon, kNoteRow, x, y0 + kNoteRow.dy, text);
    x += widthOf(canon, text);
    printPiece(canon, kNoteRow, x, y0 + kNoteRow.dy - kAirExponentRise, "-3");
    return x + widthOf(canon, "-3");
}

// A shot whose conditions a dialog changed in flight says so on the same row,
// with the time of the first change: the line above gives the conditions at "Feu".
void printChangedInFlight(Canon& canon, float x, float y0, double t, bool afterAir,
                          const std::string& separator)
{
    const std::string text = std::string(afterAir ? " ; " : "") +
                             "modifié en vol à t = " + fixedNumberText(t, 2, separator) + " s";
    printPiece(canon, kNoteRow, x, y0 + kNoteRow.dy, text);
}

}  // namespace

void printLegendLine(Canon& canon, float y0, std::int16_t entry, std::int16_t colour)
{
    const RecordedShot& shot = canon.shots.at(static_cast<std::size_t>(entry) - 1);
    const double speed = shot.Vo;
    const double degrees = degreesOf(shot.alpha);
    const std::string separator = canon.ports.locale.DecimalSeparator();
    // Rounded to one decimal, halves to even, as the default rounding mode does.
    const std::string speedText = numberText(std::nearbyint(speed * 10) / 10, separator);
    const std::array<std::string, 12> texts{
        ": Vo = " + speedText + " m.s",
        "-1",
        ";",
        "a",
        " = " + numberText(degrees, separator) + "°",
        ";",
        "g = " + numberText(static_cast<float>(shot.g), separator) + " m.s",
        "-2",
        ";",
        "m",
        "b",
        " = " + numberText(shot.Mass * 1000, separator) + " g",
    };

    PictureBox& legende = canon.Legende;
    legende.ForeColor = paletteColor(colour);
    float x = canon.LegendX;
    float y = y0;
    for (std::size_t i = 0; i < kPieces.size(); ++i) {
        const Piece& piece = kPieces[i];
        x += stepAcross(piece, speed, degrees);
        y += piece.dy;
        printPiece(canon, piece, x, y, texts[i]);
    }
    float noteX = canon.LegendX + kNoteRow.dx;
    if (shot.air > 0) {
        noteX = printAir(canon, noteX, y0, shot.air, separator);
    }
    if (!shot.changes.empty()) {
        printChangedInFlight(canon, noteX, y0, shot.changes.front().t, shot.air > 0, separator);
    }
    if (shot.air > 0 || !shot.changes.empty()) {
        legende.Font = Font{std::string(kSans), 10, true};
    }
}

}  // namespace pimo
