// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace pimo::testing {

// Where the random pupil's choices come from.
class ChoiceSource {
public:
    virtual ~ChoiceSource() = default;
    // A number in 0..bound-1; bound is at least 1.
    virtual std::uint32_t below(std::uint32_t bound) = 0;
    // No more choices to make: the run ends.
    [[nodiscard]] virtual bool exhausted() const = 0;
};

// A reproducible stream of choices from a seed.
class SeededChoices final : public ChoiceSource {
public:
    explicit SeededChoices(std::uint64_t seed) : engine_(seed) {}
    std::uint32_t below(std::uint32_t bound) override
    {
        return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(engine_);
    }
    [[nodiscard]] bool exhausted() const override { return false; }

private:
    std::mt19937_64 engine_;
};

// The choices a fuzzer's input bytes make, two bytes a choice.
class ByteChoices final : public ChoiceSource {
public:
    explicit ByteChoices(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint32_t below(std::uint32_t bound) override
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 2 && next_ < bytes_.size(); ++i) {
            value = value << 8U | bytes_[next_++];
        }
        return value % bound;
    }
    [[nodiscard]] bool exhausted() const override { return next_ >= bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
};

}  // namespace pimo::testing
