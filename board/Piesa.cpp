/*
 * Builds pieces from kind letters, places them on the board grid, and answers move questions for
 * any kind. genMoves and possibleCheck take a bitboard snapshot of the board and a legality filter
 * for the piece's colour, while canMoveTo asks attacks::reaches with the stored kind.
 */
#include "board/Piesa.h"

#include "board/Attacks.h"
#include "board/Bitboards.h"
#include "board/Board.h"
#include "board/Destinations.h"
#include "board/LegalityFilter.h"

std::unique_ptr<Piesa> Piesa::createPiece(Position square, int colour, char letter) {
    switch (letter) {
        case 'B':
            return std::make_unique<Nebun>(square, colour);
        case 'K':  // 'K' makes a knight too: no letter makes a second king
        case 'N':
            return std::make_unique<Cal>(square, colour);
        case 'Q':
            return std::make_unique<Regina>(square, colour);
        case 'R':
            return std::make_unique<Tura>(square, colour);
        default:
            return nullptr;
    }
}

// isFree answers true off the grid, so both check the grid before writing a cell.
void Piesa::spawn(Position pos, Board& b) {
    if (Board::inGrid(pos.linie, pos.coloana) && b.isFree(pos))
        b.cell(pos) = this;
}

void Piesa::respawn(Position pos, Board& b) {
    if (!Board::inGrid(pos.linie, pos.coloana) || !b.isFree(pos))
        return;
    // The square is set only after both checks pass, so a refused respawn leaves the piece's
    // square unchanged.
    p = pos;
    b.cell(pos) = this;
    b.setOf(Color).insert(this);
}

MoveList Piesa::genMoves(Board& b) {
    const Bitboards pieces(b);
    const LegalityFilter filter(pieces, Color);
    const int from = p.index();
    MoveList moves;
    // The kind's legal bitboard is computed first, then listed in that kind's own order.
    destinations::list(kind_, from, Color, destinations::legal(kind_, from, Color, pieces, filter),
                       moves);
    return moves;
}

bool Piesa::canMoveTo(Position to, const Board& b) const {
    return attacks::reaches(kind_, Color, p, to, b);
}

bool Piesa::possibleCheck(Position to, Board& b) {
    // Index() holds only on the board, so off-board squares are refused first.
    if (!to.chessOK() || !p.chessOK())
        return true;
    const Bitboards pieces(b);
    const LegalityFilter filter(pieces, Color);
    // A zero bitboard means no allowed target, so the move would expose the king.
    return filter.allowed(p.index(), kind_, attacks::bitOf(to)) == 0;
}
