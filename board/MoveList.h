#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <utility>

#include "board/Position.h"

// The destinations of one piece, in its generator's order. Storage is inline: no piece lists
// more than 14 squares (a rook on an open board), so the search never allocates for its lists.
class MoveList {
  public:
    static constexpr std::size_t kCapacity = 32;

    void push_back(Position square) {
        assert(size_ < kCapacity);
        squares_[size_++] = square;
    }

    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] bool empty() const { return size_ == 0; }

    Position& operator[](std::size_t i) { return squares_[i]; }
    const Position& operator[](std::size_t i) const { return squares_[i]; }

    Position* begin() { return squares_.data(); }
    Position* end() { return squares_.data() + size_; }
    const Position* begin() const { return squares_.data(); }
    const Position* end() const { return squares_.data() + size_; }

    friend bool operator==(const MoveList& a, const MoveList& b) {
        if (a.size_ != b.size_)
            return false;
        for (std::size_t i = 0; i < a.size_; ++i) {
            if (!(a.squares_[i] == b.squares_[i]))
                return false;
        }
        return true;
    }

  private:
    std::array<Position, kCapacity> squares_{};
    std::size_t size_ = 0;
};
