#pragma once

// Thrown where the protocol starts afresh in the middle of a command: after the engine has
// resigned, and for a move text that announces mate. The protocol loop catches it and starts a
// new run on the same input, so that the stack does not grow with each game so ended. It is
// no failure and so no std::exception: the loop's failure report never catches it.
struct StartNewRun {};
