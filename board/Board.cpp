/*
 * Sets up, moves, removes and promotes the pieces of one game, keeping the grid and the two colour
 * sets in step. Every piece is created as a unique_ptr and parked in pieces_ or the trial-queen
 * pool, so raw pointers in the grid and sets stay valid after capture or promotion. Trial
 * promotions draw queens from a per-colour pool that grows only when more trials stand at once
 * than before, and must be undone last first.
 */
#include "board/Board.h"

#include <array>
#include <cassert>

#include "board/Cal.h"
#include "board/Colour.h"
#include "board/Nebun.h"
#include "board/Piesa.h"
#include "board/Pion.h"
#include "board/Rege.h"
#include "board/Regina.h"
#include "board/Tura.h"

namespace {

// Column 5, and any column not listed, gets a Rege.
std::unique_ptr<Piesa> makeBackRankPiece(int coloana, Position square, int colour) {
    switch (coloana) {
        case 1:
        case 8:
            return std::make_unique<Tura>(square, colour);
        case 2:
        case 7:
            return std::make_unique<Cal>(square, colour);
        case 3:
        case 6:
            return std::make_unique<Nebun>(square, colour);
        case 4:
            return std::make_unique<Regina>(square, colour);
        default:
            return std::make_unique<Rege>(square, colour);
    }
}

}  // namespace

Board::Board() = default;
Board::~Board() = default;

void Board::initBoard() {
    for (int coloana = 1; coloana <= 8; ++coloana) {
        place(makeBackRankPiece(coloana, Position(1, coloana), kWhite));
        place(std::make_unique<Pion>(Position(2, coloana), kWhite));
        place(std::make_unique<Pion>(Position(7, coloana), kBlack));
        place(makeBackRankPiece(coloana, Position(8, coloana), kBlack));
    }
}

Piesa& Board::place(std::unique_ptr<Piesa> piece) {
    // The reference is taken before the unique_ptr is moved into pieces_, since the pointer is
    // empty afterwards.
    Piesa& placed = *piece;
    assert(placed.p.chessOK() && isFree(placed.p));
    pieces_.push_back(std::move(piece));
    cell(placed.p) = &placed;
    setOf(placed.Color).insert(&placed);
    return placed;
}

bool Board::promotesOn(const Piesa& piece, Position to) {
    return to.chessOK() && (promotionSquares(piece.kind(), piece.Color) & attacks::bitOf(to)) != 0;
}

Piesa* Board::promoteOnArrival(Piesa& piece) {
    // Reads piece.p, so it must run after the move has put the piece on its destination.
    if (!promotesOn(piece, piece.p))
        return nullptr;
    return promote(piece, piece.Color, letterOf(kPromotion));
}

Piesa& Board::promoteForTrial(Piesa& pawn) {
    const std::size_t side = static_cast<std::size_t>(sideIndex(pawn.Color));
    std::vector<std::unique_ptr<Piesa>>& queens = trialQueens_[side];
    // The pool grows only when every queen in it is standing: with a pool of two and two trials
    // standing, a third trial makes a new queen, and later trials reuse it.
    if (trialsStanding_[side] == queens.size())
        queens.push_back(Piesa::createPiece(pawn.p, pawn.Color, letterOf(kPromotion)));
    Piesa& queen = *queens[trialsStanding_[side]++];
    // The pawn leaves its set and cell first, so that the queen can take its square.
    take(pawn);
    queen.respawn(pawn.p, *this);
    return queen;
}

void Board::endTrialPromotion(Piesa& queen, Piesa& pawn) {
    const std::size_t side = static_cast<std::size_t>(sideIndex(queen.Color));
    // Trials must end last first: the queen ending is the one most recently handed out.
    assert(trialsStanding_[side] > 0 &&
           trialQueens_[side][trialsStanding_[side] - 1].get() == &queen);
    --trialsStanding_[side];
    take(queen);
    // The pawn returns on the queen's square, wherever the queen has moved since.
    pawn.respawn(queen.p, *this);
}

PieceSet& Board::setOf(int colour) {
    assert(isColour(colour));
    return colour == kWhite ? pieseAlbe : pieseNegre;
}

void Board::move(Piesa& piece, Position to) {
    // Callers pass squares of the grid; anything else is refused rather than written.
    if (!inGrid(to.linie, to.coloana) || !inGrid(piece.p.linie, piece.p.coloana)) {
        assert(false && "Board::move outside the grid");
        return;
    }
    Piesa* target = cell(to);
    // Moving onto the piece's own square also lands here, since the target is then the piece
    // itself.
    if (target != nullptr && target->Color == piece.Color)
        return;
    // The captured piece leaves its set and cell but stays owned by pieces_.
    if (target != nullptr)
        take(*target);
    cell(piece.p) = nullptr;
    cell(to) = &piece;
    piece.p = to;
}

void Board::take(Piesa& piece) {
    assert(inGrid(piece.p.linie, piece.p.coloana));
    setOf(piece.Color).erase(&piece);
    cell(piece.p) = nullptr;
}

Piesa* Board::promote(Piesa& piece, int colour, char letter) {
    if (!isColour(colour))
        return nullptr;
    // The old piece goes before the new one is made, so a letter that makes no piece leaves the
    // square empty.
    take(piece);
    std::unique_ptr<Piesa> made = Piesa::createPiece(piece.p, colour, letter);
    if (made == nullptr)
        return nullptr;
    Piesa& promoted = *made;
    pieces_.push_back(std::move(made));
    setOf(colour).insert(&promoted);
    cell(promoted.p) = &promoted;
    return &promoted;
}

bool Board::isFree(int linie, int coloana) const {
    // No piece can stand outside the grid.
    if (!inGrid(linie, coloana))
        return true;
    return placa_piese[linie][coloana] == nullptr;
}

Piesa* Board::getPieceOnCoord(int linie, int coloana) const {
    // Coordinates that chessOK refuses give nullptr before the grid is read.
    if (!Position::chessOK(linie, coloana))
        return nullptr;
    return placa_piese[linie][coloana];
}
