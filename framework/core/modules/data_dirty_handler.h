// The shared changed-data flag: every saved record holds one DataDirtyRecorder (the game's records
// all share one) and sets it when it changes; the saved-data handler reads and clears it when it
// saves. A record without a recorder can change freely and never reports dirty.
#pragma once
#include <memory>

namespace Velorn {

class DataDirtyRecorder {
  public:
    void SetIsDirty(bool dirty) { m_IsDirty = dirty; }
    bool GetIsDirty() const { return m_IsDirty; }

  private:
    bool m_IsDirty = false;
};

class DataDirtyHandler {
  public:
    virtual ~DataDirtyHandler() = default;
    void SetDirtyRecorder(std::shared_ptr<DataDirtyRecorder> recorder) { m_Recorder = std::move(recorder); }
    const std::shared_ptr<DataDirtyRecorder>& dirtyRecorder() const { return m_Recorder; }
    void SetDataDirty() {
        if (m_Recorder) m_Recorder->SetIsDirty(true);
    }
    bool GetIsDataDirty() const { return m_Recorder && m_Recorder->GetIsDirty(); }
    void ResetDataDirty() {
        if (m_Recorder) m_Recorder->SetIsDirty(false);
    }

  protected:
    std::shared_ptr<DataDirtyRecorder> m_Recorder;
};

}  // namespace Velorn
