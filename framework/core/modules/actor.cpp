/*
 * Drives an actor's components through awake, start, update and destroy. Hooks may add or remove
 * components, or even free the actor, in the middle of a loop, so each loop runs inside a
 * WalkScope, checks its index again and stops once the actor is gone. Removed components that the
 * actor owns wait in the store's retired list until the outermost walk ends. Components added
 * before the awake or start pass are caught up by that pass; later ones get the hook at once in
 * AddCom.
 */
#include "framework/core/modules/actor.h"

#include <algorithm>
#include <iterator>

#include "engine/core/exceptions.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "framework/core/log/log.h"

namespace Velorn {

// The actor is stored before the hooks run, so that both can already use it.
void AbstractCom::AwakeCom(AbstractActor* actor) {
    m_Actor = actor;
    OnActorBind(actor);
    OnComAwake();
}

// The actor is cleared only after the hook, which may still need it.
void AbstractCom::DestroyCom() {
    OnComDestroy();
    m_Actor = nullptr;
}

void AbstractMonoCom::AwakeCom(AbstractActor* actor) {
    m_AbstractActor = actor;
    OnActorBind(actor);
    OnComAwake();
}

// The actor's update walks hold only AbstractCom components, so they never call this on a scene
// component.
void AbstractMonoCom::OnComUpdate(float) {
    throw engine::NotSupportedException("AbstractMonoCom.OnComUpdate");
}
void AbstractMonoCom::OnComLateUpdate(float) {
    throw engine::NotSupportedException("AbstractMonoCom.OnComLateUpdate");
}

void AbstractMonoCom::DestroyCom() {
    OnComDestroy();
    m_AbstractActor = nullptr;
    // Cleared before the object is destroyed, so that the destructor finds no host and does not
    // call Forget.
    m_Host = engine::WeakHandle();
    engine::Object::Destroy(this);
}

// Finds a host only when the component goes away without DestroyCom or RemoveCom, for example with
// its scene object; the actor must then drop its pointer.
AbstractMonoCom::~AbstractMonoCom() {
    if (auto* host = static_cast<AbstractActor*>(m_Host.Get())) host->Forget(this);
}

AbstractActor::WalkScope::WalkScope(AbstractActor& actor) : m_Store(actor.m_Store), m_Actor(&actor) {
    ++m_Store->walkDepth;
}

AbstractActor::WalkScope::~WalkScope() {
    // Only the outermost walk frees anything, since an outer one may still be inside a hook of a
    // retired component. The scope uses its own m_Store here, because the actor may already be
    // gone.
    if (--m_Store->walkDepth > 0) return;
    // Moved out first: a component's destructor may start a walk of its own.
    auto gone = std::move(m_Store->retired);
    m_Store->retired.clear();
}

// Compares exact types, so a component and one derived from it can both be attached. Names are
// kept at the same index as their components, and both lists must change together.
bool AbstractActor::Attach(ICom* com) {
    const std::type_info& type = typeid(*com);
    for (ICom* c : m_ComponentList) {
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
        m_ComsNameList.erase(m_ComsNameList.begin() + static_cast<std::ptrdiff_t>(i));
        OnComUnlisted(com);
        break;
    }
    // A later component may be allocated at the same address; a stale entry would make it look
    // awoken or started already.
    m_Awoken.erase(com);
    m_Started.erase(com);
}

void AbstractActor::AddCom(std::shared_ptr<AbstractCom> com) {
    if (!com) return;
    // Taken before the move below, which empties com.
    ICom* raw = com.get();
    // A refused component is still returned to the caller of the generic form, so it is kept.
    m_Store->owned.push_back(std::move(com));
    AddCom(raw);
}

void AbstractActor::AddCom(ICom* com) {
    if (!com) return;
    WalkScope walk(*this);
    if (!Attach(com)) return;
    if (auto* plain = dynamic_cast<AbstractCom*>(com)) {
        m_UpdateComList.push_back(plain);
        // Ascending order, but UpdateWalk runs from the back, so the highest comOrder updates
        // first and, among equals, the one added last. Components added with orders 1, 5, 1 update
        // as second, third, first.
        std::stable_sort(m_UpdateComList.begin(), m_UpdateComList.end(),
                         [](AbstractCom* a, AbstractCom* b) { return a->comOrder() < b->comOrder(); });
    }
    OnAddCom(com);
    if (!walk.ActorAlive()) return;
    // Before the actor's own pass is complete the flag is false, and the component is left for
    // CatchUp.
    if (m_HasAwake) AwakeOne(com);
    if (!walk.ActorAlive()) return;
    if (m_HasStart) StartOne(com);
}

void AbstractActor::AwakeOne(ICom* com) {
    // Entered in the set before the hook runs, so a hook that leads back here cannot awake the
    // component twice. StartOne guards its hook in the same way.
    if (!m_Awoken.insert(com).second) return;
    com->AwakeCom(this);
}

void AbstractActor::StartOne(ICom* com) {
    if (!m_Started.insert(com).second) return;
    com->OnComStart();
}

// Finds the exact type only, not a derived one. There is at most one match, as Attach refuses a
// second.
ICom* AbstractActor::GetCom(const std::type_info& type) const {
    for (size_t i = m_ComponentList.size(); i-- > 0;) {
        ICom* com = m_ComponentList[i];
        if (typeid(*com) == type) return com;
    }
    return nullptr;
}

void AbstractActor::RemoveCom(ICom* com) {
    auto it = std::find(m_ComponentList.rbegin(), m_ComponentList.rend(), com);
    if (it == m_ComponentList.rend()) return;
    // A reverse iterator's base points one past its element: for a match at index 1, base is at 2,
    // and 2 - 1 gives 1.
    size_t index = static_cast<size_t>(std::distance(m_ComponentList.begin(), it.base()) - 1);
    // Unlisted before any hook runs, so a hook that removes the same component again finds nothing
    // and returns.
    m_ComponentList.erase(m_ComponentList.begin() + static_cast<std::ptrdiff_t>(index));
    m_ComsNameList.erase(m_ComsNameList.begin() + static_cast<std::ptrdiff_t>(index));
    OnComUnlisted(com);
    // A component may remove itself from inside one of its own hooks: it is freed once no walk
    // over the components runs any more.
    WalkScope walk(*this);
    if (auto* plain = dynamic_cast<AbstractCom*>(com)) {
        std::erase(m_UpdateComList, plain);
        auto& owned = m_Store->owned;
        auto found = std::find_if(owned.begin(), owned.end(), [plain](auto& p) { return p.get() == plain; });
        if (found != owned.end()) {
            // Keeps the component alive for the hooks below, which still use it.
            m_Store->retired.push_back(std::move(*found));
            owned.erase(found);
        }
    }
    engine::WeakHandle sceneCom;
    if (auto* mono = dynamic_cast<AbstractMonoCom*>(com)) {
        mono->m_Host = engine::WeakHandle();
        sceneCom = mono->handle();
    }
    // Forgotten so that the same component, when added again, gets its awake and start hooks
    // again.
    m_Awoken.erase(com);
    m_Started.erase(com);
    OnRemoveCom(com);
    // The hook may have freed the actor's object, and a scene component with it.
    if (!sceneCom.Empty() && !sceneCom.Get()) return;
    com->DestroyCom();
}

void AbstractActor::ProcessAllCom(const std::function<void(ICom*)>& visit) {
    WalkScope walk(*this);
    // Going backwards, a visitor can remove the current component without shifting those still to
    // come. The index is checked again because it may remove several.
    for (size_t i = m_ComponentList.size(); i-- > 0;) {
        if (i < m_ComponentList.size()) visit(m_ComponentList[i]);
        if (!walk.ActorAlive()) return;
    }
}

// Created from the pool on first use. The pointer does not own the system, which OnDestroy hands
// back to the pool.
EventSystem* AbstractActor::eventSystem() {
    if (!m_EventSystem) m_EventSystem = EventSystem::Allocate();
    return m_EventSystem.get();
}

// Returns false once the actor is gone. The set passed as reached must be the one that step fills,
// or the second loop would never end.
bool AbstractActor::CatchUp(const WalkScope& walk, const std::unordered_set<ICom*>& reached,
                            void (AbstractActor::*step)(ICom*)) {
    for (size_t i = m_ComponentList.size(); i-- > 0;) {
        if (i < m_ComponentList.size()) (this->*step)(m_ComponentList[i]);
        if (!walk.ActorAlive()) return false;
    }
    // Components attached by a hook during the pass are caught up too, before the pass ends, so
    // that none starts without its actor and none is left unstarted.
    for (bool more = true; more;) {
        more = false;
        for (size_t i = 0; i < m_ComponentList.size(); ++i) {
            if (reached.count(m_ComponentList[i])) continue;
            (this->*step)(m_ComponentList[i]);
            if (!walk.ActorAlive()) return false;
            more = true;
        }
    }
    return true;
}

void AbstractActor::Awake() {
    WalkScope walk(*this);
    // Handles, not pointers: attaching one may destroy another.
    std::vector<engine::WeakHandle> found;
    for (auto* mono : gameObject()->GetComponents<AbstractMonoCom>())
        found.push_back(mono->handle());
    for (const engine::WeakHandle& handle : found) {
        // m_HasAwake is still false here, so this only attaches; the awake hooks wait until
        // OnActorAwake has run.
        if (auto* mono = dynamic_cast<AbstractMonoCom*>(handle.GetAlive())) AddCom(static_cast<ICom*>(mono));
        if (!walk.ActorAlive()) return;
    }
    OnActorAwake();
    if (!walk.ActorAlive() || !CatchUp(walk, m_Awoken, &AbstractActor::AwakeOne)) return;
    // Set only when every component has been reached; from now on AddCom awakes new ones itself.
    m_HasAwake = true;
}

void AbstractActor::Start() {
    WalkScope walk(*this);
    OnActorStart();
    if (!walk.ActorAlive() || !CatchUp(walk, m_Started, &AbstractActor::StartOne)) return;
    m_HasStart = true;
}

void AbstractActor::UpdateWalk(void (ICom::*hook)(float), float dt) {
    WalkScope walk(*this);
    for (size_t i = m_UpdateComList.size(); i-- > 0;) {
        // A hook may have removed several components and left the index past the end; the walk
        // then goes on down to one that still exists.
        if (i >= m_UpdateComList.size()) continue;
        (m_UpdateComList[i]->*hook)(dt);
        if (!walk.ActorAlive()) return;
    }
}

void AbstractActor::Update() {
    UpdateWalk(&ICom::OnComUpdate, engine::Time::deltaTime());
}

void AbstractActor::LateUpdate() {
    UpdateWalk(&ICom::OnComLateUpdate, engine::Time::deltaTime());
}

// Mirrors the awake order: the components go first and the actor's own hook runs after them, with
// the lists already empty.
void AbstractActor::OnDestroy() {
    WalkScope walk(*this);
    for (size_t i = m_ComponentList.size(); i-- > 0;) {
        if (i < m_ComponentList.size()) m_ComponentList[i]->DestroyCom();
        // A destroy hook that destroys the object once more, at once, frees the actor here.
        if (!walk.ActorExists()) return;
    }
    for (ICom* com : m_ComponentList)
        OnComUnlisted(com);
    m_ComponentList.clear();
    m_ComsNameList.clear();
    m_UpdateComList.clear();
    OnActorDestroy();
    if (!walk.ActorExists()) return;
    // Freed when this walk (or an outer one still inside a component's hook) ends.
    auto& store = *m_Store;
    std::move(store.owned.begin(), store.owned.end(), std::back_inserter(store.retired));
    store.owned.clear();
    // Tests the member instead of calling eventSystem(), which would allocate a system just to
    // recycle it.
    if (m_EventSystem) {
        ObjectPool<EventSystem>::S()->Recycle(m_EventSystem);
        m_EventSystem.reset();
    }
}

}  // namespace Velorn
