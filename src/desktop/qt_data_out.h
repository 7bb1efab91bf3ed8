// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include "ui/ports.h"

namespace pimo::desktop {

// The system clipboard, and Qt's file dialog over the program's frame. A file
// that cannot be written is told through `notWritten`, for the core to say so.
class QtDataOut final : public QObject, public DataOut {
    Q_OBJECT

public:
    void Copy(std::string_view text, std::string_view csv) override;
    void OfferToSave(std::string_view csv, std::string_view suggestedName) override;

Q_SIGNALS:
    void notWritten(const QString& fileName);
};

}  // namespace pimo::desktop
