// SceneObjectShortcuts: the scene-object shortcuts that GameExtensions and SceneExtensions both
// carry (positions, angles, resets, tree walks, layers, colliders, components, enumeration names).
// Static functions only; main thread only.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/exceptions.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/extensions/custom_extensions.h"
#include "framework/core/format/string_format.h"
#include "framework/tables/td_const_table.h"

namespace Halvane::Game {

class SceneObjectShortcuts {
  public:
    static void SetLocalPos(engine::GameObject* obj, engine::Vector3 pos);
    static void SetPos(engine::GameObject* obj, engine::Vector3 pos);
    static void SetAngle(engine::GameObject* obj, engine::Vector3 angles);
    static void SetX(engine::Transform* t, float x);
    static void SetY(engine::Transform* t, float y);
    static void SetZ(engine::Transform* t, float z);
    static void SetLocalX(engine::Transform* t, float x);
    static void SetLocalY(engine::Transform* t, float y);
    static void SetLocalZ(engine::Transform* t, float z);
    // Looks at the target moved to the object's own height.
    static void LookAtXZ(engine::Transform* t, engine::Vector3 target);
    // Local position zero, scale one, no rotation.
    static void Reset(engine::GameObject* obj);
    static void ResetLocalAngle(engine::GameObject* obj);
    static void ResetLocalPos(engine::GameObject* obj);
    // Breadth first: the root, its children, then the grandchildren.
    static void IterateSceneObject(engine::GameObject* root,
                                   const std::function<void(engine::GameObject*)>& handle);
    static void SetAllLayer(engine::GameObject* root, int layer);
    static std::vector<engine::Transform*> GetChildTrsList(engine::Transform* root);
    static void SetColliderEnable(engine::GameObject* obj, bool state);

    // The framework's own shortcuts, under the names the game calls them by.
    // Every body under the object (a body tagged "StayKinematic" stays kinematic).
    static void SetRigidBodiesKinematic(engine::GameObject* obj, bool state) {
        Velorn::CustomExtensions::SetRigidBodiesKinematic(obj, state);
    }
    static void AddRigidBodiesForce(engine::GameObject* obj, engine::Vector3 force, engine::ForceMode mode) {
        Velorn::CustomExtensions::AddRigidBodiesForce(obj, force, mode);
    }
    static void SetRigidBodiesDrag(engine::GameObject* obj, float value) {
        Velorn::CustomExtensions::SetRigidBodiesDrag(obj, value);
    }
    static void SetRigidBodiesAngularDrag(engine::GameObject* obj, float value) {
        Velorn::CustomExtensions::SetRigidBodiesAngularDrag(obj, value);
    }
    // Stops the playback, plays the state from that moment, and plays back again.
    static void SampleAnim(engine::Animator* animator, const std::string& stateName, float normalizedTime,
                           int layer) {
        Velorn::CustomExtensions::SampleAnim(animator, stateName, normalizedTime, layer);
    }
    // Holds the clip at that moment (speed 0).
    static void SampleAnim(engine::Animation* animation, const std::string& stateName, float normalizedTime) {
        Velorn::CustomExtensions::SampleAnim(animation, stateName, normalizedTime);
    }
    // The bounds' size of the object's own renderer; zero without one.
    static engine::Vector3 GetMeshSize(engine::GameObject* obj) {
        return Velorn::CustomExtensions::GetMeshSize(obj);
    }
    // The mean of the bounds' centres of the renderers under the object; zero without any.
    static engine::Vector3 GetMeshCenter(engine::GameObject* obj) {
        return Velorn::CustomExtensions::GetMeshCenter(obj);
    }

    template <class T>
    static T* AddMissingComponent(engine::GameObject* obj) {
        T* component = obj->GetComponent<T>();
        return component ? component : obj->AddComponent<T>();
    }
    // The member of E with exactly that name (E provides EnumMembers); ArgumentException otherwise.
    template <class E>
    requires std::is_enum_v<E>
    static E GetStringEnum(std::string_view name) {
        for (const Velorn::EnumMember& member : EnumMembers(E{})) {
            if (member.name == name) return static_cast<E>(member.value);
        }
        throw engine::ArgumentException(Velorn::Format("Requested value '{0}' was not found.", name));
    }
};

}  // namespace Halvane::Game
