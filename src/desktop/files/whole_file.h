// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace pimo::desktop {

// Writes every byte of `bytes` to `device`, going on after a short write.
// False as soon as the device takes nothing more.
[[nodiscard]] bool writeAll(QIODevice& device, const QByteArray& bytes);

// Writes `bytes` to `path` whole or not at all: a file already there is
// replaced only once the new one is complete on the disk. False when it cannot
// be written, the old file then as it was.
[[nodiscard]] bool writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace pimo::desktop
