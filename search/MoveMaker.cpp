/*
 * Keeps the board, its score for White, each square's signed value and kind, and the bitboards in
 * step. make copies into an Undo what it will overwrite, moves the piece, and adjusts the score by
 * the three values that change. takeBack restores from that Undo in mirror order. Moves must
 * therefore be taken back in reverse order of making.
 */
#include "search/MoveMaker.h"

#include "search/Negamax.h"

// whiteValues_ starts all zero, so empty squares add nothing and the filled squares sum to
// whiteScore_.
MoveMaker::MoveMaker(Board& b) : b_(b), whiteScore_(Negamax::evaluate(b, kWhite)), bitboards_(b) {
    b.forEachPiece([this](const Piesa& piece) {
        whiteValues_[static_cast<std::size_t>(piece.p.index())] =
            whiteValue(piece.kind(), piece.Color, piece.p.index());
        kinds_[static_cast<std::size_t>(piece.p.index())] = piece.kind();
    });
}

int MoveMaker::evaluationAfter(const Piesa& piece, Position to, int colour) const {
    const int score = Forecast(*this, piece).scoreAfter(to);
    return colour == piece.Color ? score : -score;
}

MoveMaker::Undo MoveMaker::make(Piesa& piece, Position to) {
    const std::size_t from = static_cast<std::size_t>(piece.p.index());
    const std::size_t target = static_cast<std::size_t>(to.index());
    // The destination's occupant is read here, before b_.move replaces it.
    Undo undo{&piece,
              &piece,
              piece.p,
              to,
              b_.placa_piese[to.linie][to.coloana],
              whiteScore_,
              whiteValues_[from],
              whiteValues_[target]};
    if (undo.captured != nullptr)
        bitboards_.lift(*undo.captured, to);
    b_.move(piece, to);
    if (Board::promotesOn(piece, to)) {
        undo.mover = &b_.promoteForTrial(piece);
        bitboards_.lift(piece, undo.origin);
        bitboards_.put(*undo.mover, to);
    } else {
        bitboards_.carry(piece, undo.origin, to);
    }
    // The piece's value leaves its origin, the captured piece's leaves the destination, and the
    // mover's value on the destination arrives.
    const int arriving = whiteValue(undo.mover->kind(), piece.Color, to.index());
    whiteScore_ += arriving - undo.originValue - undo.destinationValue;
    whiteValues_[from] = 0;
    whiteValues_[target] = arriving;
    kinds_[target] = undo.mover->kind();
    return undo;
}

void MoveMaker::takeBack(const Undo& undo) {
    if (undo.mover != undo.piece) {
        bitboards_.lift(*undo.mover, undo.destination);
        bitboards_.put(*undo.piece, undo.origin);
        b_.endTrialPromotion(*undo.mover, *undo.piece);
    } else {
        bitboards_.carry(*undo.piece, undo.destination, undo.origin);
    }
    // The captured piece respawns only after the mover has left the destination.
    b_.move(*undo.piece, undo.origin);
    if (undo.captured != nullptr) {
        undo.captured->respawn(undo.destination, b_);
        bitboards_.put(*undo.captured, undo.destination);
    }
    whiteScore_ = undo.whiteScoreBefore;
    whiteValues_[static_cast<std::size_t>(undo.origin.index())] = undo.originValue;
    whiteValues_[static_cast<std::size_t>(undo.destination.index())] = undo.destinationValue;
    kinds_[static_cast<std::size_t>(undo.origin.index())] = undo.piece->kind();
    // Without a capture, the destination's kind is left stale, as for any empty square.
    if (undo.captured != nullptr)
        kinds_[static_cast<std::size_t>(undo.destination.index())] = undo.captured->kind();
}
