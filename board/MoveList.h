#pragma once

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "board/Position.h"

// The destinations of one piece, in its generator's order. Storage is inline: no piece lists
// more than 14 squares (a rook on an open board), so nothing allocates for a list.
class MoveList {
public:
    static constexpr std::size_t kCapacity = 32;

    void push_back(Position square) {
        assert(size_ < kCapacity);
        storage_.squares[size_++] = square;
    }

    // Appends the squares of a bitboard (bit Position::index()) lowest bit first, or highest
    // first.
    void appendLowestFirst(std::uint64_t squares) {
        for (; squares != 0; squares &= squares - 1)
            push_back(Position::fromIndex(std::countr_zero(squares)));
    }
    void appendHighestFirst(std::uint64_t squares) {
        for (; squares != 0; squares &= ~(std::uint64_t{1} << (63 - std::countl_zero(squares))))
            push_back(Position::fromIndex(63 - std::countl_zero(squares)));
    }
    // The squares of a ray out from a piece, nearest first: lowest bit first on a ray that goes
    // up the bit order.
    void appendOutward(std::uint64_t ray, bool outwardIsUp) {
        if (outwardIsUp)
            appendLowestFirst(ray);
        else
            appendHighestFirst(ray);
    }

    void clear() { size_ = 0; }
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
