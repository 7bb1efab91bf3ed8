// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/files/qt_data_out.h"

#include <array>

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "commands/motion_commands.h"
#include "desktop/files/save_dialog.h"
#include "desktop/painting/font_stand_ins.h"
#include "desktop/views/frame_window.h"
#include "desktop/views/session.h"

namespace pimo::desktop {

namespace {

QByteArray bytesOf(std::string_view text)
{
    return {text.data(), static_cast<qsizetype>(text.size())};
}

struct PlotFormat {
    const char* kind;
    const char* filter;
};
constexpr std::array<PlotFormat, 3> kPlotFormats{{
    {"svg", "Image SVG (*.svg)"},
    {"png", "Image PNG (*.png)"},
    {"pdf", "Document PDF (*.pdf)"},
}};

// The layout's scale on screen, which the copies keep.
double screenScale()
{
    const FrameWindow* frame = frameWindow();
    return frame != nullptr ? frame->viewport().scale() : 1.0;
}

}  // namespace

QString plotFileKind(const QString& path, const QString& filter)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const PlotFormat& format : kPlotFormats) {
        if (suffix == QLatin1String(format.kind)) {
            return suffix;
        }
    }
    for (const PlotFormat& format : kPlotFormats) {
        if (filter == QLatin1String(format.filter)) {
            return QLatin1String(format.kind);
        }
    }
    return QStringLiteral("svg");
}

void connectDataOut(QtDataOut& dataOut, Session& session, PictureLibrary& pictures)
{
    dataOut.showPlotOf(session.canon(), pictures);
    QObject::connect(&dataOut, &QtDataOut::notWritten, &session,
                     [&session](const QString& fileName) {
                         session.deliver(FileNotWritten{fileName.toStdString()});
                     });
}

QtDataOut::QtDataOut() = default;
QtDataOut::~QtDataOut() = default;

void QtDataOut::showPlotOf(const Canon& canon, PictureLibrary& pictures)
{
    windowless_ = std::make_unique<WindowlessPainter>(pictures);
    plot_ = std::make_unique<PlotPicture>(canon, *windowless_);
}

void QtDataOut::Copy(std::string_view text, std::string_view csv)
{
    auto* data = new QMimeData;
    data->setText(QString::fromUtf8(bytesOf(text)));
    data->setData(QStringLiteral("text/csv"), bytesOf(csv));
    QApplication::clipboard()->setMimeData(data);
}

void QtDataOut::write(const QString& path, const QByteArray& bytes)
{
    if (!writeWholeFile(path, bytes)) {
        Q_EMIT notWritten(QFileInfo(path).fileName());
    }
}

void QtDataOut::OfferToSave(std::string_view csv, std::string_view suggestedName)
{
    askWhereToSave(frameWindow(), screenScale(), QString::fromUtf8(bytesOf(suggestedName)),
                   {QStringLiteral("Données CSV (*.csv)")},
                   [this, bytes = bytesOf(csv)](const QString& path, const QString& /*filter*/) {
                       write(path, bytes);
                   });
}

void QtDataOut::CopyPlot(std::string_view tableText)
{
    if (plot_ == nullptr) {
        return;
    }
    const double scale = screenScale();
    const FrameWindow* frame = frameWindow();
    auto* data = new QMimeData;
    data->setImageData(plot_->image(scale, frame != nullptr ? frame->devicePixelRatioF() : 1.0));
    data->setData(QStringLiteral("image/svg+xml"), plot_->svg(scale));
    data->setText(QString::fromUtf8(bytesOf(tableText)));
    QApplication::clipboard()->setMimeData(data);
}

void QtDataOut::OfferToSavePlot(std::string_view suggestedName)
{
    if (plot_ == nullptr) {
        return;
    }
    QStringList filters;
    for (const PlotFormat& format : kPlotFormats) {
        filters.push_back(QString::fromUtf8(format.filter));
    }
    askWhereToSave(frameWindow(), screenScale(), QString::fromUtf8(bytesOf(suggestedName)), filters,
                   [this](const QString& path, const QString& filter) {
                       const QString kind = plotFileKind(path, filter);
                       const double scale = screenScale();
                       write(path, kind == QLatin1String("png")   ? plot_->png(scale)
                                   : kind == QLatin1String("pdf") ? plot_->pdf()
                                                                  : plot_->svg(scale));
                   });
}

void QtDataOut::PrintPlot()
{
    if (plot_ == nullptr) {
        return;
    }
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setDocName(QStringLiteral("Pimo : graphes"));
    auto* dialog = new QPrintDialog(printer.get(), frameWindow());
    dialog->setFont(standInFont(Font{}, screenScale()));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, qOverload<>(&QDialog::accepted), dialog, [this, printer] {
        QPainter painter(printer.get());
        plot_->paintFitted(painter, printer->pageRect(QPrinter::DevicePixel).size());
    });
    dialog->open();
}

}  // namespace pimo::desktop
