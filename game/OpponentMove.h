#pragma once

// What one of the opponent's move texts did to the game.
enum class OpponentMove {
    Played,         // the move was made and the turn passed
    NotUnderstood,  // it fits no piece: answered with "Illegal move: ", the turn passed
    MateAnnounced,  // it ends in '#': nothing moved, and the game is over
};
