#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the program's start to its first frame on an X server, beside a bare
# Qt window covering the screen, on Xvfb screens of 1024 x 768 and 3840 x 2160;
# the starts of the two alternate at random.
# Usage: bench/x_first_frame.sh [BUILD_DIR] [BENCHMARK_OPTIONS...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-${PIMO_BUILD_DIR:-$root/build}}"
shift || true
source "$root/tests/e2e/lib.sh"

for screen in 1024x768 3840x2160; do
    echo "== Xvfb screen $screen"
    start_xvfb "${screen%x*}" "${screen#*x}"
    "$build/bench/pimo_bench_x_first_frame" --benchmark_enable_random_interleaving=true "$@"
    stop_xvfb
done
