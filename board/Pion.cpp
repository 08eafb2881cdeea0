#include "board/Pion.h"

#include <cstdlib>

#include "board/Board.h"
#include "board/Colour.h"
#include "board/LegalityFilter.h"

MoveList Pion::genMoves(Board& b, const LegalityFilter& filter) {
    const LegalityFilter::ForPiece legal = filter.forPiece(*this);
    MoveList moves;
    const int forward = Color;
    const int ahead = p.linie + forward;
    if (ahead < 1 || ahead > 8)
        return moves;  // on its far rank: nothing of the board lies ahead
    // The own test of each step, as canMoveTo decides it for that step: captures first (towards
    // the a-file, then the h-file), then the single and the double push.
    for (const int side : {-1, +1}) {
        const Position to(ahead, p.coloana + side);
        if (!to.chessOK())
            continue;
        const Piesa* occupant = b.placa_piese[to.linie][to.coloana];
        if (occupant != nullptr && occupant->Color != Color && legal.allows(to, b))
            moves.push_back(to);
    }
    if (b.placa_piese[ahead][p.coloana] != nullptr)
        return moves;  // blocked: neither push
    const Position push(ahead, p.coloana);
    if (legal.allows(push, b))
        moves.push_back(push);
    const Position doublePush(ahead + forward, p.coloana);
    if (p.linie == pawnStartRank(Color) &&
        b.placa_piese[doublePush.linie][doublePush.coloana] == nullptr &&
        legal.allows(doublePush, b)) {
        moves.push_back(doublePush);
    }
    return moves;
}

bool Pion::canMoveTo(Position to, const Board& b) const {
    if (!to.chessOK())
        return false;
    const int forward = Color;
    const Piesa* occupant = b.placa_piese[to.linie][to.coloana];
    if (occupant != nullptr) {
        return std::abs(to.coloana - p.coloana) == 1 && occupant->Color != Color &&
               to.linie == p.linie + forward;
    }
    if (to.coloana != p.coloana)
        return false;
    if (to.linie == p.linie + forward)
        return true;
    return p.linie == pawnStartRank(Color) && to.linie == p.linie + 2 * forward &&
           b.placa_piese[p.linie + forward][p.coloana] == nullptr;
}
