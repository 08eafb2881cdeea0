/*
 * Decides whether a move read from text is legal for one colour and sends it down one of three
 * paths: castling, en passant or an ordinary piece move. Each path tests the geometry first and
 * the king's safety last. The king tests move or lift pieces only for the length of a call, so the
 * board is as before when it returns.
 */
#include "game/ChessLegality.h"

#include <string_view>
#include <utility>

#include "board/Board.h"
#include "board/Colour.h"
#include "board/Piesa.h"
#include "board/Rules.h"
#include "game/TouchedSquares.h"

namespace {

// The king's file in the initial position; with backRank it gives the only home square that
// castling accepts.
constexpr int kKingFile = 5;

int backRank(int colour) {
    return colour == kWhite ? 1 : 8;
}

bool isPromotionLetter(char letter) {
    return std::string_view("QRBN").find(letter) != std::string_view::npos;
}

bool castlingAllowed(Piesa& king, SanMove::Castling side, Board& b, int colour,
                     const TouchedSquares& touched) {
    const Rege::Castling castling = geometryOf(side);
    const Position kingHome(backRank(colour), kKingFile);
    const Piesa* rook = Rege::castlingRook(b, kingHome, castling);
    if (king.p != kingHome || touched.touched(kingHome) || rook == nullptr ||
        rook->Color != colour || touched.touched(rook->p)) {
        return false;
    }
    // The rook's side of the king, taken from the sign of the king's step; the loop below walks
    // from the king towards the rook, so every square strictly between the two must be empty.
    const int direction = castling.kingStep > 0 ? 1 : -1;
    for (int coloana = kingHome.coloana + direction; coloana != rook->p.coloana;
         coloana += direction) {
        if (!b.isFree(kingHome.linie, coloana))
            return false;
    }
    if (Rules::isInCheck(b, &king))
        return false;
    // The squares the king crosses and the one it lands on.
    for (int step = direction; step != castling.kingStep + direction; step += direction) {
        if (king.possibleCheck(Position(kingHome.linie, kingHome.coloana + step), b))
            return false;
    }
    return true;
}

bool pieceMoveAllowed(const SanMove& move, Board& b, int colour) {
    Piesa& piece = *move.piece;
    if (!piece.canMoveTo(move.target, b))
        return false;
    const Piesa* taken = b.getPieceOnPosition(move.target);
    // Taking the king is refused outright, even though the piece's geometry reaches that square.
    if (taken != nullptr && taken->kind() == PieceKind::King)
        return false;
    const bool reachesLastRank =
        piece.kind() == PieceKind::Pawn && move.target.linie == promotionRank(colour);
    // A pawn that arrives on its promotion rank must name Q, R, B or N; any other move must name
    // no promotion at all.
    if (reachesLastRank ? !isPromotionLetter(move.promotion) : move.promotion != '\0')
        return false;
    return !piece.possibleCheck(move.target, b);
}

// The capture takes the pawn beside the target, not on it: the king is judged with that pawn
// gone, which may open a line onto it (both pawns leave the king's rank) or close a check.
bool enPassantAllowed(const SanMove& move, Board& b) {
    // The passed pawn is taken off its cell for the test and put back right after, so the board
    // comes back unchanged.
    Piesa*& passedCell = b.cell(move.passedPawn->p);
    Piesa* const passed = std::exchange(passedCell, nullptr);
    const bool exposesKing = move.piece->possibleCheck(move.target, b);
    passedCell = passed;
    return move.promotion == '\0' && !exposesKing;
}

}  // namespace

bool isLegalChess(const SanMove& move, Board& b, int colour, const TouchedSquares& touched) {
    if (move.piece == nullptr || move.piece->Color != colour)
        return false;
    if (move.castling != SanMove::Castling::None)
        return castlingAllowed(*move.piece, move.castling, b, colour, touched);
    if (move.passedPawn != nullptr)
        return enPassantAllowed(move, b);
    return pieceMoveAllowed(move, b, colour);
}
