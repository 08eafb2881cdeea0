#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/Piesa.h"

TEST(BoardTest, InitialPositionHasSixteenPiecesPerSide) {
    Board b;
    b.initBoard();
    EXPECT_EQ(b.pieseAlbe.size(), 16U);
    EXPECT_EQ(b.pieseNegre.size(), 16U);
}
