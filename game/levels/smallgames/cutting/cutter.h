// Cutter: one knife of the fly-cutters board, either waiting to be thrown (the player's image) or
// stuck in the ball from the start (the obstacle image). Thrown, it flies up into the ball and
// sticks there; touching another knife on the way fails the throw. A component on the knife's
// template root, which also carries the knife's trigger area.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/collision_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Halvane::Game {

class FlyCuttersMgr;

class Cutter : public engine::Component, public engine::ContactReceiver2D {
  public:
    engine::Ref<engine::Image> m_Needle_1;
    engine::Ref<engine::Image> m_Needle_2;
    engine::Ref<engine::RectTransform> m_RectTransform;
    bool isTrigger = false;
    engine::Ref<Halvane::Game::FlyCuttersMgr> FlyCuttersMgr;

    void Init(Halvane::Game::FlyCuttersMgr* manager, bool obstacle);
    // The throw; `leftover` knives wait after this one.
    void Move(engine::RectTransform* ball, int leftover, engine::Text* text, engine::GameObject* winFx);

    void OnTriggerEnter2D(engine::Collider2D* other) override;

  private:
    void Stick(engine::RectTransform* ball, int leftover, engine::Text* text, engine::GameObject* winFx);
    void SendPass(int);
    bool InFlight() const;
};

}  // namespace Halvane::Game
