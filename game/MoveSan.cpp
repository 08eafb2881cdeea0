#include "game/MoveSan.h"

#include <cctype>
#include <string_view>

#include "board/Board.h"
#include "board/Piesa.h"
#include "board/Rege.h"
#include "board/Rules.h"
#include "game/Game.h"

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

// Characters become coordinates without a range test: anything but a-h and 1-8 gives a
// number off the board, which no piece reaches.
int fileOf(char c) {
    return c - 96;
}
int rankOf(char c) {
    return c - 48;
}
char fileLetter(int coloana) {
    return static_cast<char>(96 + coloana);
}
char rankDigit(int linie) {
    return static_cast<char>(48 + linie);
}

// The square named by the characters at two positions of the text; the caller has checked
// that both exist.
Position squareAt(std::string_view text, std::size_t filePos, std::size_t rankPos) {
    return Position(rankOf(text[rankPos]), fileOf(text[filePos]));
}

// The text without one check or mate mark at its end: castling is written "O-O+" when it
// gives check, and "O-O#" when it mates.
std::string_view withoutMark(std::string_view text) {
    if (!text.empty() && (text.back() == '+' || text.back() == '#'))
        text.remove_suffix(1);
    return text;
}

// Whether the piece is of the kind and colour, stands on the origin rank and file (0 for any)
// and reaches the target by its own geometry.
bool fitsText(const Piesa& piece, const Board& b, Position target, int originRank, int originFile,
              int colour, char kind) {
    return kindOfLetter(kind) == piece.kind() && piece.Color == colour &&
           (originRank == 0 || originRank == piece.p.linie) &&
           (originFile == 0 || originFile == piece.p.coloana) && piece.canMoveTo(target, b);
}

// Each reader below answers whether it made a move; false means that nothing changed. Every
// form first checks that the text reaches the last position it reads.
class TextReader {
public:
    TextReader(std::string_view text, Board& b) : t_(text), b_(b) {}

    bool play() {
        if (t_.empty())
            return false;
        if (isLower(t_[0]))
            return pawnMove();
        if (withoutMark(t_) == "O-O-O")
            return castle(false);
        if (withoutMark(t_) == "O-O")
            return castle(true);
        if (t_.find('x') != std::string_view::npos)
            return pieceCapture();
        return pieceMove();
    }

private:
    bool pawnMove() {
        if (t_.size() < 2)
            return false;
        if (t_[1] != 'x') {
            const Position target = squareAt(t_, 0, 1);
            if (!searchAndMove(target, 0, 0, 'p'))
                return false;
            if (t_.size() >= 4 && t_[2] == '=')
                promoteOn(target, t_[3]);
            return true;
        }
        if (t_.size() < 4)
            return false;
        // "exd8=" asks for a promotion and names no piece.
        if (t_.size() == 5 && t_[4] == '=')
            return false;
        const Position target = squareAt(t_, 2, 3);
        if (!searchAndMove(target, 0, fileOf(t_[0]), 'p'))
            return false;
        if (t_.size() >= 6 && t_[4] == '=')
            promoteOn(target, t_[5]);
        return true;
    }

    bool castle(bool kingSide) {
        auto* king = dynamic_cast<Rege*>(Rules::getKing(b_, Game::getActivePlayer()));
        if (king == nullptr)
            return false;
        return kingSide ? king->smallCastling(b_) : king->bigCastling(b_);
    }

    // Rows by the position of the 'x': Nxf3, then Nbxd7 or N1xd2, then Ng1xf3.
    bool pieceCapture() {
        const char kind = t_[0];
        if (t_[1] == 'x')
            return t_.size() >= 4 && searchAndMove(squareAt(t_, 2, 3), 0, 0, kind);
        if (t_.size() < 5)
            return false;
        if (t_[2] == 'x') {
            const Position target = squareAt(t_, 3, 4);
            if (isLower(t_[1]))
                return searchAndMove(target, 0, fileOf(t_[1]), kind);
            if (isDigit(t_[1]))
                return searchAndMove(target, rankOf(t_[1]), 0, kind);
            return false;
        }
        if (t_[3] == 'x')
            return t_.size() >= 6 && moveFrom(squareAt(t_, 1, 2), squareAt(t_, 4, 5));
        return false;
    }

    // Rows by the letters after the kind letter: N1c3, Nbd7, Ng1f3, Nf3.
    bool pieceMove() {
        const char kind = t_[0];
        if (t_.size() < 3)
            return false;
        if (!isLetter(t_[1]))
            return t_.size() >= 4 && searchAndMove(squareAt(t_, 2, 3), rankOf(t_[1]), 0, kind);
        if (isLetter(t_[2]))
            return t_.size() >= 4 && searchAndMove(squareAt(t_, 2, 3), 0, fileOf(t_[1]), kind);
        if (t_.size() >= 4 && isLetter(t_[3])) {
            return t_.size() >= 5 && moveFrom(squareAt(t_, 1, 2), squareAt(t_, 3, 4));
        }
        return searchAndMove(squareAt(t_, 1, 2), 0, 0, kind);
    }

    bool searchAndMove(Position target, int originRank, int originFile, char kind) {
        Piesa* piece =
            MoveSan::choosePiece(b_, target, originRank, originFile, Game::getActivePlayer(), kind);
        if (piece == nullptr)
            return false;
        b_.move(*piece, target);
        return true;
    }

    // The long form moves whatever stands on the origin, untested. A target held by the
    // mover's own colour leaves the board as it is.
    bool moveFrom(Position origin, Position target) {
        Piesa* piece = b_.getPieceOnCoord(origin.linie, origin.coloana);
        if (piece == nullptr || !target.chessOK())
            return false;
        b_.move(*piece, target);
        return true;
    }

    void promoteOn(Position target, char letter) {
        if (Piesa* pawn = b_.getPieceOnPosition(target)) {
            b_.promote(*pawn, Game::getActivePlayer(), letter);
        }
    }

    std::string_view t_;
    Board& b_;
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

OpponentMove MoveSan::Decode(const std::string& text, Board& b) {
    if (!text.empty() && text.back() == '#')
        return OpponentMove::MateAnnounced;
    if (play(text, b))
        return OpponentMove::Played;
    Game::write("Illegal move: " + text);
    Game::changeActivePlayer();
    return OpponentMove::NotUnderstood;
}

bool MoveSan::play(const std::string& text, Board& b) {
    if (!TextReader(text, b).play())
        return false;
    Game::changeActivePlayer();
    return true;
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
            text += fileLetter(origin.coloana);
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
                text += fileLetter(origin.coloana);
            if (onFile > 0)
                text += rankDigit(origin.linie);
        }
        if (capture)
            text += 'x';
    }
    text += fileLetter(target.coloana);
    text += rankDigit(target.linie);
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
