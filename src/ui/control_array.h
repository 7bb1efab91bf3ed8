#pragma once

#include <cassert>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace pimo {

// A control array: member 0 is the template, laid out at design time; the
// other members are created as copies of it and destroyed by index.
template <class Control>
class ControlArray {
public:
    explicit ControlArray(Control member0) { members_.emplace_back(std::move(member0)); }

    [[nodiscard]] bool IsLoaded(std::int16_t index) const
    {
        return index >= 0 && static_cast<std::size_t>(index) < members_.size() &&
               members_[static_cast<std::size_t>(index)].has_value();
    }

    Control& operator[](std::int16_t index)
    {
        assert(IsLoaded(index));
        return *members_[static_cast<std::size_t>(index)];
    }
    const Control& operator[](std::int16_t index) const
    {
        assert(IsLoaded(index));
        return *members_[static_cast<std::size_t>(index)];
    }

    // A new member starts hidden, whatever the template shows.
    Control& Load(std::int16_t index)
    {
        assert(index > 0 && !IsLoaded(index));
        const auto slot = static_cast<std::size_t>(index);
        if (slot >= members_.size()) {
            members_.resize(slot + 1);
        }
        auto& member = members_[slot].emplace(*members_.front());
        member.Visible = false;
        return member;
    }

    void Unload(std::int16_t index)
    {
        assert(index > 0 && IsLoaded(index));
        members_[static_cast<std::size_t>(index)].reset();
        while (!members_.back().has_value()) {
            members_.pop_back();
        }
    }

    // Visits the loaded members, member 0 included, in index order.
    template <class Visitor>
    void forEach(Visitor&& visit) const
    {
        for (const auto& member : members_) {
            if (member) {
                visit(*member);
            }
        }
    }

    [[nodiscard]] std::size_t loadedCount() const
    {
        std::size_t count = 0;
        forEach([&count](const Control&) { ++count; });
        return count;
    }

private:
    std::vector<std::optional<Control>> members_;
};

}  // namespace pimo
