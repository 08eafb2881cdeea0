#pragma once

#include <optional>
#include <string>
#include <vector>

// The opening book of one game: the lines of a text file, each one opening as SAN moves
// separated by single blanks. It follows the game through the opponent's moves and its own
// answers, drops every line that no longer matches, and answers with the next move of the
// first line still in play. Once no line matches it stays silent for the rest of the game.
class Opening {
public:
    // Reads the whole file. A file that cannot be opened, or that is no regular file (a
    // directory, a FIFO, a device), is reported on standard error and leaves the book empty;
    // a failure while reading an opened file is thrown.
    explicit Opening(const std::string& fileName);

    // The book's move for the side to move, or nothing. Reads the opponent's history from
    // Game::oHistory.
    std::optional<std::string> getNextMove();

private:
    std::optional<std::string> firstMove();
    std::optional<std::string> answerOpponent();

    // The lines still in play, in file order.
    std::vector<std::string> openings;
    // The moves followed so far, each with a blank after it; no value before the first request.
    std::optional<std::string> history;
    // The position, counted from 0, of the answer's word in the first line in play.
    int index = 0;
};
