// The one way into the core: one handler at a time, even when a modal box
// lets a timer tick while a handler is still running.

#include "desktop/session.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "fake_ports.h"
#include "range/toolbar_click.h"

namespace pimo::desktop {
namespace {

constexpr std::size_t kTimeB = 0;

TEST(Session, DropsAFlightTickThatArrivesWhileAHandlerRuns)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    Session session(program.app);
    session.dispatch([](Application& app) {
        Toolbar1_ButtonClick(app.canon, app.canon.Toolbar1.button("Feu"));
    });
    ASSERT_TRUE(session.timers().timer(kTimeB).isActive());
    const float start = canon.FlightTime;
    QSignalSpy changed(&session, &Session::changed);

    session.dispatch([&](Application& app) {
        // What a tick arriving during a modal message box would do.
        session.timers().tick(kTimeB);
        EXPECT_EQ(app.canon.FlightTime, start) << "no tick inside a handler";
    });
    EXPECT_EQ(canon.FlightTime, start) << "nor after it";
    EXPECT_EQ(changed.size(), 1);

    session.timers().tick(kTimeB);
    EXPECT_EQ(canon.FlightTime, start + canon.dt) << "the next tick flies";
    EXPECT_EQ(changed.size(), 2);
}

}  // namespace
}  // namespace pimo::desktop
