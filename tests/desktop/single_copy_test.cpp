// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One copy at a time: the name the copies of a user share on a display, and
// what a later copy finds under it, also when another user holds it or knocks.

#include "desktop/platform/single_copy.h"

#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include "desktop/platform/program_identity.h"

namespace pimo::desktop {
namespace {

struct NameCase {
    const char* name;
    uid_t user;
    const char* platform;
    DisplayEnvironment environment;
    const char* expected;  // after the program's id and a dash; empty for no name
};

class CopyName : public ::testing::TestWithParam<NameCase> {};

TEST_P(CopyName, IsTheSameForOneUserOnOneDisplay)
{
    const NameCase c = GetParam();
    const QString expected =
        *c.expected == '\0' ? QString() : applicationId() + u'-' + QLatin1String(c.expected);
    EXPECT_EQ(copyName(c.user, QString::fromLatin1(c.platform), c.environment), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, CopyName,
    ::testing::Values(
        NameCase{"X", 1000, "xcb", {"", ":0", ""}, "1000-xcb-:0"},
        NameCase{"XScreenNumberLeftOut", 1000, "xcb", {"", ":0.1", ""}, "1000-xcb-:0"},
        NameCase{"XOverTheNetwork", 1000, "xcb", {"", "host.lan:10.0", ""}, "1000-xcb-host.lan:10"},
        NameCase{"AnotherUser", 0, "xcb", {"", ":0", ""}, "0-xcb-:0"},
        NameCase{"Wayland", 1000, "wayland", {"", ":0", "wayland-1"}, "1000-wayland-wayland-1"},
        NameCase{"WaylandByDefault", 1000, "wayland", {"", "", ""}, "1000-wayland-wayland-0"},
        NameCase{"OffscreenHasNone", 1000, "offscreen", {"offscreen", ":0", ""}, ""}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.name; });

TEST(CopyName, FitsAnAbstractSocketNameForAnyDisplay)
{
    const std::string longDisplay = "/tmp/" + std::string(200, 'x') + ":0";
    const QString name = copyName(1000, u"xcb", {"", longDisplay, ""});
    EXPECT_LE(name.toUtf8().size(), 107);
    EXPECT_NE(name, copyName(1000, u"xcb", {"", "/tmp/" + std::string(200, 'y') + ":0", ""}));
}

// A name of this test process alone, since test processes run side by side.
QString testName()
{
    static std::atomic<int> count = 0;
    return QStringLiteral("pimo-test-%1-%2").arg(getpid()).arg(++count);
}

TEST(SingleCopy, ALaterCopyFindsTheFirstAndAsksItToComeToTheFront)
{
    const QString name = testName();
    SingleCopy first(name);
    ASSERT_FALSE(first.anotherCopyRuns());
    QSignalSpy asked(&first, &SingleCopy::frontRequested);

    const SingleCopy later(name);
    EXPECT_TRUE(later.anotherCopyRuns());
    EXPECT_TRUE(asked.wait(5000));
    EXPECT_EQ(asked.count(), 1);
}

TEST(SingleCopy, TheNameIsFreeOnceTheFirstCopyHasGone)
{
    const QString name = testName();
    {
        const SingleCopy first(name);
        ASSERT_FALSE(first.anotherCopyRuns());
    }
    const SingleCopy next(name);
    EXPECT_FALSE(next.anotherCopyRuns());
    EXPECT_FALSE(SingleCopy(QString()).anotherCopyRuns()) << "a platform without a display";
}

// Only root can change user; under fakeroot the change is only pretended,
// and the kernel still sees the same user at both ends of a socket.
bool canRunAsAnotherUser()
{
    return geteuid() == 0 && !qEnvironmentVariableIsSet("FAKEROOTKEY");
}

// A child process that runs as the unprivileged user "nobody" and, on the
// abstract name, either listens (holding it) or connects once.
class OtherUser {
public:
    enum class Role { Holds, Knocks };

    OtherUser(const QString& name, Role role)
    {
        int ready[2];
        if (pipe(ready) != 0) {
            return;
        }
        const QByteArray bytes = name.toUtf8();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, bytes.constData(),
                    static_cast<std::size_t>(bytes.size()));
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + bytes.size());
        child_ = fork();
        if (child_ == 0) {
            // Only calls that are safe between fork and exec.
            close(ready[0]);
            const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (setgid(65534) != 0 || setuid(65534) != 0) {
                _exit(1);
            }
            const auto* generic = reinterpret_cast<const sockaddr*>(&address);
            const bool done = role == Role::Holds
                                  ? bind(socket, generic, length) == 0 && listen(socket, 4) == 0
                                  : connect(socket, generic, length) == 0;
            const char outcome = done ? '1' : '0';
            (void)!write(ready[1], &outcome, 1);
            pause();
            _exit(0);
        }
        close(ready[1]);
        char outcome = '0';
        ready_ = child_ > 0 && read(ready[0], &outcome, 1) == 1 && outcome == '1';
        close(ready[0]);
    }
    ~OtherUser()
    {
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
    }
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;

    [[nodiscard]] bool ready() const { return ready_; }

private:
    pid_t child_ = -1;
    bool ready_ = false;
};

TEST(SingleCopy, AnotherUserHoldingTheNameDoesNotStopTheProgram)
{
    if (!canRunAsAnotherUser()) {
        GTEST_SKIP() << "needs root, to run a process as another user";
    }
    const QString name = testName();
    const OtherUser squatter(name, OtherUser::Role::Holds);
    ASSERT_TRUE(squatter.ready());
    EXPECT_FALSE(SingleCopy(name).anotherCopyRuns());
}

TEST(SingleCopy, AnotherUserKnockingDoesNotBringTheProgramToTheFront)
{
    if (!canRunAsAnotherUser()) {
        GTEST_SKIP() << "needs root, to run a process as another user";
    }
    const QString name = testName();
    SingleCopy first(name);
    QSignalSpy asked(&first, &SingleCopy::frontRequested);
    const OtherUser stranger(name, OtherUser::Role::Knocks);
    ASSERT_TRUE(stranger.ready());
    // A copy of the same user knocks after the stranger: only its knock counts.
    const SingleCopy later(name);
    ASSERT_TRUE(later.anotherCopyRuns());
    ASSERT_TRUE(asked.wait(5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(asked.count(), 1);
}

}  // namespace
}  // namespace pimo::desktop
