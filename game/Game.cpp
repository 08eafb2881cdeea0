#include "game/Game.h"

#include "board/Colour.h"
#include "board/Piesa.h"
#include "board/Rules.h"
#include "game/ChessLegality.h"
#include "game/Comunicare.h"
#include "game/MoveSan.h"
#include "game/Report.h"
#include "game/SanForm.h"

int Game::activePlayer = 0;
int Game::myColor = 0;
std::vector<std::string> Game::oHistory;
std::vector<std::string> Game::myHistory;

namespace {

const char* const kBookFile = "openings.txt";

// The square that a pawn crossed if the move that turned `before` into `after` was its
// two-square advance from its starting rank; nothing for any other move, or for none.
std::optional<Position> squareCrossedByDoubleStep(const Board::Grid& before,
                                                  const Board::Grid& after) {
    for (const int colour : {kWhite, kBlack}) {
        const int start = pawnStartRank(colour);
        const int landing = start + 2 * colour;
        for (int coloana = 1; coloana <= 8; ++coloana) {
            const Piesa* pawn = before[start][coloana];
            if (pawn != nullptr && pawn->kind() == PieceKind::Pawn && pawn->Color == colour &&
                after[start][coloana] == nullptr && after[landing][coloana] == pawn) {
                return Position(start + colour, coloana);
            }
        }
    }
    return std::nullopt;
}

// The book's word is the user's text, of any length and any bytes: it is quoted for the report.
void reportUnplayableBookMove(const std::string& text) {
    report("cannot play the book move " + inQuotes(text) +
           "; the search moves for the rest of this game");
}

}  // namespace

Game::Game(const SearchOptions& search) : Game(-1, search) {}

// The new game is built in full, its book read, before the engine's state changes.
Game::Game(int colour, const SearchOptions& search) : search_(search) {
    b.initBoard();
    mr.emplace(kBookFile);
    clearHistories();
    myColor = colour;
    activePlayer = 1;
}

void Game::clearHistories() {
    myHistory = {};
    oHistory = {};
}

void Game::follow(const std::string& move) {
    if (mr)
        mr->follow(move);
}

void Game::noteMove(const Board::Grid& before) {
    touched_.noteChanges(before, b.placa_piese);
    enPassant_ = squareCrossedByDoubleStep(before, b.placa_piese);
}

void Game::write(const std::string& s) {
    Comunicare::output(s);
}

OpponentMove Game::processMove(const std::string& mv) {
    oHistory.push_back(mv);
    follow(mv);
    const Board::Grid before = b.placa_piese;
    const OpponentMove result = MoveSan::Decode(mv, b, enPassant_);
    noteMove(before);
    if (result == OpponentMove::MateAnnounced)
        write("resign");
    return result;
}

std::optional<std::string> Game::getNextMove() {
    // The book's moves are the engine's own: a mate mark is sent as written, and a text that
    // cannot be played gets no "Illegal move: ", which xboard would take as a claim against
    // its own last move; it ends the book instead.
    if (std::optional<std::string> bookMove = mr ? mr->getNextMove() : std::nullopt) {
        if (playBookMove(*bookMove)) {
            myHistory.push_back(*bookMove);
            follow(*bookMove);
            return bookMove;
        }
        reportUnplayableBookMove(*bookMove);
        mr.reset();
    }
    return playSearchMove();
}

// The book file is the user's, and xboard forfeits an engine for an illegal move: a book text
// is played only when it is legal chess and written as SAN writes that move, since it is sent
// as written, however leniently the opponent's texts are read.
bool Game::playBookMove(const std::string& text) {
    const std::optional<SanMove> move = MoveSan::read(text, b, enPassant_);
    if (!move || !isLegalChess(*move, b, activePlayer, touched_) ||
        !writesMoveAsSan(text, *move, b)) {
        return false;
    }
    const Board::Grid before = b.placa_piese;
    MoveSan::make(*move, b);
    noteMove(before);
    return true;
}

std::optional<std::string> Game::playSearchMove() {
    const Mutare chosen = Negamax::nextMove(b, search_);
    if (chosen.empty()) {
        const bool inCheck = Rules::isInCheck(b, Rules::getKing(b, myColor));
        write(inCheck ? "resign" : "1/2-1/2 {Stalemate}");
        return std::nullopt;
    }
    Piesa& piece = *chosen.p;
    const Position origin = piece.p;
    const bool capture = b.placa_piese[chosen.pos.linie][chosen.pos.coloana] != nullptr;
    const Board::Grid before = b.placa_piese;
    b.move(piece, chosen.pos);
    const Piesa* promoted = b.promoteOnArrival(piece);
    const char promotion = promoted != nullptr ? static_cast<char>(promoted->hashCode()) : '\0';
    noteMove(before);
    std::string text = MoveSan::Code(b, piece, origin, capture, promotion);
    myHistory.push_back(text);
    follow(text);
    return text;
}
