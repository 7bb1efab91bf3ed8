// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "desktop/files/plot_picture.h"
#include "desktop/painting/picture_library.h"
#include "desktop/painting/windowless_painting.h"
#include "range/canon.h"
#include "ui/ports.h"

namespace pimo::desktop {

// The system clipboard, Qt's file dialog and print dialog over the program's
// frame. A file that cannot be written is told through `notWritten`, for the
// core to say so.
class QtDataOut final : public QObject, public DataOut {
    Q_OBJECT

public:
    QtDataOut();
    ~QtDataOut() override;

    // The plot it copies, saves and prints: the graph window of `canon`.
    void showPlotOf(const Canon& canon, PictureLibrary& pictures);

    void Copy(std::string_view text, std::string_view csv) override;
    void OfferToSave(std::string_view csv, std::string_view suggestedName) override;
    void CopyPlot(std::string_view tableText) override;
    void OfferToSavePlot(std::string_view suggestedName) override;
    void PrintPlot() override;

Q_SIGNALS:
    void notWritten(const QString& fileName);

private:
    void write(const QString& path, const QByteArray& bytes);

    std::unique_ptr<WindowlessPainter> windowless_;
    std::unique_ptr<PlotPicture> plot_;
};

class Session;

// Shows the plot of the session's scene and tells the core of a file not written.
void connectDataOut(QtDataOut& dataOut, Session& session, PictureLibrary& pictures);

// The picture file's kind for a path and the dialog's filter: its extension
// when it has a known one, else the filter's; "svg", "png" or "pdf".
[[nodiscard]] QString plotFileKind(const QString& path, const QString& filter);

}  // namespace pimo::desktop
