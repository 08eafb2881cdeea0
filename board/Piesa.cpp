#include "board/Piesa.h"

#include "board/Board.h"
#include "board/Cal.h"
#include "board/LegalityFilter.h"
#include "board/Nebun.h"
#include "board/Regina.h"
#include "board/Rules.h"
#include "board/Tura.h"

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
    p = pos;
    b.cell(pos) = this;
    b.setOf(Color).insert(this);
}

MoveList Piesa::genMoves(Board& b) {
    return genMoves(b, LegalityFilter(b, Color));
}

bool Piesa::possibleCheck(Position to, Board& b) {
    // Generators only ask for squares on the board; anything off the grid is refused.
    if (!Board::inGrid(to.linie, to.coloana))
        return true;
    // The filter's shortcuts hold for the targets a generator offers: empty or held by the other
    // colour. Any other square gets the trial move itself.
    const Piesa* occupant = b.getPieceOnPosition(to);
    if (!to.chessOK() || (occupant != nullptr && occupant->Color == Color)) {
        return LegalityFilter::exposesKingByTrial(*this, to, b);
    }
    return !LegalityFilter(b, Color).forPiece(*this).allows(to, b);
}
