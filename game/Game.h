#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/Board.h"
#include "game/Opening.h"
#include "game/OpponentMove.h"
#include "game/TouchedSquares.h"
#include "search/Negamax.h"

// The game in progress: its board and its opening book. The side to move, the engine's colour
// and the two move histories live once per process and are reset by every new game.
class Game {
public:
    // A game in which the engine plays Black.
    explicit Game(const SearchOptions& search = {});
    // A game in which the engine plays `colour` (1 White, -1 Black), from the initial
    // position. A book that is missing or fails to read is reported and left out, and the game
    // starts without it. The board is set up and the book read first; only then are the
    // histories, the engine's colour and the side to move reset, so that memory running out
    // while the game is made (std::bad_alloc) changes none of them.
    explicit Game(int colour, const SearchOptions& search = {});

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Takes one move of the opponent's: records it and makes it on the board. A text ending in
    // '#' announces mate: the engine says "resign" and the move is not made; the caller ends
    // the game.
    OpponentMove processMove(const std::string& mv);
    // Chooses the engine's move from the book or the search, makes it, passes the turn and
    // returns its text. A book move is played and returned as the book writes it, mate mark
    // included; one that is not legal chess for the side to move is named on standard error,
    // changes nothing and ends the book, and the search moves instead. With no legal move the
    // engine says "resign" (its king attacked) or "1/2-1/2 {Stalemate}", moves nothing and returns
    // no text.
    std::optional<std::string> getNextMove();

    [[nodiscard]] static int getActivePlayer() { return activePlayer; }
    static void changeActivePlayer() { activePlayer = -activePlayer; }
    // One line on the protocol's output.
    static void write(const std::string& s);

    [[nodiscard]] Board& board() { return b; }
    [[nodiscard]] const Board& board() const { return b; }

    // The side to move: 1 White, -1 Black; 0 before the first game.
    static int activePlayer;
    // The engine's colour; 0 before the first game.
    static int myColor;
    // The opponent's move texts of the current game, exactly as received.
    static std::vector<std::string> oHistory;
    // The engine's move texts of the current game.
    static std::vector<std::string> myHistory;

private:
    static void clearHistories();
    // Every text that enters a history is the game's next move for the book.
    void follow(const std::string& move);
    // After any move, the opponent's, the book's or the search's, made from the grid `before`:
    // the squares it touched and the square it leaves open to en passant.
    void noteMove(const Board::Grid& before);
    bool playBookMove(const std::string& text);
    std::optional<std::string> playSearchMove();

    Board b;
    // Made in the constructor body, after the board is set up. Dropped when one of its moves
    // cannot be played: the book ends for this game.
    std::optional<Opening> mr;
    SearchOptions search_;
    // The square that a pawn crossed when the game's last move was its two-square advance: the
    // next move, and no later one, may take that pawn en passant.
    std::optional<Position> enPassant_;
    // The squares that the game's moves have touched, for castling.
    TouchedSquares touched_;
};
