// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace pimo::desktop::testing {

// A file system of a few kibibytes mounted on a fresh folder for one test and
// taken down after it. Mounting needs the right to (root, as in CI); without
// it `mounted()` is false and `whyNot()` says why.
class TinyDisk {
public:
    explicit TinyDisk(int kibibytes)
    {
        const std::string options = "size=" + std::to_string(kibibytes) + "k,mode=0700";
        mounted_ = folder_.isValid() &&
                   ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs",
                           MS_NOSUID | MS_NODEV | MS_NOEXEC, options.c_str()) == 0;
        error_ = mounted_ ? 0 : errno;
    }
    ~TinyDisk()
    {
        if (mounted_) {
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
        }
    }
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    [[nodiscard]] bool mounted() const { return mounted_; }
    [[nodiscard]] std::string whyNot() const { return std::strerror(error_); }
    [[nodiscard]] QString filePath(const QString& name) const { return folder_.filePath(name); }
    // The names of the files on it, in order, as one text.
    [[nodiscard]] std::string names() const
    {
        return QDir(folder_.path())
            .entryList(QDir::Files | QDir::Hidden | QDir::System)
            .join(QStringLiteral(", "))
            .toStdString();
    }

    // Takes every byte left with a file named `name`, as a pupil's other files would.
    void fill(const QString& name) const
    {
        QFile filler(filePath(name));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return;
        }
        const QByteArray block(512, 'f');
        while (filler.write(block) > 0) {
        }
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    int error_ = 0;
};

}  // namespace pimo::desktop::testing
