#include "game/Game.h"

#include "board/Piesa.h"
#include "board/Rules.h"
#include "game/Comunicare.h"
#include "game/MoveSan.h"
#include "game/StartNewRun.h"

int Game::activePlayer = 0;
int Game::myColor = 0;
std::vector<std::string> Game::oHistory;
std::vector<std::string> Game::myHistory;

namespace {

const char* const kBookFile = "openings.txt";

bool reachesLastRank(const Piesa& piece) {
    return piece.hashCode() == 'p' && piece.p.linie == (piece.Color == 1 ? 8 : 1);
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

void Game::processMove(const std::string& mv) {
    oHistory.push_back(mv);
    if (!mv.empty() && mv.back() == '#') {
        Comunicare::output("resign");
        throw StartNewRun{};
    }
    MoveSan::Decode(mv, b);
}

std::optional<std::string> Game::getNextMove() {
    if (std::optional<std::string> bookMove = mr->getNextMove()) {
        MoveSan::Decode(*bookMove, b);
        myHistory.push_back(*bookMove);
        return bookMove;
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
    char promotion = '\0';
    if (reachesLastRank(piece) && b.promote(piece, piece.Color, 'Q') != nullptr)
        promotion = 'Q';
    std::string text = MoveSan::Code(b, piece, origin, capture, promotion);
    myHistory.push_back(text);
    return text;
}
