// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

#include "range/canon.h"

namespace pimo {

// The scene's commands that read the motion off the trace dots or measure
// the scene, from the keyboard or the scene's context menu. None acts while the help lies over
// the scene or while the cannon or the vector is dragged. While the graph
// window shows, copying, saving and printing take its plot instead of the dots.
enum class MotionCommand : std::uint8_t {
    VelocityArrows,   // "Vecteurs vitesse": each dot's velocity
    VelocityChanges,  // "Variations de vitesse": each dot's change of velocity to the next
    CopyData,         // "Copier les données": every recorded dot onto the clipboard
    SaveData,         // "Enregistrer les données…": the same into a file the pupil chooses
    PrintPlot,        // the graph window's plot onto a printer
    Ruler,            // "Règle": the measuring tool shown or hidden
    HideRuler,        // the measuring tool put away, by Échap
};

void runMotionCommand(Canon& canon, MotionCommand command);

// Whether a command can act now, and whether a shown arrow set is ticked, as the menu has them.
[[nodiscard]] bool motionCommandEnabled(const Canon& canon, MotionCommand command);
[[nodiscard]] bool motionCommandChecked(const Canon& canon, MotionCommand command);

// The file the pupil chose for the data could not be written: says so, and nothing else changes.
void dataFileNotWritten(Canon& canon, std::string_view fileName);

// The name the file dialog offers for the data.
inline constexpr std::string_view kDataFileName = "tirs.csv";
inline constexpr std::string_view kPlotFileName = "graphes.svg";

}  // namespace pimo
