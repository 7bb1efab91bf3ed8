// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pimo::testing {

// From now on, a refusal of the controls fails the running test, naming what
// was refused, unless an `ExpectRefusal` is waiting for it.
void failTestsOnRefusal();

// A test that wants the controls to refuse something says so: while this
// lives, refusals are taken in instead of failing the test, and at its end the
// test fails unless one of them named `wanted`.
class ExpectRefusal {
public:
    explicit ExpectRefusal(std::string wanted);
    ~ExpectRefusal();
    ExpectRefusal(const ExpectRefusal&) = delete;
    ExpectRefusal& operator=(const ExpectRefusal&) = delete;

    [[nodiscard]] const std::vector<std::string>& refused() const { return refused_; }

private:
    friend void takeRefusal(std::string_view what);

    std::string wanted_;
    std::vector<std::string> refused_;
    ExpectRefusal* outer_;
};

}  // namespace pimo::testing
