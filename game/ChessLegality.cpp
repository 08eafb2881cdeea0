#include "game/ChessLegality.h"

#include <string_view>

#include "board/Board.h"
#include "board/Colour.h"
#include "board/Piesa.h"
#include "board/Rules.h"
#include "game/TouchedSquares.h"

namespace {

constexpr int kKingFile = 5;

int backRank(int colour) {
    return colour == kWhite ? 1 : 8;
}

bool isPromotionLetter(char letter) {
    return std::string_view("QRBN").find(letter) != std::string_view::npos;
}

bool castlingAllowed(Piesa& king, SanMove::Castling castling, Board& b, int colour,
                     const TouchedSquares& touched) {
    const int rank = backRank(colour);
    const Position kingHome(rank, kKingFile);
    const int direction = castling == SanMove::Castling::KingSide ? 1 : -1;
    const Position rookHome(rank, direction > 0 ? 8 : 1);
    const Piesa* rook = b.getPieceOnPosition(rookHome);
    if (king.p != kingHome || touched.touched(kingHome) || rook == nullptr ||
        rook->kind() != PieceKind::Rook || rook->Color != colour || touched.touched(rookHome)) {
        return false;
    }
    for (int coloana = kKingFile + direction; coloana != rookHome.coloana; coloana += direction) {
        if (!b.isFree(rank, coloana))
            return false;
    }
    if (Rules::isInCheck(b, &king))
        return false;
    // The square the king crosses and the one it lands on.
    for (const int step : {1, 2}) {
        if (king.possibleCheck(Position(rank, kKingFile + step * direction), b))
            return false;
    }
    return true;
}

bool pieceMoveAllowed(const SanMove& move, Board& b, int colour) {
    Piesa& piece = *move.piece;
    if (!piece.canMoveTo(move.target, b))
        return false;
    const Piesa* taken = b.getPieceOnPosition(move.target);
    if (taken != nullptr && taken->kind() == PieceKind::King)
        return false;
    const bool reachesLastRank =
        piece.kind() == PieceKind::Pawn && move.target.linie == promotionRank(colour);
    if (reachesLastRank ? !isPromotionLetter(move.promotion) : move.promotion != '\0')
        return false;
    return !piece.possibleCheck(move.target, b);
}

}  // namespace

bool isLegalChess(const SanMove& move, Board& b, int colour, const TouchedSquares& touched) {
    if (move.piece == nullptr || move.piece->Color != colour || move.passedPawn != nullptr)
        return false;
    if (move.castling != SanMove::Castling::None)
        return castlingAllowed(*move.piece, move.castling, b, colour, touched);
    return pieceMoveAllowed(move, b, colour);
}
