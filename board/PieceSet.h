#pragma once

#include <algorithm>
#include <vector>

class Piesa;

// The pieces of one colour on the board. Membership goes by identity, so two pieces of the
// same kind are two members. The order of the members means nothing.
class PieceSet {
public:
    PieceSet() { members_.reserve(kUsualSize); }

    void insert(Piesa* piece) {
        if (!contains(piece))
            members_.push_back(piece);
    }

    void erase(const Piesa* piece) {
        auto it = std::find(members_.begin(), members_.end(), piece);
        if (it == members_.end())
            return;
        *it = members_.back();
        members_.pop_back();
    }

    [[nodiscard]] bool contains(const Piesa* piece) const {
        return std::find(members_.begin(), members_.end(), piece) != members_.end();
    }

    [[nodiscard]] std::size_t size() const { return members_.size(); }
    [[nodiscard]] auto begin() const { return members_.begin(); }
    [[nodiscard]] auto end() const { return members_.end(); }

private:
    // Room for a full army and a few promoted pieces, so that captures and take-backs in the
    // search never allocate.
    static constexpr std::size_t kUsualSize = 24;
    std::vector<Piesa*> members_;
};
