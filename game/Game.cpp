#include "game/Game.h"

#include "board/Colour.h"
#include "board/Piesa.h"
#include "board/Rules.h"
#include "game/Comunicare.h"
#include "game/MoveSan.h"
#include "game/Report.h"

int Game::activePlayer = 0;
int Game::myColor = 0;
std::vector<std::string> Game::oHistory;
std::vector<std::string> Game::myHistory;

namespace {

const char* const kBookFile = "openings.txt";

// A book word holds no blank, so no phrase of xboard's failure checks can form in the report.
void reportUnplayableBookMove(const std::string& text) {
    report("cannot play the book move \"" + text +
           "\"; the search moves for the rest of this game");
}

}  // namespace

Game::Game(const SearchOptions& search) : Game(-1, search) {}

// The new game is built in full, its book read, before the engine's state changes: a start
// that fails leaves the game in progress, the engine's colour, the side to move and both
// histories as they were.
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

void Game::write(const std::string& s) {
    Comunicare::output(s);
}

OpponentMove Game::processMove(const std::string& mv) {
    oHistory.push_back(mv);
    const OpponentMove result = MoveSan::Decode(mv, b);
    if (result == OpponentMove::MateAnnounced)
        write("resign");
    return result;
}

std::optional<std::string> Game::getNextMove() {
    // The book's moves are the engine's own: a mate mark is sent as written, and a text that
    // cannot be played gets no "Illegal move: ", which xboard would take as a claim against
    // its own last move; it ends the book instead.
    if (std::optional<std::string> bookMove = mr ? mr->getNextMove() : std::nullopt) {
        if (MoveSan::play(*bookMove, b)) {
            myHistory.push_back(*bookMove);
            return bookMove;
        }
        reportUnplayableBookMove(*bookMove);
        mr.reset();
    }
    return playSearchMove();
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
    b.move(piece, chosen.pos);
    const Piesa* promoted = b.promoteOnArrival(piece);
    const char promotion = promoted != nullptr ? static_cast<char>(promoted->hashCode()) : '\0';
    std::string text = MoveSan::Code(b, piece, origin, capture, promotion);
    myHistory.push_back(text);
    return text;
}
