#include "game/MoveSan.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

#include "board/Board.h"
#include "board/Piesa.h"
#include "board/Rege.h"
#include "board/Rules.h"
#include "game/Game.h"
#include "game/SanText.h"

namespace {

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool isLower(char c) {
    return std::islower(static_cast<unsigned char>(c)) != 0;
}
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The square named by the characters at two positions of the text; the caller has checked
// that both exist.
Position squareAt(std::string_view text, std::size_t filePos, std::size_t rankPos) {
    return Position(san::rankOf(text[rankPos]), san::fileOf(text[filePos]));
}

// Whether the piece is of the kind and colour, stands on the origin rank and file (0 for any)
// and reaches the target by its own geometry.
bool fitsText(const Piesa& piece, const Board& b, Position target, int originRank, int originFile,
              int colour, char kind) {
    return kindOfLetter(kind) == piece.kind() && piece.Color == colour &&
           (originRank == 0 || originRank == piece.p.linie) &&
           (originFile == 0 || originFile == piece.p.coloana) && piece.canMoveTo(target, b);
}

// Each reader below gives the move that the text names, or nothing; it changes nothing on the
// board. Every form first checks that the text reaches the last position it reads.
class TextReader {
public:
    TextReader(std::string_view text, Board& b, std::optional<Position> enPassant)
        : t_(text), b_(b), enPassant_(enPassant) {}

    std::optional<SanMove> read() {
        if (t_.empty())
            return std::nullopt;
        if (isLower(t_[0]))
            return pawnMove();
        if (san::withoutMark(t_) == "O-O-O")
            return castle(SanMove::Castling::QueenSide);
        if (san::withoutMark(t_) == "O-O")
            return castle(SanMove::Castling::KingSide);
        if (t_.find('x') != std::string_view::npos)
            return pieceCapture();
        return pieceMove();
    }

private:
    std::optional<SanMove> pawnMove() {
        if (t_.size() < 2)
            return std::nullopt;
        if (t_[1] != 'x') {
            std::optional<SanMove> push = search(squareAt(t_, 0, 1), 0, 0, 'p');
            if (push && t_.size() >= 4 && t_[2] == '=')
                push->promotion = t_[3];
            return push;
        }
        if (t_.size() < 4)
            return std::nullopt;
        // "exd8=" asks for a promotion and names no piece.
        if (t_.size() == 5 && t_[4] == '=')
            return std::nullopt;
        const Position target = squareAt(t_, 2, 3);
        std::optional<SanMove> capture = search(target, 0, san::fileOf(t_[0]), 'p');
        if (!capture)
            capture = enPassantCapture(target, san::fileOf(t_[0]));
        if (capture && t_.size() >= 6 && t_[4] == '=')
            capture->promotion = t_[5];
        return capture;
    }

    // A pawn capture onto the empty square that the other side's pawn has just crossed with
    // its two-square advance takes that pawn, which stands beside the capturing one.
    std::optional<SanMove> enPassantCapture(Position target, int originFile) {
        if (!enPassant_ || target != *enPassant_ || !b_.isFree(target) ||
            std::abs(originFile - target.coloana) != 1) {
            return std::nullopt;
        }
        const int side = Game::getActivePlayer();
        const int linie = target.linie - side;
        Piesa* pawn = b_.getPieceOnCoord(linie, originFile);
        Piesa* passed = b_.getPieceOnCoord(linie, target.coloana);
        if (pawn == nullptr || pawn->kind() != PieceKind::Pawn || pawn->Color != side ||
            passed == nullptr || passed->kind() != PieceKind::Pawn || passed->Color != -side) {
            return std::nullopt;
        }
        return SanMove{.piece = pawn, .target = target, .passedPawn = passed};
    }

    // The king of the side to move, with a rook on the square from which the king's castling
    // operation takes it; nothing else is looked at here.
    std::optional<SanMove> castle(SanMove::Castling side) {
        Piesa* king = Rules::getKing(b_, Game::getActivePlayer());
        const Rege::Castling geometry = geometryOf(side);
        if (king == nullptr || Rege::castlingRook(b_, king->p, geometry) == nullptr)
            return std::nullopt;
        return SanMove{.piece = king,
                       .target = Position(king->p.linie, king->p.coloana + geometry.kingStep),
                       .castling = side};
    }

    // Rows by the position of the 'x': Nxf3, then Nbxd7 or N1xd2, then Ng1xf3.
    std::optional<SanMove> pieceCapture() {
        const char kind = t_[0];
        if (t_[1] == 'x') {
            if (t_.size() < 4)
                return std::nullopt;
            return search(squareAt(t_, 2, 3), 0, 0, kind);
        }
        if (t_.size() < 5)
            return std::nullopt;
        if (t_[2] == 'x') {
            const Position target = squareAt(t_, 3, 4);
            if (isLower(t_[1]))
                return search(target, 0, san::fileOf(t_[1]), kind);
            if (isDigit(t_[1]))
                return search(target, san::rankOf(t_[1]), 0, kind);
            return std::nullopt;
        }
        if (t_[3] == 'x' && t_.size() >= 6)
            return from(squareAt(t_, 1, 2), squareAt(t_, 4, 5));
        return std::nullopt;
    }

    // Rows by the letters after the kind letter: N1c3, Nbd7, Ng1f3, Nf3.
    std::optional<SanMove> pieceMove() {
        const char kind = t_[0];
        if (t_.size() < 3)
            return std::nullopt;
        if (!isLetter(t_[1])) {
            if (t_.size() < 4)
                return std::nullopt;
            return search(squareAt(t_, 2, 3), san::rankOf(t_[1]), 0, kind);
        }
        if (isLetter(t_[2])) {
            if (t_.size() < 4)
                return std::nullopt;
            return search(squareAt(t_, 2, 3), 0, san::fileOf(t_[1]), kind);
        }
        if (t_.size() >= 4 && isLetter(t_[3])) {
            if (t_.size() < 5)
                return std::nullopt;
            return from(squareAt(t_, 1, 2), squareAt(t_, 3, 4));
        }
        return search(squareAt(t_, 1, 2), 0, 0, kind);
    }

    std::optional<SanMove> search(Position target, int originRank, int originFile, char kind) {
        Piesa* piece =
            MoveSan::choosePiece(b_, target, originRank, originFile, Game::getActivePlayer(), kind);
        if (piece == nullptr)
            return std::nullopt;
        return SanMove{.piece = piece, .target = target};
    }

    // The long form names whatever stands on the origin, untested.
    std::optional<SanMove> from(Position origin, Position target) {
        Piesa* piece = b_.getPieceOnCoord(origin.linie, origin.coloana);
        if (piece == nullptr || !target.chessOK())
            return std::nullopt;
        return SanMove{.piece = piece, .target = target};
    }

    std::string_view t_;
    Board& b_;
    std::optional<Position> enPassant_;
};

// Counts the pieces of a kind and colour, in the given ranks and files, that can reach the
// target once the piece standing there is lifted off the grid.
int countReaching(Board& b, Position target, int colour, char kind, int firstLinie, int lastLinie,
                  int firstColoana, int lastColoana) {
    Piesa* lifted = nullptr;
    if (target.chessOK()) {
        lifted = b.cell(target);
        b.cell(target) = nullptr;
    }
    int count = 0;
    for (int linie = firstLinie; linie <= lastLinie; ++linie) {
        for (int coloana = firstColoana; coloana <= lastColoana; ++coloana) {
            const Piesa* piece = b.getPieceOnCoord(linie, coloana);
            if (piece != nullptr && kindOfLetter(kind) == piece->kind() && piece->Color == colour &&
                piece->canMoveTo(target, b)) {
                ++count;
            }
        }
    }
    if (target.chessOK())
        b.cell(target) = lifted;
    return count;
}

}  // namespace

OpponentMove MoveSan::Decode(const std::string& text, Board& b, std::optional<Position> enPassant) {
    if (!text.empty() && text.back() == '#')
        return OpponentMove::MateAnnounced;
    if (const std::optional<SanMove> move = read(text, b, enPassant)) {
        make(*move, b);
        return OpponentMove::Played;
    }
    Game::write("Illegal move: " + text);
    Game::changeActivePlayer();
    return OpponentMove::NotUnderstood;
}

bool MoveSan::play(const std::string& text, Board& b) {
    const std::optional<SanMove> move = read(text, b);
    if (!move)
        return false;
    make(*move, b);
    return true;
}

std::optional<SanMove> MoveSan::read(std::string_view text, Board& b,
                                     std::optional<Position> enPassant) {
    return TextReader(text, b, enPassant).read();
}

void MoveSan::make(const SanMove& move, Board& b) {
    Piesa& piece = *move.piece;
    if (move.castling != SanMove::Castling::None) {
        auto& king = dynamic_cast<Rege&>(piece);
        if (move.castling == SanMove::Castling::KingSide) {
            king.smallCastling(b);
        } else {
            king.bigCastling(b);
        }
    } else {
        if (move.passedPawn != nullptr)
            b.take(*move.passedPawn);
        // A target held by the mover's own colour (the long form tests none) leaves the board
        // as it is.
        b.move(piece, move.target);
        if (move.promotion != '\0') {
            if (Piesa* moved = b.getPieceOnPosition(move.target))
                b.promote(*moved, Game::getActivePlayer(), move.promotion);
        }
    }
    Game::changeActivePlayer();
}

Piesa* MoveSan::findPiece(const Board& b, Position target, int originRank, int originFile,
                          int colour, char kind) {
    return b.firstPiece([&](const Piesa& piece) {
        return fitsText(piece, b, target, originRank, originFile, colour, kind);
    });
}

Piesa* MoveSan::choosePiece(Board& b, Position target, int originRank, int originFile, int colour,
                            char kind) {
    Piesa* first = nullptr;
    Piesa* legal = b.firstPiece([&](Piesa& piece) {
        if (!fitsText(piece, b, target, originRank, originFile, colour, kind))
            return false;
        if (first == nullptr)
            first = &piece;
        // possibleCheck leaves the board as it was for the next.
        return !piece.possibleCheck(target, b);
    });
    return legal != nullptr ? legal : first;
}

std::string MoveSan::Code(Board& b, const Piesa& piece, Position origin, bool capture,
                          char promotion) {
    const Position target = piece.p;
    std::string text;
    if (piece.kind() == PieceKind::Pawn) {
        if (capture) {
            text += san::fileLetter(origin.coloana);
            text += 'x';
        }
    } else {
        const char kind = letterOf(piece.kind());
        text += kind;
        const int onFile = uniquePiece(b, origin.coloana, piece.Color, target, kind);
        const int onRank = uniquePiece(b, piece.Color, target, origin.linie, kind);
        const int onBoard = uniquePiece(b, target, piece.Color, kind);
        if (onBoard > 0) {
            if (onFile == 0 || onRank > 0)
                text += san::fileLetter(origin.coloana);
            if (onFile > 0)
                text += san::rankDigit(origin.linie);
        }
        if (capture)
            text += 'x';
    }
    text += san::fileLetter(target.coloana);
    text += san::rankDigit(target.linie);
    if (promotion != '\0') {
        text += '=';
        text += promotion;
    }
    // Judged on the board after the move, so a discovered check counts. Without an enemy
    // king there is nothing to mark.
    if (Rules::isInCheck(b, Rules::getKing(b, -piece.Color)))
        text += '+';
    Game::changeActivePlayer();
    return text;
}

int MoveSan::uniquePiece(Board& b, int coloana, int colour, Position target, char kind) {
    return countReaching(b, target, colour, kind, 1, 8, coloana, coloana);
}

int MoveSan::uniquePiece(Board& b, int colour, Position target, int linie, char kind) {
    return countReaching(b, target, colour, kind, linie, linie, 1, 8);
}

int MoveSan::uniquePiece(Board& b, Position target, int colour, char kind) {
    return countReaching(b, target, colour, kind, 1, 8, 1, 8);
}
