// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/motion_commands.h"

#include <string>

#include "aiming/ruler.h"
#include "results/motion_rows.h"
#include "results/shot_table.h"

namespace pimo {

namespace {

// Decides whether a motion command may run and whether its menu entry is ticked, then runs it.
// runMotionCommand asks motionCommandEnabled first, which in turn asks the check below, so keys
// and menus obey the same conditions. The two vector commands flip flags in Canon, while copying,
// saving and printing go out through the dataOut port, with the graph as their subject when the
// graph window is visible.
bool sceneTakesCommands(const Canon& canon)
{
    return !canon.helpShown && !canon.DraggingCannon && !canon.DraggingVector;
}

// Spreadsheets read ',' or '.' as a decimal mark, and no other (ar_EG's U+066B):
// the data keep the locale's comma and take the point for every other mark.
std::string spreadsheetDecimalMark(const std::string& localeMark)
{
    return localeMark == "," ? localeMark : std::string(".");
}

// The data commands' keys with no shot on record: said in a line, so that the
// pupil never pastes what an earlier copy left on the clipboard for this.
void refuseWithoutData(Canon& canon, MotionCommand command)
{
    canon.ports.messageBox.Show(command == MotionCommand::CopyData
                                    ? " Aucun tir tracé : il n'y a rien à copier."
                                    : " Aucun tir tracé : il n'y a rien à enregistrer.",
                                MessageIcon::Warning, "Pimo");
    // Modal for the pupil, as a refusal is, until its OK.
    canon.messageBoxOpen = true;
}

}  // namespace

bool motionCommandEnabled(const Canon& canon, MotionCommand command)
{
    if (!sceneTakesCommands(canon)) {
        return false;
    }
    switch (command) {
        case MotionCommand::VelocityArrows:
        case MotionCommand::VelocityChanges:
            return true;
        case MotionCommand::CopyData:
        case MotionCommand::SaveData:
            return canon.ShotCount > 0;
        case MotionCommand::PrintPlot:
            return canon.Graphefond.Visible;
        case MotionCommand::Ruler:
            return true;
        case MotionCommand::HideRuler:
            return canon.ruler.shown;
    }
    return false;
}

bool motionCommandChecked(const Canon& canon, MotionCommand command)
{
    switch (command) {
        case MotionCommand::VelocityArrows:
            return canon.velocityArrowsShown;
        case MotionCommand::VelocityChanges:
            return canon.velocityChangesShown;
        case MotionCommand::Ruler:
            return canon.ruler.shown;
        case MotionCommand::CopyData:
        case MotionCommand::SaveData:
        case MotionCommand::PrintPlot:
        case MotionCommand::HideRuler:
            return false;
    }
    return false;
}

void runMotionCommand(Canon& canon, MotionCommand command)
{
    if ((command == MotionCommand::CopyData || command == MotionCommand::SaveData) &&
        sceneTakesCommands(canon) && canon.ShotCount == 0) {
        refuseWithoutData(canon, command);
        return;
    }
    if (!motionCommandEnabled(canon, command)) {
        return;
    }
    const std::string separator = spreadsheetDecimalMark(canon.ports.locale.DecimalSeparator());
    switch (command) {
        case MotionCommand::VelocityArrows:
            canon.velocityArrowsShown = !canon.velocityArrowsShown;
            break;
        case MotionCommand::VelocityChanges:
            canon.velocityChangesShown = !canon.velocityChangesShown;
            break;
        case MotionCommand::CopyData:
            if (canon.Graphefond.Visible) {
                canon.ports.dataOut.CopyPlot(shotTableText(canon));
            } else {
                canon.ports.dataOut.Copy(motionRows(canon, RowLayout::Tabbed, separator),
                                         motionRows(canon, RowLayout::Csv, separator));
            }
            break;
        case MotionCommand::SaveData:
            if (canon.Graphefond.Visible) {
                canon.ports.dataOut.OfferToSavePlot(kPlotFileName);
            } else {
                canon.ports.dataOut.OfferToSave(motionRows(canon, RowLayout::Csv, separator),
                                                kDataFileName);
            }
            break;
        case MotionCommand::PrintPlot:
            canon.ports.dataOut.PrintPlot();
            break;
        case MotionCommand::Ruler:
            toggleRuler(canon);
            break;
        case MotionCommand::HideRuler:
            hideRuler(canon);
            break;
    }
}

void dataFileNotWritten(Canon& canon, std::string_view fileName)
{
    // The explicit std::string is needed to join a string_view to the text.
    canon.ports.messageBox.Show(" Impossible d'enregistrer le fichier : " + std::string(fileName),
                                MessageIcon::Error, "Pimo");
    // Modal for the pupil, as a refusal is, until its OK.
    canon.messageBoxOpen = true;
}

}  // namespace pimo
