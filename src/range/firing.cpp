#include "range/firing.h"

#include <cmath>

#include "range/trace_steps.h"

namespace pimo {

namespace {

// The trajectory point lies 3 units right of and below the ball's top-left corner.
constexpr double kBallOffset = 3;

constexpr std::int16_t kHitFrame = 2;
constexpr std::int16_t kLastExplosionFrame = 6;

bool hitsTarget(const Shape& ball)
{
    return ball.Left > 690 && ball.Left < 720 && ball.Top < 22;
}

bool hasLeftScene(const Shape& ball)
{
    return ball.Left > 750 || ball.Top < 0;
}

}  // namespace

void Fire(Canon& canon)
{
    if (canon.TraceMode && !AdmitTracedShot(canon)) {
        return;
    }
    Toolbar& toolbar = canon.Toolbar1;
    toolbar.button("Feu").Value = 1;
    toolbar.button("Feu").Enabled = false;
    toolbar.button("Trace").Enabled = false;
    toolbar.button("Effacer").Enabled = false;
    toolbar.button("Graphes").Enabled = false;
    toolbar.button("Annuler").Enabled = true;  // undo can stop the flight
    canon.FlightTime = 0;
    canon.ShotFirstBall = canon.BallIndex;
    canon.TimeB.Enabled = true;
}

void TimeB_Timer(Canon& canon)
{
    const std::int16_t member = canon.TraceMode ? LoadTraceDot(canon) : 0;
    Shape& ball = canon.boulet[member];

    const double flightTime = canon.FlightTime;
    const double t = flightTime / 1000;
    const auto position = static_cast<std::size_t>(canon.AngleIndex);
    ball.Left =
        static_cast<float>(canon.MuzzleX[position] +
                           std::cos(canon.alpha) * canon.Vo * flightTime / 1000 - kBallOffset);
    ball.Top = static_cast<float>(-0.5 * canon.g * t * t +
                                  std::sin(canon.alpha) * canon.Vo * flightTime / 1000 +
                                  canon.MuzzleZ[position] + kBallOffset);
    canon.Fond.BringToFront(ball);
    const Color color = paletteColor(canon.TraceMode ? canon.ShotColor : 0);
    ball.BorderColor = color;
    ball.FillColor = color;
    ball.Visible = true;

    canon.FlightTime += canon.dt;

    // A hit does not stop the flight; both can happen at the same tick.
    if (hitsTarget(ball)) {
        canon.ExplosionFrame = kHitFrame;
        canon.Timexplo.Enabled = true;
    }
    if (hasLeftScene(ball)) {
        canon.TimeB.Enabled = false;
        EndShot(canon);
    }
}

void Timexplo_Timer(Canon& canon)
{
    if (canon.ExplosionFrame == kLastExplosionFrame) {
        canon.Cible.Visible = false;
        canon.Timexplo.Enabled = false;
        return;
    }
    ++canon.ExplosionFrame;
    canon.Cible.Picture = Picture{PictureSet::Mediacanon, canon.ExplosionFrame};
}

void EndShot(Canon& canon)
{
    Toolbar& toolbar = canon.Toolbar1;
    toolbar.button("Feu").Value = 0;
    toolbar.button("Feu").Enabled = true;
    toolbar.button("Trace").Enabled = true;
    if (canon.TraceMode) {
        EndTracedShot(canon);
    } else {
        // An untraced shot that has ended cannot be undone.
        toolbar.button("Annuler").Enabled = false;
    }
    if (canon.HasTraces) {
        toolbar.button("Effacer").Enabled = true;
    }
    if (canon.ShotCount > 0) {
        toolbar.button("Graphes").Enabled = true;
    }
}

}  // namespace pimo
