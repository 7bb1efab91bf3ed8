#pragma once

namespace pimo {

// A timer control. Something outside the core calls its tick handler every
// `Interval` milliseconds while it is enabled; enabling it starts the count.
struct Timer {
    int Interval = 0;  // ms
    bool Enabled = false;
};

}  // namespace pimo
