#include "game/SanForm.h"

#include <optional>
#include <string>

#include "board/Board.h"
#include "board/PieceKind.h"
#include "board/Piesa.h"
#include "game/SanText.h"

namespace {

bool isFile(char c) {
    return c >= 'a' && c <= 'h';
}
bool isRank(char c) {
    return c >= '1' && c <= '8';
}

// The origin that a piece's text names between its letter and its target: a file, a rank,
// both or neither (0 where none is named).
struct Origin {
    int linie = 0;
    int coloana = 0;

    [[nodiscard]] bool holds(Position square) const {
        return (linie == 0 || linie == square.linie) && (coloana == 0 || coloana == square.coloana);
    }
};

std::optional<Origin> originOf(std::string_view text) {
    Origin origin;
    if (!text.empty() && isFile(text.front())) {
        origin.coloana = san::fileOf(text.front());
        text.remove_prefix(1);
    }
    if (!text.empty() && isRank(text.front())) {
        origin.linie = san::rankOf(text.front());
        text.remove_prefix(1);
    }
    if (!text.empty())
        return std::nullopt;
    return origin;
}

// Whether the mover is the only piece of its kind and colour on the origin that has a legal
// move to the target: SAN names the origin only as far as that takes.
bool aloneOnOrigin(const Piesa& mover, Position target, Origin origin, Board& b) {
    int candidates = 0;
    b.forEachPiece([&](Piesa& piece) {
        if (piece.kind() == mover.kind() && piece.Color == mover.Color && origin.holds(piece.p) &&
            piece.canMoveTo(target, b) && !piece.possibleCheck(target, b)) {
            ++candidates;
        }
    });
    return candidates == 1;
}

// Whether the text ends in the name of the square, and if so drops it.
bool takeSquareFromEnd(std::string_view& text, Position square) {
    const std::string name = san::squareName(square);
    if (!text.ends_with(name))
        return false;
    text.remove_suffix(name.size());
    return true;
}

// "e4", "exd5", either with "=Q" behind it.
bool writesPawnMove(std::string_view text, const SanMove& move, const Board& b) {
    if (move.promotion != '\0') {
        if (!text.ends_with(std::string{'=', move.promotion}))
            return false;
        text.remove_suffix(2);
    }
    if (!takeSquareFromEnd(text, move.target))
        return false;
    const Position origin = move.piece->p;
    // En passant is a capture onto an empty square.
    if (b.isFree(move.target) && move.passedPawn == nullptr)
        return text.empty() && origin.coloana == move.target.coloana;
    return text.size() == 2 && text[0] == san::fileLetter(origin.coloana) && text[1] == 'x';
}

// "Nf3", "Nxf3", "Nbd7", "N1c3", "Ng1f3", "Ng1xf3".
bool writesPieceMove(std::string_view text, const SanMove& move, Board& b) {
    if (text.front() != letterOf(move.piece->kind()))
        return false;
    text.remove_prefix(1);
    if (!takeSquareFromEnd(text, move.target))
        return false;
    const bool capture = !b.isFree(move.target);
    if (capture != text.ends_with('x'))
        return false;
    if (capture)
        text.remove_suffix(1);
    const std::optional<Origin> origin = originOf(text);
    return origin && origin->holds(move.piece->p) &&
           aloneOnOrigin(*move.piece, move.target, *origin, b);
}

}  // namespace

bool writesMoveAsSan(std::string_view text, const SanMove& move, Board& b) {
    if (move.piece == nullptr)
        return false;
    text = san::withoutMark(text);
    if (move.castling != SanMove::Castling::None)
        return text == (move.castling == SanMove::Castling::KingSide ? "O-O" : "O-O-O");
    if (text.empty())
        return false;
    return move.piece->kind() == PieceKind::Pawn ? writesPawnMove(text, move, b)
                                                 : writesPieceMove(text, move, b);
}
