// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "refusals.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

#include "ui/refusal.h"

namespace pimo::testing {

namespace {

// Sends each refusal either to the running test as a failure or to the innermost living
// ExpectRefusal, which this pointer names; null means nobody is waiting. Every ExpectRefusal
// remembers the one before it and puts it back at its end, so they may nest but must end in
// reverse order.
ExpectRefusal* expecting = nullptr;

}  // namespace

void takeRefusal(std::string_view what)
{
    if (expecting == nullptr) {
        ADD_FAILURE() << "refused: " << what;
        return;
    }
    expecting->refused_.emplace_back(what);
}

void failTestsOnRefusal()
{
    setRefusalHandler(takeRefusal);
}

ExpectRefusal::ExpectRefusal(std::string wanted) : wanted_(std::move(wanted)), outer_(expecting)
{
    expecting = this;
}

ExpectRefusal::~ExpectRefusal()
{
    expecting = outer_;
    // Any part of the refusal's text may match; with no refusals at all the test fails.
    const bool named = std::any_of(
        refused_.begin(), refused_.end(),
        [this](const std::string& what) { return what.find(wanted_) != std::string::npos; });
    if (!named) {
        ADD_FAILURE() << "expected a refusal naming \"" << wanted_ << "\", got " << refused_.size()
                      << " other" << (refused_.size() == 1 ? "" : "s");
    }
}

}  // namespace pimo::testing
