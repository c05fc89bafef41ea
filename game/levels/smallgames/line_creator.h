// LineCreator: the drawing of the love-ball game. A touch starts a stroke (a Line made from
// linePrefab, a child of this object) that follows the finger; releasing it makes the stroke solid
// on a body made from lineParent at the stroke's centre, and its length is taken from the ink. A
// stroke that crosses a wall or a ball is deleted as it is drawn and takes no ink; a stroke that
// would use more ink than lineLimit resets the game ("RestartLoveBall"). On that reset every line
// goes and the ink is full again. The finished lines are its children; it stands at the world's
// origin. It hears the reset from its first frame until it is destroyed.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_array.h"
#include "game/levels/smallgames/line.h"

namespace Halvane::Game {

class LineCreator : public engine::Component {
  public:
    engine::TemplateBuilder linePrefab;
    engine::TemplateBuilder lineParent;
    // The length of the stroke being drawn.
    float lineDistance = 0;
    engine::Ref<Line> activeLine;
    // Ink used by the finished strokes, and the ink allowed.
    float lineBeenUsed = 0;
    float lineLimit = 0;

    // Deletes the stroke being drawn when it crosses a wall or a ball.
    void CheckIsWallOrBall();
    // Resets the game when the stroke would use more ink than is left.
    void CheckLineUsed();
    // Makes the stroke being drawn solid; there is no stroke being drawn afterwards.
    void InstantiateLine();
    void Restart(int key, const engine::ObjectArray& param);

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace Halvane::Game
