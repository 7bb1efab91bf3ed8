// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/printing/qt_printing.h"

#include <memory>
#include <utility>

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace pimo::desktop {

// Opens the print dialog without waiting for an answer; the painting is done only if the user
// accepts.
void QtPrinting::openPrintDialog(QWidget* parent, const DialogDresser& dress,
                                 const QString& documentName, PagePainter paintPage)
{
    // The accepted handler shares the printer, because this call returns while the dialog still
    // uses it.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setDocName(documentName);
    auto* dialog = new QPrintDialog(printer.get(), parent);
    dress(*dialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, qOverload<>(&QDialog::accepted), dialog,
                     [printer, paint = std::move(paintPage)] {
                         // The painter ends as it leaves scope, which finishes the print job.
                         QPainter painter(printer.get());
                         paint(painter, printer->pageRect(QPrinter::DevicePixel).size());
                     });
    dialog->open();
}

}  // namespace pimo::desktop
