#include "search/MoveMaker.h"

#include <array>
#include <cstddef>

#include "board/Board.h"
#include "board/Piesa.h"
#include "search/Negamax.h"

namespace {

constexpr int kWhite = 1;

// Where squares_ keeps a colour's squares.
std::size_t colourIndex(int colour) {
    return colour == kWhite ? 0 : 1;
}

// +1 for a piece that counts for White in the evaluation, -1 for any other.
int whiteSign(const Piesa& piece) {
    return piece.Color == kWhite ? 1 : -1;
}

// What the evaluation adds for a piece of each kind and colour on each square, its material and
// its table value, looked up rather than worked out for every move.
class ValueTable {
public:
    ValueTable() {
        for (const char kind : kKinds) {
            for (const int colour : {kWhite, -kWhite}) {
                for (int linie = 1; linie <= 8; ++linie) {
                    for (int coloana = 1; coloana <= 8; ++coloana) {
                        values_[slot(kind)][colourSlot(colour)][squareIndex(linie, coloana)] =
                            Negamax::materialValue(kind) +
                            Negamax::evalPos(kind, colour, linie, coloana);
                    }
                }
            }
        }
    }

    int operator()(char kind, int colour, Position square) const {
        return values_[slot(kind)][colourSlot(colour)][squareIndex(square.linie, square.coloana)];
    }

private:
    static constexpr std::array<char, 6> kKinds{'p', 'N', 'B', 'R', 'Q', 'K'};

    static constexpr std::size_t kOtherKind = kKinds.size();
    // The slot of each letter: the kinds in kKinds order; any other letter is worth nothing
    // and gets the last slot.
    static constexpr std::array<std::size_t, 128> kSlots = [] {
        std::array<std::size_t, 128> slots{};
        slots.fill(kOtherKind);
        for (std::size_t i = 0; i < kKinds.size(); ++i) {
            slots[static_cast<std::size_t>(kKinds[i])] = i;
        }
        return slots;
    }();

    static std::size_t slot(char kind) {
        const auto letter = static_cast<unsigned char>(kind);
        return letter < kSlots.size() ? kSlots[letter] : kOtherKind;
    }
    // The evaluation's tables tell White (1) from any other colour.
    static std::size_t colourSlot(int colour) { return colour == kWhite ? 0 : 1; }
    static std::size_t squareIndex(int linie, int coloana) {
        return static_cast<std::size_t>((linie - 1) * 8 + coloana - 1);
    }

    std::array<std::array<std::array<int, 64>, 2>, kKinds.size() + 1> values_{};
};

const ValueTable valueOn;

std::uint64_t bitOf(Position square) {
    return std::uint64_t{1} << ((square.linie - 1) * 8 + square.coloana - 1);
}

bool promotes(const Piesa& piece, Position to, bool mayPromote) {
    const bool lastLinie =
        (piece.Color == kWhite && to.linie == 8) || (piece.Color == -kWhite && to.linie == 1);
    return mayPromote && lastLinie && piece.kind() == 'p';
}

}  // namespace

MoveMaker::MoveMaker(Board& b) : b_(b), whiteScore_(Negamax::evaluate(b, kWhite)) {
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            const Piesa* piece = b.placa_piese[linie][coloana];
            if (piece != nullptr)
                squares_[colourIndex(piece->Color)] |= bitOf(piece->p);
        }
    }
}

std::uint64_t MoveMaker::squaresOf(int colour) const {
    if (colour != kWhite && colour != -kWhite)
        return 0;
    return squares_[colourIndex(colour)];
}

int MoveMaker::evaluation(int colour) const {
    if (colour == kWhite)
        return whiteScore_;
    if (colour == -kWhite)
        return -whiteScore_;
    return Negamax::evaluate(b_, colour);  // a colour no piece has: every piece counts against it
}

int MoveMaker::evaluationAfter(const Piesa& piece, Position to, bool mayPromote, int colour) const {
    const Piesa* captured = b_.placa_piese[to.linie][to.coloana];
    const int whiteScore =
        whiteScore_ + whiteScoreChange(piece, to, captured, promotes(piece, to, mayPromote));
    return colour == kWhite ? whiteScore : -whiteScore;
}

int MoveMaker::whiteScoreChange(const Piesa& piece, Position to, const Piesa* captured,
                                bool promotes) const {
    const char kind = piece.kind();
    int change = valueOn(kind, piece.Color, to) - valueOn(kind, piece.Color, piece.p);
    if (promotes)
        change += valueOn('Q', piece.Color, to) - valueOn(kind, piece.Color, to);
    change *= whiteSign(piece);
    if (captured != nullptr) {
        change -= whiteSign(*captured) * valueOn(captured->kind(), captured->Color, to);
    }
    return change;
}

MoveMaker::Undo MoveMaker::make(Piesa& piece, Position to, bool mayPromote) {
    Undo undo{&piece, &piece,      piece.p, to, b_.placa_piese[to.linie][to.coloana],
              false,  whiteScore_, squares_};
    const bool promoting = promotes(piece, to, mayPromote);
    whiteScore_ += whiteScoreChange(piece, to, undo.captured, promoting);
    squares_[colourIndex(piece.Color)] ^= bitOf(piece.p) | bitOf(to);
    if (undo.captured != nullptr)
        squares_[colourIndex(undo.captured->Color)] &= ~bitOf(to);
    b_.move(piece, to);
    if (promoting) {
        undo.mover = b_.promote(piece, piece.Color, 'Q');
        undo.promoted = true;
    }
    return undo;
}

void MoveMaker::takeBack(const Undo& undo) {
    b_.move(*undo.mover, undo.origin);
    if (undo.captured != nullptr)
        undo.captured->respawn(undo.destination, b_);
    if (undo.promoted) {
        b_.take(*undo.mover);
        undo.piece->respawn(undo.origin, b_);
        b_.discardNewest(*undo.mover);
    }
    whiteScore_ = undo.whiteScoreBefore;
    squares_ = undo.squaresBefore;
}
