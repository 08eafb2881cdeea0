#pragma once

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
        storage_.squares[size_++] = square;
    }

    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] bool empty() const { return size_ == 0; }

    Position& operator[](std::size_t i) { return storage_.squares[i]; }
    const Position& operator[](std::size_t i) const { return storage_.squares[i]; }

    Position* begin() { return storage_.squares; }
    Position* end() { return storage_.squares + size_; }
    const Position* begin() const { return storage_.squares; }
    const Position* end() const { return storage_.squares + size_; }

    friend bool operator==(const MoveList& a, const MoveList& b) {
        if (a.size_ != b.size_)
            return false;
        for (std::size_t i = 0; i < a.size_; ++i) {
            if (!(a[i] == b[i]))
                return false;
        }
        return true;
    }

private:
    // Only the first size_ entries are ever read, so the rest is left unset: filling the whole
    // array for every list the search asks for was a measurable share of its time.
    union Storage {
        Storage() {}
        Position squares[kCapacity];
    };
    Storage storage_;
    std::size_t size_ = 0;
};
