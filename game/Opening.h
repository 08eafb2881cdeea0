#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The opening book of one game: the lines of a text file, each one opening as SAN moves
// separated by single blanks. It follows every move of the game, both sides', whether the book
// or the search chose it, drops every line that no longer matches the game text for text, and
// answers with the next move of the first line still in play. Once no line matches it stays
// silent for the rest of the game.
class Opening {
public:
    // Bytes of the file that are read; the rest of a larger file is left out, and the cut is
    // reported, so that no file can stall every game start or use up the memory.
    static constexpr std::size_t kMaxFileSize = std::size_t{64} << 20;

    // Reads the file. A file that cannot be opened, that is no regular file (a directory, a
    // FIFO, a device), or whose reading fails (an input/output fault, memory running out) is
    // reported on standard error and leaves the book empty. Of a file cut at the size limit,
    // the line that the cut goes through is left out.
    explicit Opening(const std::string& fileName);

    // The next move of the game, either side's, as its text was played or received.
    void follow(std::string_view move);

    // The book's move for the side to move: the next move of the first line that begins with
    // the moves followed so far; nothing when there is none.
    [[nodiscard]] std::optional<std::string> getNextMove() const;

private:
    // A line of the book: where its text stands in `text_`.
    struct Line {
        std::uint32_t start;
        std::uint32_t size;
    };
    static_assert(kMaxFileSize <= UINT32_MAX, "a line's place must fit a Line");

    void readLines(int fd, const std::string& fileName);
    void keep(std::string_view line);
    void forget();
    void forgetLastLine();
    [[nodiscard]] std::string_view textOf(Line line) const;

    // The text of every line kept, one after the other: a line costs its own bytes and one
    // entry of `openings`, however many lines the file holds.
    std::string text_;
    // The lines still in play, in file order. An empty line never matches a move, so only the
    // first line is kept when it is empty: it alone decides the first move of the game.
    std::vector<Line> openings;
    // The moves followed so far, each with a blank after it.
    std::string history;
    // How many moves have been followed: the position, counted from 0, of the answer's word in
    // the first line in play.
    int index = 0;
};
