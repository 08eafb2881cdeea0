# Reads xboard's debug log of a match in which "first" is the engine and "second" the opponent,
# and prints one line per game: the engine's colour, the result, how the game ended, how many
# moves the engine made and its longest move. Exits 1 when a game shows an engine fault.
#
# Variables set by run-match:
#   games           the number of games the match was to have
#   clock           "st" (fixed time per move) or "tc" (xboard's clock)
#   engine_seconds  the engine's allowance for one move in st mode
#   hang_ms         one move slower than this is a hang
#   abort           why run-match stopped xboard or what it found after: engine-exit, given-up,
#                   stall, stall-elsewhere, timeout or ""
#   abort_text      the same in words

function text_of(line, who) {
    sub("^[0-9]+ " who " *: ", "", line)
    return line
}

# The engine answers its input in order, one line at a time, so following its protocol state
# tells which of its lines answers which request: "go", and "usermove" outside computer mode
# while it has a game, ask for a move; a usermove ending in '#' asks for "resign" and leaves the
# engine without a game until the next "new", "white" or "black".
function sent(ts, text) {
    if (text == "computer") {
        computer = 1
    } else if (text == "new" || text == "white" || text == "black") {
        has_game = 1
    } else if (text == "go") {
        if (has_game) ask(ts, text)
        computer = 0
    } else if (text ~ /^usermove / && !computer && has_game) {
        ask(ts, text)
        if (text ~ /#$/) has_game = 0
    }
}

# The result as xboard tells it to the programs: "result 1-0 {White mates}".
function take_result(text) {
    if (result[g] != "") return
    sub(/^result /, "", text)
    sub(/ .*/, "", text)
    result[g] = text
}

function ask(ts, text) {
    tail++
    q_ts[tail] = ts
    q_game[tail] = g
    q_text[tail] = text
}

# The engine moved a pawn two squares (its text a bare square, its coordinates on one file) and
# the opponent answered with a pawn capture onto the square passed over: en passant.
function en_passant(i, f1, r1, f2, r2) {
    if (my_san[i] !~ /^[a-h][1-8][+#]?$/ || my_coord[i] !~ /^[a-h][1-8][a-h][1-8]$/) return 0
    if (opp_coord[i] !~ /^[a-h][1-8][a-h][1-8]/) return 0
    f1 = substr(my_coord[i], 1, 1); r1 = substr(my_coord[i], 2, 1)
    f2 = substr(my_coord[i], 3, 1); r2 = substr(my_coord[i], 4, 1)
    if (f1 != f2 || (r1 - r2 != 2 && r2 - r1 != 2)) return 0
    return substr(opp_coord[i], 3, 2) == f1 ((r1 + r2) / 2)
}

# Texts that xboard takes, wherever they stand in a line of the engine's (standard error
# included), for a failure to start the engine: it stops reading that engine for good.
function start_failure(text) {
    return text ~ /unknown host|No remote directory|not found|No such file|can't alloc|Permission denied/
}

/^New game \([0-9]+\): / {
    g++
    colour[g] = ($0 ~ /\(w\)$/) ? "White" : "Black"
    # An engine that xboard gave up on stays given up on in every later game it is kept for.
    if (given_up != "") start_fail[g] = given_up
    next
}

/^[0-9]+ >first : / {
    text = text_of($0, ">first")
    # A fresh engine process (xboard starts one per game unless it reuses the engine).
    if (text == "xboard") {
        head = tail
        computer = has_game = 0
        given_up = ""
    }
    # xboard writes "usermove " and the move separately, and logs both on one line.
    sub(/^usermove [0-9]+ >first : /, "usermove ", text)
    if (text ~ /^result / && g) take_result(text)
    sent($1, text)
    next
}

/^[0-9]+ <first : / {
    text = text_of($0, "<first")
    if (start_failure(text) && given_up == "") {
        given_up = text
        if (g && !ended[g]) start_fail[g] = text
    }
    if (text ~ /^Illegal move/) {
        if (g && !ended[g] && claim[g] == "") claim[g] = text
        next
    }
    if (text !~ /^move / && text != "resign" && text !~ /^1\/2-1\/2/) next
    if (head == tail) {
        if (g) unasked[g]++
        next
    }
    head++
    rg = q_game[head]
    if (rg && $1 - q_ts[head] > longest[rg]) {
        longest[rg] = $1 - q_ts[head]
        longest_for[rg] = q_text[head]
    }
    if (text !~ /^move /) next
    if (rg == g && g && !ended[g]) {
        moves[g]++
        my_san[g] = substr(text, 6)
    } else if (rg) {
        late[rg]++
        # An answer to an earlier game that arrives while a later one is under way: xboard may
        # take it for the engine's move in this game.
        if (rg < g && !ended[g] && stray[g] == "") stray[g] = substr(text, 6) " (from game " rg ")"
    }
    next
}

g == 0 { next }

/^[0-9]+ >second: [a-h][1-8][a-h][1-8]/ { if (!ended[g]) my_coord[g] = text_of($0, ">second"); next }
/^[0-9]+ <second: move / { if (!ended[g]) opp_coord[g] = substr(text_of($0, "<second"), 6); next }

/^[0-9]+ >second: result / { take_result(text_of($0, ">second")); next }

/^GameEnds\(/ {
    text = $0
    sub(/^GameEnds\([0-9]+, /, "", text)
    sub(/, [0-9]+\)$/, "", text)
    # xboard first ends the game as claimed ("Draw"), then finds the claim false.
    if (ended[g] && text ~ /^False draw claim/) reason[g] = text
    if (ended[g]) next
    if (text == "(null)") next
    ended[g] = 1
    reason[g] = text
    if (head < tail) {
        pending[g] = "\"" q_text[head + 1] "\""
        if (q_game[head + 1] != g) pending[g] = pending[g] " of game " q_game[head + 1]
    }
    next
}

function describe(i, res, why, lost,    how) {
    fault = 0
    if (start_fail[i] != "") {
        fault = 1
        return "engine failed to start: xboard gave it up on reading \"" start_fail[i] "\""
    }
    # xboard gave the engine up ("exited unexpectedly", a failed write or read), whether or not
    # the engine still runs; how an exit or a crash happened, when run-match knows it, says more.
    if (why ~ /first chess program/ && !(abort == "engine-exit" && i == g)) {
        fault = 1
        if (abort == "given-up" && i == g) abort_told = 1
        return "xboard gave the engine up (" why ")"
    }
    if (!ended[i] || why == "xboard exit") {
        if (abort != "" && i == g) {
            abort_told = 1
            fault = (abort != "timeout" && abort != "stall-elsewhere")
            return abort_text
        }
        return "unfinished (" (why == "" ? "no end logged" : why) ")"
    }
    if (why ~ /Forfeit due to invalid move/) {
        if (!lost) return "opponent played an illegal move (" why ")"
        if (stray[i] != "")
            return "engine forfeited for a late answer " stray[i] " (force is ignored; raise -p)"
        fault = 1
        return "engine played an illegal move (" why ")"
    }
    if (why ~ /False illegal-move claim/) {
        if (!lost) return "opponent claimed a legal move illegal"
        how = "engine claimed a legal move illegal (\"" claim[i] "\")"
        if (claim[i] ~ /^Illegal move: O-O(-O)?\+/) return how " [castling with check]"
        if (claim[i] ~ /^Illegal move: [a-h]x[a-h][36]/ && en_passant(i)) return how " [en passant]"
        return how
    }
    if (why ~ /False draw claim/) {
        if (!lost) return "opponent claimed a draw falsely (" why ")"
        fault = 1
        return "engine claimed a draw falsely (" why ")"
    }
    if (why ~ /wins on time/) {
        if (!lost) return "time forfeit (opponent)"
        if (clock == "st") {
            fault = 1
            return "hang (no move within the " engine_seconds "s allowance" \
                (pending[i] != "" ? " after " pending[i] : "") "; xboard called its flag)"
        }
        return "time forfeit (engine; it keeps no clock)"
    }
    if (why ~ /^Xboard adjudication: long game/) return "adjudication (move limit)"
    return "normal end (" why ")"
}

END {
    failed = 0
    for (i = 1; i <= games; i++) {
        if (i > g) {
            printf "game %d | not played\n", i
            continue
        }
        res = (result[i] == "") ? "*" : result[i]
        lost = (res == "1-0" && colour[i] == "Black") || (res == "0-1" && colour[i] == "White")
        how = describe(i, res, reason[i], lost)
        if (longest[i] > hang_ms && how !~ /^hang/) {
            how = how "; hang (" longest[i] / 1000 "s to answer \"" longest_for[i] "\")"
            fault = 1
        }
        extra = ""
        if (late[i] > 0) extra = extra " | " late[i] " late answer(s) after the game ended (force is ignored)"
        if (stray[i] != "" && how !~ /late answer/) extra = extra " | late answer " stray[i] " arrived during this game"
        if (unasked[i] > 0) extra = extra " | " unasked[i] " move(s) nobody asked for"
        if (claim[i] != "" && how !~ /claimed/) extra = extra " | engine said \"" claim[i] "\""
        printf "game %d | engine %s | %s | %s | engine moves %d | longest move %.1fs%s\n", \
            i, colour[i], res, how, moves[i], longest[i] / 1000, extra
        if (fault) failed = 1
    }
    if (given_up != "" && g == 0) {
        printf "match | engine failed to start: xboard gave it up on reading \"%s\"\n", given_up
        failed = 1
    }
    if (abort != "" && !abort_told) {
        printf "match | %s %s\n", abort_text, g == 0 ? "before the first game" : "after game " g
        if (abort != "timeout" && abort != "stall-elsewhere") failed = 1
    }
    exit failed
}
