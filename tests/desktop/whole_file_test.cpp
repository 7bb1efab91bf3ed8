// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file is written whole or not at all: a device that stops taking bytes
// fails the write, and the file already there stays as it was.

#include "desktop/files/whole_file.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <QFile>
#include <QIODevice>

#include "tiny_disk.h"

namespace pimo::desktop {
namespace {

// A device with room for `room` bytes, taking at most `perWrite` in one write,
// as a disk filling up does.
class FillingDevice final : public QIODevice {
public:
    FillingDevice(qint64 room, qint64 perWrite) : room_(room), perWrite_(perWrite)
    {
        // QIODevice::write refuses a device that is not open for writing, so without this the
        // calls would fail before reaching writeData.
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    [[nodiscard]] const QByteArray& taken() const { return taken_; }

protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 left = room_ - taken_.size();
        // Once the room is used up, a further write gets an error, not a count of 0.
        if (left <= 0) {
            return -1;
        }
        // With room 99 and 7 a write, 100 bytes go in as fourteen writes of 7, then one of 1; the
        // next write returns -1.
        const qint64 count = std::min({size, perWrite_, left});
        taken_.append(data, count);
        return count;
    }
    qint64 readData(char* /*data*/, qint64 /*size*/) override { return -1; }

private:
    qint64 room_;
    qint64 perWrite_;
    QByteArray taken_;
};

struct FillingCase {
    const char* name;
    qint64 room;
    qint64 perWrite;
    qsizetype bytes;
    bool written;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FillingCase; failures then show the case's name.
void PrintTo(const FillingCase& c, std::ostream* out)
{
    *out << c.name;
}

class WriteAll : public ::testing::TestWithParam<FillingCase> {};

TEST_P(WriteAll, SaysWrittenOnlyWhenTheDeviceTookEveryByte)
{
    const FillingCase c = GetParam();
    QByteArray bytes(c.bytes, '\0');
    // Changing letters make a piece skipped, repeated or out of order show up in the comparison
    // below.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>('a' + i % 26);
    }
    FillingDevice device(c.room, c.perWrite);
    EXPECT_EQ(writeAll(device, bytes), c.written);
    // A failed write still leaves what fitted: room 99 for 100 bytes keeps the first 99, and room
    // 0 keeps none.
    const qsizetype kept = std::min<qsizetype>(c.room, c.bytes);
    EXPECT_EQ(device.taken(), bytes.first(kept)) << "the bytes in order, none twice";
}

// The last case expects success although this device answers -1 to any writeData call: zero bytes
// are already all written.
INSTANTIATE_TEST_SUITE_P(
    Devices, WriteAll,
    ::testing::Values(FillingCase{"room for all at once", 100, 100, 100, true},
                      FillingCase{"room for all, in short writes", 100, 7, 100, true},
                      FillingCase{"one byte short", 99, 100, 100, false},
                      FillingCase{"one byte short, in short writes", 99, 7, 100, false},
                      FillingCase{"full from the start", 0, 100, 100, false},
                      FillingCase{"nothing to write on a full disk", 0, 100, 0, true}));

TEST(WriteWholeFile, OnAFullDiskKeepsTheOldFileAndLeavesNoNewOne)
{
    testing::TinyDisk disk(16);
    if (!disk.mounted()) {
        GTEST_SKIP() << "no file system can be mounted here (" << disk.whyNot()
                     << "): the full disk is not tried";
    }
    const QByteArray old(3000, 'o');
    const QString oldPath = disk.filePath(QStringLiteral("old.csv"));
    // The old file has to be in place before the filler takes the remaining space.
    ASSERT_TRUE(writeWholeFile(oldPath, old));
    disk.fill(QStringLiteral("filler"));

    // Another length and another letter, so that even a partial overwrite would differ from the
    // old content.
    const QByteArray longer(6000, 'n');
    EXPECT_FALSE(writeWholeFile(oldPath, longer));
    QFile file(oldPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old) << "the old file whole";
    // Here no earlier file exists, so the failure must leave the name absent.
    EXPECT_FALSE(writeWholeFile(disk.filePath(QStringLiteral("new.csv")), longer));
    EXPECT_EQ(disk.names(), "filler, old.csv") << "no new file, no temporary file left";
}

}  // namespace
}  // namespace pimo::desktop
