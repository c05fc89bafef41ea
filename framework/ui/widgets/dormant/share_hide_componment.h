// ShareHideComponment: hides objects while a share screenshot is taken: at the framework event
// OnShareCaptureBegin its target objects (or, with none, its own object) are deactivated, at
// OnShareCaptureEnd activated again. A component; it listens from creation until destroyed.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/object_array.h"

namespace Velorn {

class ShareHideComponment : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> m_Target;

  protected:
    void Awake() override;

  private:
    void OnShareEvent(int key, const engine::ObjectArray& param);
};

}  // namespace Velorn
