// Actors and their components. An actor is a scene component that hosts framework components and
// drives their life cycle from its own engine hooks: it awakes them, starts them, updates the
// plain ones every frame (highest order first) and destroys them. Plain components (AbstractCom)
// are owned by the actor; scene components (AbstractMonoCom) live on the actor's object.
#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_name.h"
#include "framework/core/events/event_system.h"

namespace Velorn {

class AbstractActor;

struct ComOrderDefine {
    static constexpr int FIRST = 0;
    static constexpr int DEFAULT = 100;
    static constexpr int LAST = 9999;
};

class ICom {
  public:
    virtual ~ICom() = default;
    virtual AbstractActor* actor() const = 0;
    virtual int comOrder() const = 0;
    virtual void AwakeCom(AbstractActor* actor) = 0;
    virtual void OnComStart() = 0;
    virtual void OnComEnable() = 0;
    virtual void OnComUpdate(float dt) = 0;
    virtual void OnComLateUpdate(float dt) = 0;
    virtual void OnComDisable() = 0;
    virtual void DestroyCom() = 0;
};

class AbstractCom : public ICom {
  public:
    AbstractActor* actor() const override { return m_Actor; }
    int comOrder() const override { return ComOrderDefine::DEFAULT; }
    void AwakeCom(AbstractActor* actor) override;
    void OnComStart() override {}
    void OnComEnable() override {}
    void OnComUpdate(float dt) override {}
    void OnComLateUpdate(float dt) override {}
    void OnComDisable() override {}
    void DestroyCom() override;

  protected:
    virtual void OnActorBind(AbstractActor* actor) {}
    virtual void OnComAwake() {}
    virtual void OnComDestroy() {}
    AbstractActor* m_Actor = nullptr;
};

class AbstractMonoCom : public engine::Component, public ICom {
  public:
    AbstractActor* actor() const override { return m_AbstractActor; }
    int comOrder() const override { return ComOrderDefine::DEFAULT; }
    void AwakeCom(AbstractActor* actor) override;
    void OnComStart() override {}
    void OnComEnable() override {}
    // The actor never updates scene components; they have the engine's own per-frame hooks.
    void OnComUpdate(float dt) override;
    void OnComLateUpdate(float dt) override;
    void OnComDisable() override {}
    void DestroyCom() override;

  protected:
    ~AbstractMonoCom() override;
    virtual void OnActorBind(AbstractActor* actor) {}
    virtual void OnComAwake() {}
    virtual void OnComDestroy() {}
    AbstractActor* m_AbstractActor = nullptr;

  private:
    friend class AbstractActor;
    // The actor that lists this component; a component freed by the engine directly (its object
    // or itself destroyed) takes itself off that list so that the actor never reaches freed memory.
    engine::WeakHandle m_Host;
};

class AbstractActor : public engine::Component {
  public:
    // Attaches a component; one of the same exact class is refused ("Already Add Component:").
    // Attached to a running actor, it is awoken and started inside the call.
    void AddCom(ICom* com);
    void AddCom(std::shared_ptr<AbstractCom> com);
    template <class T>
    T* AddCom() {
        auto com = std::make_shared<T>();
        T* raw = com.get();
        AddCom(std::shared_ptr<AbstractCom>(std::move(com)));
        return raw;
    }
    template <class T>
    T* AddMonoCom() {
        T* com = gameObject()->AddComponent<T>();
        AddCom(static_cast<ICom*>(com));
        return com;
    }

    // The component of exactly this class, searching from the last added.
    ICom* GetCom(const std::type_info& type) const;
    // The last-added component that is a T or derives from T.
    template <class T>
    T* GetCom() const {
        for (size_t i = m_ComponentList.size(); i-- > 0;) {
            if (auto* t = dynamic_cast<T*>(m_ComponentList[i])) return t;
        }
        return nullptr;
    }
    // Detaches and destroys that very component (nothing when it is not attached).
    void RemoveCom(ICom* com);
    template <class T>
    void RemoveCom() {
        for (size_t i = m_ComponentList.size(); i-- > 0;) {
            if (dynamic_cast<T*>(m_ComponentList[i])) {
                RemoveCom(m_ComponentList[i]);
                return;
            }
        }
    }
    // Calls `visit` for every component, the last added first.
    void ProcessAllCom(const std::function<void(ICom*)>& visit);
    // The actor's private event bus, taken from the pool on first request.
    EventSystem* eventSystem();

    bool hasAwake() const { return m_HasAwake; }
    bool hasStart() const { return m_HasStart; }
    const std::vector<ICom*>& components() const { return m_ComponentList; }
    const std::vector<std::string>& componentNames() const { return m_ComsNameList; }

  protected:
    virtual void OnActorAwake() {}
    virtual void OnActorStart() {}
    virtual void OnActorDestroy() {}
    virtual void OnAddCom(ICom* com) {}
    virtual void OnRemoveCom(ICom* com) {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    friend class AbstractMonoCom;
    // Called whenever a component stops being listed, by any path (removed, freed by the engine,
    // the actor destroyed) while it still exists; unlike OnRemoveCom, which keeps its own rules.
    virtual void OnComUnlisted(ICom* com) {}
    // The plain components' storage, shared with every running walk over the components. A hook
    // may destroy the actor's object at once; the walk then still holds the storage, so that the
    // component whose hook is running stays allocated, and frees it when the outermost walk ends.
    struct ComStore {
        int walkDepth = 0;
        std::vector<std::shared_ptr<AbstractCom>> owned;
        // Removed (or orphaned) components wait here until no walk runs any more.
        std::vector<std::shared_ptr<AbstractCom>> retired;
    };
    // One walk over the components; also ended by a hook that throws out of it.
    class WalkScope {
      public:
        explicit WalkScope(AbstractActor& actor);
        ~WalkScope();
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;
        // False once the actor was destroyed: callbacks skip it, so the walk stops.
        bool ActorAlive() const { return m_Actor.Alive(); }
        // False once the actor was freed (a destroy hook destroyed its object at once).
        bool ActorExists() const { return m_Actor.Get() != nullptr; }

      private:
        std::shared_ptr<ComStore> m_Store;
        engine::WeakHandle m_Actor;
    };

    void AwakeOne(ICom* com);
    void StartOne(ICom* com);
    bool Attach(ICom* com);
    // Drops a component from the lists without calling any of its hooks.
    void Forget(ICom* com);
    // The awake or start pass: `step` for every component not yet `reached`, from the last to the
    // first, then for those attached meanwhile; false when the actor was destroyed on the way.
    bool CatchUp(const WalkScope& walk, const std::unordered_set<ICom*>& reached,
                 void (AbstractActor::*step)(ICom*));
    // The per-frame walk over the plain components, from the highest order down.
    void UpdateWalk(void (ICom::*hook)(float), float dt);

    std::vector<std::string> m_ComsNameList;
    bool m_HasAwake = false;
    bool m_HasStart = false;
    std::vector<ICom*> m_ComponentList;
    std::vector<AbstractCom*> m_UpdateComList;
    std::shared_ptr<EventSystem> m_EventSystem;
    std::shared_ptr<ComStore> m_Store = std::make_shared<ComStore>();
    std::unordered_set<ICom*> m_Awoken;
    std::unordered_set<ICom*> m_Started;
};

}  // namespace Velorn
