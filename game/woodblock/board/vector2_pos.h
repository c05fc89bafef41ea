// A spot on the wooden-block board: the cell under a piece's anchor.
#pragma once

struct Vector2Pos {
    int x = 0;
    int y = 0;
    friend bool operator==(const Vector2Pos&, const Vector2Pos&) = default;
};
