#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the 19 cannon pictures pictures/cannon00.svg ... cannon18.svg.

Picture i shows the barrel raised 5*i degrees.  The centre of the mouth of the
barrel (its open end) is put exactly on the launch point of the ball for that
position (MUZZLE_X, MUZZLE_Z below, z measured upward from the bottom edge).

The barrel turns about a pivot hidden behind the wheel; its axis runs
AXIS_ABOVE_PIVOT pixels above the pivot (the barrel rides on a bracket).  The
launch points do not lie exactly on the circle such a mount would draw, so the
barrel keeps its exact angle and its length is fitted per picture: the mouth
sits exactly on the point, and the barrel slides along its bracket by at most
about a pixel, behind the wheel.  The wheel and the trail are the same in all
pictures.  Every part keeps MARGIN pixels inside the picture's box, whose edges
are the scene's at the bottom and at the left: what crossed them would be cut.

Run from anywhere: python3 assets/make_cannons.py
"""

import math
import os

WIDTH, HEIGHT = 69, 94

# Launch points, in pixels from the left and from the bottom edge.
MUZZLE_X = [61, 60, 59, 58, 57, 55, 53, 50, 47, 44, 41, 38, 33, 30, 26, 21, 17, 12, 7]
MUZZLE_Z = [29, 33, 37, 41, 45, 48, 51, 53, 55, 57, 59, 61, 63, 64, 65, 64, 65, 63, 63]

MARGIN = 1.2                   # empty pixels between every part and the box's edges
PIVOT_X, PIVOT_Z = 22.4, 16.0  # the barrel's pivot, at the wheel's hub
AXIS_ABOVE_PIVOT = 14.2        # distance from the pivot to the barrel's axis
WHEEL_RADIUS = PIVOT_Z - MARGIN  # the wheel stands on the margin's edge
TRAIL_STROKE = 0.9
BREECH_BEHIND_FOOT = 7.0       # barrel length behind the point of the axis over the pivot
SPOKES = 10


def fmt(v):
    """Short decimal text for a coordinate."""
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def barrel_geometry(i):
    """Returns (angle in degrees, mouth x, mouth y in picture pixels, length behind the mouth)."""
    angle = 5.0 * i
    a = math.radians(angle)
    dx = MUZZLE_X[i] - PIVOT_X
    dz = MUZZLE_Z[i] - PIVOT_Z
    along = dx * math.cos(a) + dz * math.sin(a)  # mouth's distance past the pivot's foot on the axis
    return angle, float(MUZZLE_X[i]), float(HEIGHT - MUZZLE_Z[i]), along + BREECH_BEHIND_FOOT


def slide(i):
    """How far (pixels) the barrel's axis misses the bracket's ideal line, for picture i."""
    a = math.radians(5.0 * i)
    dx = MUZZLE_X[i] - PIVOT_X
    dz = MUZZLE_Z[i] - PIVOT_Z
    return (dz * math.cos(a) - dx * math.sin(a)) - AXIS_ABOVE_PIVOT


DEFS = """  <defs>
    <linearGradient id="metal" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#3b434b"/>
      <stop offset="0.22" stop-color="#9aa6b1"/>
      <stop offset="0.45" stop-color="#4a535c"/>
      <stop offset="1" stop-color="#16191c"/>
    </linearGradient>
    <linearGradient id="ring" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#4a535c"/>
      <stop offset="0.25" stop-color="#c3ccd4"/>
      <stop offset="0.5" stop-color="#5a646d"/>
      <stop offset="1" stop-color="#1b1e22"/>
    </linearGradient>
    <linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#b87333"/>
      <stop offset="1" stop-color="#7a4519"/>
    </linearGradient>
    <radialGradient id="hub" cx="0.4" cy="0.35" r="0.7">
      <stop offset="0" stop-color="#d9dde0"/>
      <stop offset="0.5" stop-color="#7d858c"/>
      <stop offset="1" stop-color="#2e3338"/>
    </radialGradient>
  </defs>
"""


def trail():
    """The carriage's trail, a wooden beam from the axle down to the ground at the left,
    shod with iron at its end."""
    hx, hy = PIVOT_X, HEIGHT - PIVOT_Z
    inner = MARGIN + TRAIL_STROKE / 2  # the outline's outer edge stays on the margin
    ground = HEIGHT - inner
    return (
        f'  <path d="M {fmt(hx + 5)} {fmt(hy - 4)} L {fmt(hx + 4)} {fmt(hy + 4)} '
        f'L {fmt(inner + 6)} {fmt(ground)} L {fmt(inner + 1)} {fmt(ground)} '
        f'L {fmt(inner)} {fmt(ground - 4)} Z" fill="url(#wood)" stroke="#3d2410" '
        f'stroke-width="{fmt(TRAIL_STROKE)}" stroke-linejoin="round"/>\n'
        f'  <path d="M {fmt(inner + 0.6)} {fmt(ground - 2)} L {fmt(inner + 4.6)} {fmt(ground - 2)}" '
        'stroke="#3a3f44" stroke-width="2"/>\n'
    )


def barrel(i):
    angle, mx, my, length = barrel_geometry(i)
    rear = -length
    # Outline in the barrel's own frame: mouth at (0, 0), axis along -x, up is -y.
    body = (
        f"M -2.6 -4 L {fmt(rear + 9)} -5.2 "
        f"Q {fmt(rear + 1)} -5.6 {fmt(rear)} -3.2 "
        f"L {fmt(rear)} 3.2 "
        f"Q {fmt(rear + 1)} 5.6 {fmt(rear + 9)} 5.2 "
        "L -2.6 4 Z"
    )
    knob_x = rear - 1.6
    # The pivot, in the barrel's frame: the bracket reaches down from the barrel to it.
    a = math.radians(angle)
    px, py = PIVOT_X - mx, (HEIGHT - PIVOT_Z) - my
    lx, ly = px * math.cos(a) - py * math.sin(a), px * math.sin(a) + py * math.cos(a)
    bracket = (
        f"M {fmt(lx - 8)} 3 L {fmt(lx + 10)} 3 L {fmt(lx + 4.5)} {fmt(ly)} "
        f"A 4.5 4.5 0 0 1 {fmt(lx - 4.5)} {fmt(ly)} Z"
    )
    parts = [
        f'  <g transform="translate({fmt(mx)} {fmt(my)}) rotate({fmt(-angle)})">\n',
        f'    <path d="{bracket}" fill="#6e4019" stroke="#3d2410" stroke-width="0.9" stroke-linejoin="round"/>\n',
        # cascabel knob at the breech
        f'    <circle cx="{fmt(knob_x)}" cy="0" r="2.2" fill="#30363c" stroke="#101214" stroke-width="0.8"/>\n',
        f'    <path d="{body}" fill="url(#metal)" stroke="#101214" stroke-width="0.9" stroke-linejoin="round"/>\n',
        # reinforcing bands
        f'    <rect x="{fmt(rear + 8)}" y="-5.4" width="2.2" height="10.8" rx="0.8" fill="url(#ring)" stroke="#101214" stroke-width="0.7"/>\n',
        '    <rect x="-19" y="-4.9" width="2" height="9.8" rx="0.8" fill="url(#ring)" stroke="#101214" stroke-width="0.7"/>\n',
        # muzzle ring, ending exactly at the mouth
        '    <path d="M -3.4 -5.4 L -0.5 -5.4 Q 0 -5.4 0 -4.9 L 0 4.9 Q 0 5.4 -0.5 5.4 L -3.4 5.4 Z" '
        'fill="url(#ring)" stroke="#101214" stroke-width="0.8" stroke-linejoin="round"/>\n',
        # the open bore seen at the mouth
        '    <path d="M -0.45 -2.6 L -0.45 2.6" stroke="#050505" stroke-width="0.9" stroke-linecap="round"/>\n',
        "  </g>\n",
    ]
    return "".join(parts)


def wheel():
    cx, cy = PIVOT_X, HEIGHT - PIVOT_Z
    r = WHEEL_RADIUS
    out = [f'  <g transform="translate({fmt(cx)} {fmt(cy)})">\n']
    for k in range(SPOKES):
        a = 2 * math.pi * k / SPOKES + 0.18
        x1, y1 = 3.0 * math.cos(a), 3.0 * math.sin(a)
        x2, y2 = (r - 3.5) * math.cos(a), (r - 3.5) * math.sin(a)
        out.append(
            f'    <path d="M {fmt(x1)} {fmt(y1)} L {fmt(x2)} {fmt(y2)}" '
            'stroke="#5a3212" stroke-width="2.6" stroke-linecap="round"/>\n'
        )
        out.append(
            f'    <path d="M {fmt(x1)} {fmt(y1)} L {fmt(x2)} {fmt(y2)}" '
            'stroke="#c4843f" stroke-width="1.3" stroke-linecap="round"/>\n'
        )
    out += [
        # wooden felloe, then the iron tyre around it
        f'    <circle r="{fmt(r - 3.4)}" fill="none" stroke="#5a3212" stroke-width="3.4"/>\n',
        f'    <circle r="{fmt(r - 3.4)}" fill="none" stroke="#b87333" stroke-width="1.8"/>\n',
        f'    <circle r="{fmt(r - 1.1)}" fill="none" stroke="#2a2e33" stroke-width="2.2"/>\n',
        f'    <circle r="{fmt(r - 1.1)}" fill="none" stroke="#6f7880" stroke-width="0.6" '
        'stroke-dasharray="6 4"/>\n',
        '    <circle r="3.6" fill="url(#hub)" stroke="#1e2226" stroke-width="0.8"/>\n',
        '    <circle r="1.1" fill="#1e2226"/>\n',
        "  </g>\n",
    ]
    return "".join(out)


def picture(i):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        "<!-- SPDX-FileCopyrightText: 2026 The Pimo developers -->\n"
        "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
        f"<!-- Pimo: the cannon, barrel at {5 * i} degrees. Written by make_cannons.py. -->\n"
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">\n'
        + DEFS
        + trail()
        + barrel(i)
        + wheel()
        + "</svg>\n"
    )


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures")
    os.makedirs(folder, exist_ok=True)
    for i in range(19):
        with open(os.path.join(folder, f"cannon{i:02d}.svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(picture(i))
    worst = max(abs(slide(i)) for i in range(19))
    print(f"wrote 19 cannon pictures to {folder}; barrel slides at most {worst:.2f} px")


if __name__ == "__main__":
    main()
