#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "range/command_table.h"
#include "ui/color.h"
#include "ui/command_button.h"
#include "ui/control_array.h"
#include "ui/picture_box.h"
#include "ui/ports.h"
#include "ui/scroll_bar.h"
#include "ui/status_bar.h"
#include "ui/timer.h"
#include "ui/toolbar.h"
#include "ui/windowless.h"

namespace pimo {

// What the scene window asks of its surroundings.
struct Ports {
    Display& display;
    TextMetrics& textMetrics;
    MessageBox& messageBox;
    const Locale& locale;
};

// The scene window: every control of the firing range and the state that all
// its procedures share. Form-level positions are in twips, positions inside
// `Fond` in scene units.
struct Canon {
    explicit Canon(Ports ports);
    Canon(const Canon&) = delete;
    Canon& operator=(const Canon&) = delete;

    Ports ports;
    Handlers handlers;

    // The window itself, maximised over the frame.
    float ScaleWidth = 0;  // twips
    float ScaleHeight = 0;

    // Controls.
    Toolbar Toolbar1;
    PictureBox FLegende;
    PictureBox Legende;
    ControlArray<Shape> bouletlegend;
    ScrollBar VScrolleg;
    StatusBar StatusBar1;
    Label Titre;

    PictureBox Fond;
    Image ICanon;
    Image Cible;
    ControlArray<Shape> boulet;
    ControlArray<Shape> Pa;
    Line Vio, fdvo, fgvo, vect, vectd, vectg;
    Line Linex, Linez, fdx, fgx, fdz, fgz;
    Label LegVo, Legaxex, legaxez, Legalpha;

    PictureBox Graphefond;
    PictureBox graph;
    Image xleg, zleg;
    Label Oleg;

    PictureBox dialogVo;
    ScrollBar HScrollVo;
    Label ValVo;
    CommandButton DialogVoOk, DialogVocancel;
    Image quitdialogVo;

    PictureBox dialogalpha;
    ScrollBar HScrollalpha;
    Label Valalpha;
    CommandButton dialogalphaok, dialogalphacancel;
    Image quitdialogalpha;

    PictureBox Dialogmb;
    ScrollBar HScrollmb;
    Label valmb;
    CommandButton dialogmbok, dialogmbcancel;
    Image quitdialogmb;

    PictureBox Dialogdt;
    ScrollBar HScrolldt;
    Label Valdt;
    CommandButton Dialogdtok, Dialogdtcancel;
    Image Quitdialogdt;

    Timer TimeB;
    Timer Timexplo;
    Timer timequit1;
    Timer Timequit2;

    // Shared state.
    std::int16_t AngleIndex = 0;
    std::array<float, 19> MuzzleX{};
    std::array<float, 19> MuzzleZ{};
    double Vox = 0;
    double Voz = 0;
    double Vo = 0;
    double alpha = 0;
    bool AxesShown = false;
    bool DraggingVector = false;
    std::int16_t BallIndex = 0;
    std::int16_t ShotFirstBall = 0;
    float FlightTime = 0;
    float dt = 0;
    std::int16_t ShotColor = 0;
    bool DraggingCannon = false;
    std::int16_t ArcDotCount = 0;
    double mb = 0;
    std::int16_t ExplosionFrame = 0;
    bool TraceMode = false;
    bool HasTraces = false;
    std::int16_t ShotCount = 0;
    std::vector<double> ShotVo, ShotAlpha, ShotMass, ShotRange, ShotHeight;
    float LegendX = 0;
    float LegendY = 0;
    float g = 0;
    std::int16_t LegendLines = 0;
    bool ShotIsNew = false;

    // The help window over the scene; the scene lives on beneath it.
    bool helpShown = false;
};

// The parts of one parameter dialog, for code that treats the four alike.
struct ParameterDialog {
    PictureBox& box;
    ScrollBar& slider;
    Label& value;
    CommandButton& ok;
    CommandButton& cancel;
    Image& closeBox;
};

// In the order dialogVo, dialogalpha, Dialogdt, Dialogmb.
[[nodiscard]] std::array<ParameterDialog, 4> parameterDialogs(Canon& canon);

}  // namespace pimo
