#include "framework/core/actor.h"

#include <algorithm>

#include "engine/core/exceptions.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "framework/core/log.h"

namespace Velorn {

void AbstractCom::AwakeCom(AbstractActor* actor) {
    m_Actor = actor;
    OnActorBind(actor);
    OnComAwake();
}

void AbstractCom::DestroyCom() {
    OnComDestroy();
    m_Actor = nullptr;
}

void AbstractMonoCom::AwakeCom(AbstractActor* actor) {
    m_AbstractActor = actor;
    OnActorBind(actor);
    OnComAwake();
}

void AbstractMonoCom::OnComUpdate(float) {
    throw engine::NotSupportedException("AbstractMonoCom.OnComUpdate");
}
void AbstractMonoCom::OnComLateUpdate(float) {
    throw engine::NotSupportedException("AbstractMonoCom.OnComLateUpdate");
}

void AbstractMonoCom::DestroyCom() {
    OnComDestroy();
    m_AbstractActor = nullptr;
    engine::Object::Destroy(this);
}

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
    return true;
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
    if (!Attach(com)) return;
    if (auto* plain = dynamic_cast<AbstractCom*>(com)) {
        m_UpdateComList.push_back(plain);
        std::stable_sort(m_UpdateComList.begin(), m_UpdateComList.end(),
                         [](AbstractCom* a, AbstractCom* b) { return a->comOrder() < b->comOrder(); });
    }
    OnAddCom(com);
    if (m_HasAwake) AwakeOne(com);
    if (m_HasStart) StartOne(com);
}

void AbstractActor::AwakeOne(ICom* com) {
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
    size_t index = static_cast<size_t>(std::distance(m_ComponentList.begin(), it.base()) - 1);
    m_ComponentList.erase(m_ComponentList.begin() + static_cast<std::ptrdiff_t>(index));
    m_ComsNameList.erase(m_ComsNameList.begin() + static_cast<std::ptrdiff_t>(index));
    std::shared_ptr<AbstractCom> keep;
    if (auto* plain = dynamic_cast<AbstractCom*>(com)) {
        std::erase(m_UpdateComList, plain);
        auto owned =
            std::find_if(m_Owned.begin(), m_Owned.end(), [plain](auto& p) { return p.get() == plain; });
        if (owned != m_Owned.end()) {
            keep = std::move(*owned);
            m_Owned.erase(owned);
        }
    }
    m_Awoken.erase(com);
    m_Started.erase(com);
    OnRemoveCom(com);
    com->DestroyCom();
    // A component may remove itself from inside its own update: it is freed after the walk.
    if (keep) m_Retired.push_back(std::move(keep));
    if (m_WalkDepth == 0) ReleaseRetired();
}

void AbstractActor::ReleaseRetired() {
    m_Retired.clear();
}

void AbstractActor::ProcessAllCom(const std::function<void(ICom*)>& visit) {
    for (size_t i = m_ComponentList.size(); i-- > 0;) {
        if (i < m_ComponentList.size()) visit(m_ComponentList[i]);
    }
}

EventSystem* AbstractActor::eventSystem() {
    if (!m_EventSystem) m_EventSystem = EventSystem::Allocate();
    return m_EventSystem.get();
}

void AbstractActor::Awake() {
    for (auto* mono : gameObject()->GetComponents<AbstractMonoCom>())
        AddCom(static_cast<ICom*>(mono));
    OnActorAwake();
    for (size_t i = m_ComponentList.size(); i-- > 0;) {
        if (i < m_ComponentList.size()) AwakeOne(m_ComponentList[i]);
    }
    // Components attached by an awake hook during the pass are awoken too, before anything
    // starts them, so that none runs without its actor.
    for (bool more = true; more;) {
        more = false;
        for (size_t i = 0; i < m_ComponentList.size(); ++i) {
            if (!m_Awoken.count(m_ComponentList[i])) {
                AwakeOne(m_ComponentList[i]);
                more = true;
            }
        }
    }
    m_HasAwake = true;
}

void AbstractActor::Start() {
    OnActorStart();
    for (size_t i = m_ComponentList.size(); i-- > 0;) {
        if (i < m_ComponentList.size()) StartOne(m_ComponentList[i]);
    }
    // Likewise for components attached by a start hook during the pass.
    for (bool more = true; more;) {
        more = false;
        for (size_t i = 0; i < m_ComponentList.size(); ++i) {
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
    ++m_WalkDepth;
    for (size_t i = m_UpdateComList.size(); i-- > 0;) {
        if (i >= m_UpdateComList.size()) continue;
        m_UpdateComList[i]->OnComUpdate(dt);
    }
    if (--m_WalkDepth == 0) ReleaseRetired();
}

void AbstractActor::LateUpdate() {
    float dt = engine::Time::deltaTime();
    ++m_WalkDepth;
    for (size_t i = m_UpdateComList.size(); i-- > 0;) {
        if (i >= m_UpdateComList.size()) continue;
        m_UpdateComList[i]->OnComLateUpdate(dt);
    }
    if (--m_WalkDepth == 0) ReleaseRetired();
}

void AbstractActor::OnDestroy() {
    ++m_WalkDepth;
    for (size_t i = m_ComponentList.size(); i-- > 0;) {
        if (i < m_ComponentList.size()) m_ComponentList[i]->DestroyCom();
    }
    m_ComponentList.clear();
    m_ComsNameList.clear();
    m_UpdateComList.clear();
    --m_WalkDepth;
    OnActorDestroy();
    m_Retired.clear();
    m_Owned.clear();
    if (m_EventSystem) {
        ObjectPool<EventSystem>::S()->Recycle(m_EventSystem);
        m_EventSystem.reset();
    }
}

}  // namespace Velorn
