// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder given to Qt as its runtime folder where the session names none:
// one that exists, is the user's own and is closed to others.

#include "desktop/platform/runtime_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <QTemporaryDir>

namespace pimo::desktop {
namespace {

struct FolderCase {
    const char* name;
    mode_t mode;
    bool link;        // a link to a private folder rather than the folder itself
    bool otherOwner;  // owned by "nobody"; needs root to arrange
    bool taken;
};

class RuntimeFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(RuntimeFolder, IsTakenOnlyWhenOwnAndClosedToOthers)
{
    const FolderCase c = GetParam();
    if (c.otherOwner && geteuid() != 0) {
        GTEST_SKIP() << "needs root, to give a folder to another user";
    }
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::string root = scratch.path().toStdString();
    const std::string target = root + "/target";
    ASSERT_EQ(mkdir(target.c_str(), 0700), 0);
    ASSERT_EQ(chmod(target.c_str(), c.mode), 0);
    if (c.otherOwner) {
        ASSERT_EQ(chown(target.c_str(), 65534, 65534), 0);
    }
    std::string candidate = target;
    if (c.link) {
        candidate = root + "/link";
        ASSERT_EQ(symlink(target.c_str(), candidate.c_str()), 0);
    }
    EXPECT_EQ(isPrivateFolderOf(candidate, geteuid()), c.taken);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, RuntimeFolder,
    ::testing::Values(FolderCase{"Private", 0700, false, false, true},
                      FolderCase{"ReadableByOthers", 0755, false, false, false},
                      FolderCase{"OpenToTheGroup", 0770, false, false, false},
                      FolderCase{"ALink", 0700, true, false, false},
                      FolderCase{"AnotherUsers", 0700, false, true, false}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

TEST(RuntimeFolder, TakesTheFirstPrivateCandidate)
{
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::string open = scratch.path().toStdString() + "/open";
    const std::string first = scratch.path().toStdString() + "/first";
    const std::string second = scratch.path().toStdString() + "/second";
    ASSERT_EQ(mkdir(open.c_str(), 0755), 0);
    ASSERT_EQ(chmod(open.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(first.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(second.c_str(), 0700), 0);
    const std::vector<std::string> candidates{"", scratch.path().toStdString() + "/missing", open,
                                              first, second};
    EXPECT_EQ(firstPrivateFolder(candidates, geteuid()), first);
    EXPECT_EQ(firstPrivateFolder(std::span(candidates).first(3), geteuid()), std::nullopt);
}

}  // namespace
}  // namespace pimo::desktop
