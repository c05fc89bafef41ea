/*
 * Runs components through the life of their actor: attach, awake, start, per-frame updates and
 * destruction. AddCom attaches a component and catches it up with the stages the actor has
 * finished, while Awake and Start handle those attached before. Hooks may add or remove components
 * in the middle of a walk, so the loops check their index again, and removed components the actor
 * owns are retired instead of freed at once. Plain components can be owned and are updated by the
 * actor; mono components belong to the engine and only have their host handle set here.
 */
#include "framework/core/actor.h"

#include <algorithm>

#include "engine/core/exceptions.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "framework/core/log.h"

namespace Velorn {

// The actor is stored before the hooks run, so both can already use it.
void AbstractCom::AwakeCom(AbstractActor* actor) {
    m_Actor = actor;
    OnActorBind(actor);
    OnComAwake();
}

// The pointer is cleared last, so OnComDestroy can still reach the actor.
void AbstractCom::DestroyCom() {
    OnComDestroy();
    m_Actor = nullptr;
}

void AbstractMonoCom::AwakeCom(AbstractActor* actor) {
    m_AbstractActor = actor;
    OnActorBind(actor);
    OnComAwake();
}

// Mono components never enter m_UpdateComList, so the actor's update walks do not reach this; a
// direct call is an error.
void AbstractMonoCom::OnComUpdate(float) {
    throw engine::NotSupportedException("AbstractMonoCom.OnComUpdate");
}
void AbstractMonoCom::OnComLateUpdate(float) {
    throw engine::NotSupportedException("AbstractMonoCom.OnComLateUpdate");
}

void AbstractMonoCom::DestroyCom() {
    OnComDestroy();
    m_AbstractActor = nullptr;
    // With the host handle emptied, the destructor that follows does not call back into the actor.
    m_Host = engine::WeakHandle();
    engine::Object::Destroy(this);
}

// Covers a component the engine destroys without RemoveCom: the actor must drop its raw pointer,
// or later walks would use a dead object.
AbstractMonoCom::~AbstractMonoCom() {
    if (auto* host = static_cast<AbstractActor*>(m_Host.Get())) host->Forget(this);
}

bool AbstractActor::Attach(ICom* com) {
    const std::type_info& type = typeid(*com);
    for (ICom* c : m_ComponentList) {
        // The exact dynamic type is compared, so an actor holds one component per concrete class,
        // yet a base and its derived class can stand side by side.
        if (typeid(*c) == type) {
            Log::w("Already Add Component:{0}", name());
            return false;
        }
    }
    m_ComponentList.push_back(com);
    m_ComsNameList.push_back(engine::ShortTypeName(type));
    if (auto* mono = dynamic_cast<AbstractMonoCom*>(com)) mono->m_Host = engine::WeakHandle(this);
    return true;
}

void AbstractActor::Forget(ICom* com) {
    for (size_t i = m_ComponentList.size(); i-- > 0;) {
        if (m_ComponentList[i] != com) continue;
        m_ComponentList.erase(m_ComponentList.begin() + static_cast<std::ptrdiff_t>(i));
        // The name list runs parallel to the component list, so both lose the same index.
        m_ComsNameList.erase(m_ComsNameList.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    m_Awoken.erase(com);
    m_Started.erase(com);
}

void AbstractActor::AddCom(std::shared_ptr<AbstractCom> com) {
    if (!com) return;
    ICom* raw = com.get();
    // A refused component is still returned to the caller of the generic form, so it is kept.
    m_Owned.push_back(std::move(com));
    AddCom(raw);
}

void AbstractActor::AddCom(ICom* com) {
    if (!com) return;
    WalkScope walk(*this);
    if (!Attach(com)) return;
    if (auto* plain = dynamic_cast<AbstractCom*>(com)) {
        m_UpdateComList.push_back(plain);
        // Ascending order, but the update walks run from the back: orders 0, 10, 5 are stored as
        // 0, 5, 10 and updated as 10, 5, 0. Among equal orders the last added runs first.
        std::stable_sort(m_UpdateComList.begin(), m_UpdateComList.end(),
                         [](AbstractCom* a, AbstractCom* b) { return a->comOrder() < b->comOrder(); });
    }
    OnAddCom(com);
    // While the actor's own Awake or Start is still running the flag is false, and the passes
    // there pick the newcomer up.
    if (m_HasAwake) AwakeOne(com);
    if (m_HasStart) StartOne(com);
}

void AbstractActor::AwakeOne(ICom* com) {
    // The component is recorded before its hook runs, so a nested call from that hook cannot awake
    // it twice.
    if (!m_Awoken.insert(com).second) return;
    com->AwakeCom(this);
}

void AbstractActor::StartOne(ICom* com) {
    if (!m_Started.insert(com).second) return;
    com->OnComStart();
}

ICom* AbstractActor::GetCom(const std::type_info& type) const {
    for (size_t i = m_ComponentList.size(); i-- > 0;) {
        if (typeid(*m_ComponentList[i]) == type) return m_ComponentList[i];
    }
    return nullptr;
}

void AbstractActor::RemoveCom(ICom* com) {
    auto it = std::find(m_ComponentList.rbegin(), m_ComponentList.rend(), com);
    if (it == m_ComponentList.rend()) return;
    // base() of a reverse iterator points one past the found element: for index 2 it stands at 3,
    // hence the minus 1.
    size_t index = static_cast<size_t>(std::distance(m_ComponentList.begin(), it.base()) - 1);
    m_ComponentList.erase(m_ComponentList.begin() + static_cast<std::ptrdiff_t>(index));
    m_ComsNameList.erase(m_ComsNameList.begin() + static_cast<std::ptrdiff_t>(index));
    // A component may remove itself from inside one of its own hooks: it is freed once no walk
    // over the components runs any more.
    WalkScope walk(*this);
    if (auto* plain = dynamic_cast<AbstractCom*>(com)) {
        std::erase(m_UpdateComList, plain);
        auto owned =
            std::find_if(m_Owned.begin(), m_Owned.end(), [plain](auto& p) { return p.get() == plain; });
        if (owned != m_Owned.end()) {
            // Ownership moves to the retired list because com is still used below, and perhaps by
            // a hook further up the call stack.
            m_Retired.push_back(std::move(*owned));
            m_Owned.erase(owned);
        }
    }
    if (auto* mono = dynamic_cast<AbstractMonoCom*>(com)) mono->m_Host = engine::WeakHandle();
    m_Awoken.erase(com);
    m_Started.erase(com);
    OnRemoveCom(com);
    com->DestroyCom();
}

void AbstractActor::ReleaseRetired() {
    m_Retired.clear();
}

void AbstractActor::ProcessAllCom(const std::function<void(ICom*)>& visit) {
    WalkScope walk(*this);
    for (size_t i = m_ComponentList.size(); i-- > 0;) {
        // A visit may shrink the list. If the visit at index 2 of three removes two components,
        // index 1 is skipped and index 0 is still visited.
        if (i < m_ComponentList.size()) visit(m_ComponentList[i]);
    }
}

EventSystem* AbstractActor::eventSystem() {
    if (!m_EventSystem) m_EventSystem = EventSystem::Allocate();
    return m_EventSystem.get();
}

void AbstractActor::Awake() {
    WalkScope walk(*this);
    for (auto* mono : gameObject()->GetComponents<AbstractMonoCom>())
        AddCom(static_cast<ICom*>(mono));
    OnActorAwake();
    for (size_t i = m_ComponentList.size(); i-- > 0;) {
        if (i < m_ComponentList.size()) AwakeOne(m_ComponentList[i]);
    }
    // Components attached by an awake hook during the pass are awoken too, before anything
    // starts them, so that none runs without its actor.
    for (bool more = true; more;) {
        // The scan repeats until a full pass finds nobody left to awake, because each hook may
        // attach more.
        more = false;
        for (size_t i = 0; i < m_ComponentList.size(); ++i) {
            if (!m_Awoken.count(m_ComponentList[i])) {
                AwakeOne(m_ComponentList[i]);
                more = true;
            }
        }
    }
    // Set only after all passes; from here on AddCom awakes a newcomer itself.
    m_HasAwake = true;
}

void AbstractActor::Start() {
    WalkScope walk(*this);
    OnActorStart();
    for (size_t i = m_ComponentList.size(); i-- > 0;) {
        if (i < m_ComponentList.size()) StartOne(m_ComponentList[i]);
    }
    // Likewise for components attached by a start hook during the pass.
    for (bool more = true; more;) {
        more = false;
        for (size_t i = 0; i < m_ComponentList.size(); ++i) {
            // A component attached by a start hook was already awoken in AddCom, as m_HasAwake is
            // set by then, so only its start is due.
            if (!m_Started.count(m_ComponentList[i])) {
                StartOne(m_ComponentList[i]);
                more = true;
            }
        }
    }
    m_HasStart = true;
}

void AbstractActor::Update() {
    float dt = engine::Time::deltaTime();
    WalkScope walk(*this);
    for (size_t i = m_UpdateComList.size(); i-- > 0;) {
        if (i >= m_UpdateComList.size()) continue;
        m_UpdateComList[i]->OnComUpdate(dt);
    }
}

void AbstractActor::LateUpdate() {
    float dt = engine::Time::deltaTime();
    WalkScope walk(*this);
    for (size_t i = m_UpdateComList.size(); i-- > 0;) {
        if (i >= m_UpdateComList.size()) continue;
        m_UpdateComList[i]->OnComLateUpdate(dt);
    }
}

void AbstractActor::OnDestroy() {
    {
        WalkScope walk(*this);
        for (size_t i = m_ComponentList.size(); i-- > 0;) {
            // DestroyCom leaves the actor's lists alone, so they are cleared together after the
            // walk.
            if (i < m_ComponentList.size()) m_ComponentList[i]->DestroyCom();
        }
        m_ComponentList.clear();
        m_ComsNameList.clear();
        m_UpdateComList.clear();
    }
    OnActorDestroy();
    m_Retired.clear();
    // Owned components are freed only after every DestroyCom and the actor's own destroy hook have
    // run.
    m_Owned.clear();
    if (m_EventSystem) {
        // The event system is made on first request, so there may be none to give back to the
        // pool.
        ObjectPool<EventSystem>::S()->Recycle(m_EventSystem);
        m_EventSystem.reset();
    }
}

}  // namespace Velorn
