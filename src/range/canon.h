// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "range/air_motion.h"
#include "range/command_table.h"
#include "range/dot_grid.h"
#include "range/dot_stamp.h"
#include "range/launch_settings.h"
#include "range/motion.h"
#include "range/parameter_dialog.h"
#include "range/recorded_shot.h"
#include "range/ruler_state.h"
#include "range/trajectory.h"
#include "ui/color.h"
#include "ui/control_array.h"
#include "ui/picture_box.h"
#include "ui/ports.h"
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
    DataOut& dataOut;
};

// The controls of the scene that take the pointer's events.
// The ruler, while shown, takes them all.
enum class SceneControl : std::uint8_t { Fond, ICanon, Ruler };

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

    // The parameter dialogs, in the order of `Parameter`, and their controls under their own names.
    std::array<ParameterDialog, kParameterCount> dialogs;
    PictureBox& dialogVo = dialogs[indexOf(Parameter::Speed)].box;
    ScrollBar& HScrollVo = dialogs[indexOf(Parameter::Speed)].slider;
    Label& ValVo = dialogs[indexOf(Parameter::Speed)].value;

    ScrollBar& HScrollmb = dialogs[indexOf(Parameter::Mass)].slider;

    PictureBox& dialogg = dialogs[indexOf(Parameter::Gravity)].box;
    ScrollBar& HScrollg = dialogs[indexOf(Parameter::Gravity)].slider;
    Label& Valg = dialogs[indexOf(Parameter::Gravity)].value;

    Timer TimeB;
    Timer Timexplo;
    Timer timequit1;
    Timer Timequit2;
    // The moment a dialog's value label stays red after a typed value outside its range.
    Timer limitFlash;

    // Shared state.
    std::int16_t AngleIndex = 0;
    std::array<float, kCannonPositions> MuzzleX{};
    std::array<float, kCannonPositions> MuzzleZ{};
    // What the next shot is fired with.
    LaunchSettings launch;
    // The initial-velocity vector as drawn from the muzzle: the settings' own
    // components, but for a drag, which keeps the exact length it draws.
    double Vox = 0;
    double Voz = 0;
    bool AxesShown = false;
    bool DraggingVector = false;
    std::int16_t BallIndex = 0;
    std::int16_t ShotFirstBall = 0;
    float FlightTime = 0;
    std::int16_t ShotColor = 0;
    bool DraggingCannon = false;
    std::int16_t ArcDotCount = 0;
    // The flight under way, carried on from tick to tick where the air slows it.
    FlightInProgress flightInProgress;
    // The teacher's hold on the clock: the flight and the explosion stopped, or slowed.
    bool flightPaused = false;
    bool slowMotion = false;
    // Whether the parabolas that the shots in air would have flown without it
    // are drawn: "Condini" hides and shows them with the legend.
    bool idealsShown = true;
    std::int16_t ExplosionFrame = 0;
    bool TraceMode = false;
    bool HasTraces = false;
    std::int16_t ShotCount = 0;
    // The recorded shots in firing order: shot i of the Parts is `shots[i - 1]`.
    std::vector<RecordedShot> shots;
    float LegendX = 0;
    float LegendY = 0;
    std::int16_t LegendLines = 0;
    bool ShotIsNew = false;

    // The help window over the scene; the scene lives on beneath it.
    bool helpShown = false;
    // A refusal box waits for its OK; until then the pupil can use nothing else.
    bool messageBoxOpen = false;
    // The control that the pointer's last event on the scene reached. While a
    // button is held after a press on it, it keeps every pointer event,
    // wherever the pointer goes.
    SceneControl pointerOn = SceneControl::Fond;
    bool pointerHeld = false;

    // Each placed member of `boulet`, by index; entries past `BallIndex` are stale.
    std::vector<DotStamp> dotStamps;
    // The placed trace dots by where they stand, for the one under the pointer.
    DotGrid dotGrid;
    // The arrows drawn at the trace dots: each dot's velocity, and its change to the next dot.
    bool velocityArrowsShown = false;
    bool velocityChangesShown = false;
    // The measuring tool laid over the scene.
    RulerState ruler;
};

}  // namespace pimo
