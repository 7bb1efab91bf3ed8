// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "desktop/files/printing.h"

namespace pimo::desktop {

// The plugin's one object: QPrintDialog over a high-resolution QPrinter.
class QtPrinting final : public QObject, public Printing {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PIMO_PRINTING_IID)
    Q_INTERFACES(pimo::desktop::Printing)

public:
    void openPrintDialog(QWidget* parent, const DialogDresser& dress, const QString& documentName,
                         PagePainter paintPage) override;
};

}  // namespace pimo::desktop
