// Rigidbody2D: gives its object a body in the 2D physics world while it is enabled: dynamic bodies
// fall under gravity and are pushed by contacts and forces, kinematic ones move only by their
// velocity or their transform, static ones never move by themselves. The shapes (Collider2D) on its
// object and on children without a body of their own are its parts. After each physics step the
// body's position and turn are written back to the transform; a transform moved by code carries
// the body along at the next step. Settings made while there is no body are kept for the next one.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
// A force acts over the next physics step; an impulse changes the velocity at once.
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Component {
  public:
    RigidbodyType2D bodyType() const { return bodyType_; }
    void bodyType(RigidbodyType2D value);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void isKinematic(bool value) { bodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    // The body's whole mass, whatever the size of its shapes (1 by default).
    float mass() const { return mass_; }
    void mass(float value);
    float gravityScale() const { return gravityScale_; }
    void gravityScale(float value);
    // Linear drag: the share of its speed a body loses per second, roughly.
    float drag() const { return drag_; }
    void drag(float value);
    float angularDrag() const { return angularDrag_; }
    void angularDrag(float value);
    bool freezeRotation() const { return freezeRotation_; }
    void freezeRotation(bool value);

    Vector2 velocity() const;
    void velocity(Vector2 value);
    // Degrees per second.
    float angularVelocity() const;
    void angularVelocity(float value);
    // The body's place in the world (the transform's until the first step).
    Vector2 position() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    // Physics world only.
    b2Body* body() const { return body_; }
    void body(b2Body* value) { body_ = value; }
    void ApplySettings();
    float lastX = 0, lastY = 0, lastAngle = 0;  // pose last given to or read from the body

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    b2Body* body_ = nullptr;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    Vector2 velocity_;
    float angularVelocity_ = 0;
};

}  // namespace engine
