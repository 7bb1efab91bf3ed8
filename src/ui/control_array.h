// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "ui/picture_box.h"
#include "ui/refusal.h"

namespace pimo {

// A control array inside a picture box: member 0 is the template, laid out at
// design time; the other members are created as copies of it and destroyed by
// index. An index outside 1..32767, or one already taken (or free, when
// destroying), is refused and changes nothing; reaching a member that does not
// exist gives a spare that nothing shows.
template <class Control>
class ControlArray {
public:
    ControlArray(PictureBox& container, Control member0) : container_(&container)
    {
        container_->Add(&members_.emplace_back(std::move(member0)).value());
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    [[nodiscard]] bool IsLoaded(std::int16_t index) const
    {
        return index >= 0 && static_cast<std::size_t>(index) < members_.size() &&
               members_[static_cast<std::size_t>(index)].has_value();
    }

    // Reading a member is free; a write goes through edit().
    const Control& operator[](std::int16_t index) const
    {
        return const_cast<ControlArray&>(*this).reach(index);
    }

    // A member to change in the running handler: it is noted as changed in its
    // picture box, so that the viewer repaints it, whatever the handler does.
    Control& edit(std::int16_t index)
    {
        Control& member = reach(index);
        container_->NoteChanged(member);
        return member;
    }

    // A new member starts hidden, whatever the template shows, in front of the
    // container's other controls of its layer, the template's.
    Control& Load(std::int16_t index)
    {
        if (index <= 0 || IsLoaded(index)) {
            reportRefusal("cannot load control-array member " + std::to_string(index) +
                          ": taken or out of range");
            spare_ = *members_.front();
            return spare_;
        }
        const auto slot = static_cast<std::size_t>(index);
        if (slot >= members_.size()) {
            members_.resize(slot + 1);
        }
        Control& member = members_[slot].emplace(*members_.front());
        ++loaded_;
        member.Visible = false;
        container_->AddCreated(&member);
        return member;
    }

    void Unload(std::int16_t index)
    {
        if (index <= 0 || !IsLoaded(index)) {
            reportRefusal("cannot unload control-array member " + std::to_string(index) +
                          ": not loaded");
            return;
        }
        auto& member = members_[static_cast<std::size_t>(index)];
        container_->Remove(*member);
        member.reset();
        --loaded_;
        while (!members_.back().has_value()) {
            members_.pop_back();
        }
    }

    // Highest loaded index, 0 when only the template exists.
    [[nodiscard]] std::int16_t highestIndex() const
    {
        return static_cast<std::int16_t>(members_.size() - 1);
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

    [[nodiscard]] std::size_t loadedCount() const { return loaded_; }

private:
    Control& reach(std::int16_t index)
    {
        if (!IsLoaded(index)) {
            reportRefusal("no control-array member " + std::to_string(index));
            spare_ = *members_.front();
            return spare_;
        }
        return *members_[static_cast<std::size_t>(index)];
    }

    PictureBox* container_;
    // A deque keeps every member in place as the array grows and shrinks at
    // its end, without a heap block of its own for each.
    std::deque<std::optional<Control>> members_;
    // Kept as members come and go: the scene's rules ask for it after every event.
    std::size_t loaded_ = 1;
    Control spare_;
};

}  // namespace pimo
