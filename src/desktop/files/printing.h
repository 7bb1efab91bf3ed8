// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QSizeF>
#include <QtPlugin>

class QPainter;
class QString;
class QWidget;

namespace pimo::desktop {

// Paints one page of the given size, in the printer's device pixels.
using PagePainter = std::function<void(QPainter& painter, QSizeF page)>;
// Gives a dialog the program's look at the layout's scale before it shows.
using DialogDresser = std::function<void(QWidget& dialog)>;

// Qt's print dialog and printer, in a plugin of the program's own: Qt's
// printing library, and the printer drivers it brings, load when the pupil
// first prints rather than at every start.
class Printing {
public:
    virtual ~Printing() = default;

    // Opens the print dialog over `parent`, dressed by `dress`, and returns at
    // once; once the pupil accepts it, prints one landscape page named
    // `documentName`, painted by `paintPage`.
    virtual void openPrintDialog(QWidget* parent, const DialogDresser& dress,
                                 const QString& documentName, PagePainter paintPage) = 0;
};

}  // namespace pimo::desktop

#define PIMO_PRINTING_IID "fr.pimo.pimo.Printing/2"
Q_DECLARE_INTERFACE(pimo::desktop::Printing, PIMO_PRINTING_IID)
