/*
 * Lists each piece's moves by kind and drops every move that leaves its own king attacked.
 * genMoves picks the generator by kind; each tries candidate squares through the piece's own
 * canMoveTo (the king checks board edge and occupant itself) and passes accepted ones to
 * possibleCheck. possibleCheck makes the move on the real board, asks isInCheck, and undoes it, so
 * the board is changed during generation but restored before each call returns.
 */
#include "tests/support/ReferenceRules.h"

#include <array>

#include "board/Board.h"
#include "board/Piesa.h"
#include "board/Regina.h"
#include "board/Rules.h"

namespace {

struct Step {
    int linie;
    int coloana;
};

void addIfLegal(Piesa& piece, Position to, Board& b, MoveList& moves) {
    if (!ReferenceRules::possibleCheck(piece, to, b))
        moves.push_back(to);
}

// Knight and pawn: a fixed table of steps, each tested by the piece's own canMoveTo.
template <std::size_t N>
MoveList stepMoves(Piesa& piece, Board& b, const std::array<Step, N>& steps) {
    MoveList moves;
    const Position from = piece.p;
    // Each candidate, on the board or not, is judged by canMoveTo; for a knight on g1 the step (1,
    // 2) gives linie 2, coloana 9.
    for (const Step step : steps) {
        const Position to(from.linie + step.linie, from.coloana + step.coloana);
        if (piece.canMoveTo(to, b))
            addIfLegal(piece, to, b, moves);
    }
    return moves;
}

MoveList knightMoves(Piesa& piece, Board& b) {
    static constexpr std::array<Step, 8> kSteps{
        {{1, 2}, {1, -2}, {-1, 2}, {-1, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}}};
    return stepMoves(piece, b, kSteps);
}

MoveList pawnMoves(Piesa& piece, Board& b) {
    const int c = piece.Color;
    // Colour +1 moves up the ranks: a white pawn on linie 2, coloana 5 tries (3, 4), (3, 6), (3,
    // 5) and (4, 5), captures first.
    const std::array<Step, 4> steps{{{c, -1}, {c, +1}, {c, 0}, {2 * c, 0}}};
    return stepMoves(piece, b, steps);
}

MoveList kingMoves(Piesa& piece, Board& b) {
    MoveList moves;
    const Position from = piece.p;
    // Only the eight one-square steps are listed.
    for (const int stepLinie : {0, -1, +1}) {
        for (const int stepColoana : {0, -1, +1}) {
            if (stepLinie == 0 && stepColoana == 0)
                continue;
            const Position to(from.linie + stepLinie, from.coloana + stepColoana);
            if (!to.chessOK())
                continue;
            // An empty square or one held by the other colour is a candidate; a square of its own
            // colour is never passed to possibleCheck.
            const Piesa* occupant = b.getPieceOnPosition(to);
            if (occupant == nullptr || occupant->Color != piece.Color) {
                addIfLegal(piece, to, b, moves);
            }
        }
    }
    return moves;
}

// The whole file, rank 1 to 8, then the whole rank, file 1 to 8.
MoveList rookMoves(Piesa& piece, Board& b) {
    MoveList moves;
    const Position from = piece.p;
    // The rook's own square and squares beyond a blocker are tried as well; canMoveTo decides
    // which stay.
    for (int linie = 1; linie <= 8; ++linie) {
        const Position to(linie, from.coloana);
        if (piece.canMoveTo(to, b))
            addIfLegal(piece, to, b, moves);
    }
    for (int coloana = 1; coloana <= 8; ++coloana) {
        const Position to(from.linie, coloana);
        if (piece.canMoveTo(to, b))
            addIfLegal(piece, to, b, moves);
    }
    return moves;
}

// Four rays outward; a ray ends off the board or at the first square canMoveTo refuses.
MoveList bishopMoves(Piesa& piece, Board& b) {
    static constexpr std::array<Step, 4> kRays{{{+1, +1}, {-1, -1}, {-1, +1}, {+1, -1}}};
    MoveList moves;
    const Position from = piece.p;
    for (const Step ray : kRays) {
        for (int k = 1;; ++k) {
            const int linie = from.linie + k * ray.linie;
            const int coloana = from.coloana + k * ray.coloana;
            if (!Position::chessOK(linie, coloana))
                break;
            const Position to(linie, coloana);
            if (!piece.canMoveTo(to, b))
                break;
            addIfLegal(piece, to, b, moves);
        }
    }
    return moves;
}

// Rings of distance 1 to 8 in eight directions; stops after the first ring at whose end more
// than five squares are listed.
MoveList queenMoves(Regina& queen, Board& b) {
    MoveList moves;
    const Position from = queen.p;
    for (int distance = 1; distance <= 8; ++distance) {
        for (const int stepLinie : {0, +1, -1}) {
            for (const int stepColoana : {0, +1, -1}) {
                if (stepLinie == 0 && stepColoana == 0)
                    continue;
                const Position to(from.linie + distance * stepLinie,
                                  from.coloana + distance * stepColoana);
                if (queen.canMoveToRook(to, b) || queen.canMoveToBish(to, b)) {
                    addIfLegal(queen, to, b, moves);
                }
            }
        }
        // A queen on an open board with all eight neighbours accepted lists eight moves at
        // distance 1 and tries no further ring; one with only three there goes on to distance 2.
        if (moves.size() > 5)
            break;
    }
    return moves;
}

}  // namespace

// A missing king is never in check. Otherwise any piece of the other colour whose canMoveTo
// reaches the king's square gives check.
bool ReferenceRules::isInCheck(const Board& b, const Piesa* king) {
    if (king == nullptr)
        return false;
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            const Piesa* piece = b.placa_piese[linie][coloana];
            if (piece == nullptr || piece->Color == king->Color)
                continue;
            if (piece->canMoveTo(king->p, b))
                return true;
        }
    }
    return false;
}

bool ReferenceRules::possibleCheck(Piesa& mover, Position to, Board& b) {
    // The target is emptied before the move and the captured piece is put back through spawn after
    // the mover returns, so a capture is tried and undone on the same board.
    Piesa* captured = b.cell(to);
    b.cell(to) = nullptr;
    const Position origin = mover.p;
    b.move(mover, to);
    // The king is looked up after the move, so when the mover is the king its new square is the
    // one tested.
    const bool attacked = isInCheck(b, Rules::getKing(b, mover.Color));
    b.move(mover, origin);
    if (captured != nullptr)
        captured->spawn(to, b);
    return attacked;
}

MoveList ReferenceRules::genMoves(Piesa& piece, Board& b) {
    switch (piece.kind()) {
        case PieceKind::Knight:
            return knightMoves(piece, b);
        case PieceKind::Pawn:
            return pawnMoves(piece, b);
        case PieceKind::King:
            return kingMoves(piece, b);
        case PieceKind::Rook:
            return rookMoves(piece, b);
        case PieceKind::Bishop:
            return bishopMoves(piece, b);
        case PieceKind::Queen:
            return queenMoves(static_cast<Regina&>(piece), b);
    }
    return {};
}
