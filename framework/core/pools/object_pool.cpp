#include "framework/core/pools/object_pool.h"

namespace Velorn {

void RefCounter::SubRef() {
    if (m_RefCount <= 0) {
        Log::w("RefCounter: released more references than were held; the count stays at 0");
        return;
    }
    if (--m_RefCount == 0) OnZeroRef();
}

DisposableObject::~DisposableObject() {
    // What a finaliser would do for an object that was never disposed: native clean-up only.
    // Virtual calls from a destructor reach this class's hooks only, so derived classes that need
    // it dispose explicitly.
    m_Disposed = true;
}

void DisposableObject::Dispose() {
    if (m_Disposed) return;
    DisposeGC();
    DisposeNGC();
    m_Disposed = true;
}

void DisposableObject::Dispose(bool disposing) {
    if (m_Disposed) return;
    if (disposing) DisposeGC();
    DisposeNGC();
    m_Disposed = true;
}

void ObjectPoolObserver::AddObserverObject(const std::string& name, const CountObserverAble* pool) {
    m_PoolTypeArray.push_back(name);
    m_ObserverObjectList.push_back(pool);
    m_PoolCount.push_back(pool ? pool->currentCount() : 0);
}

void ObjectPoolObserver::UpdateState() {
    for (size_t i = 0; i < m_ObserverObjectList.size(); ++i) {
        m_PoolCount[i] = m_ObserverObjectList[i] ? m_ObserverObjectList[i]->currentCount() : 0;
    }
}

}  // namespace Velorn
