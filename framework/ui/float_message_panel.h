// FloatMessagePanel: the toast panel, pinned above every other panel. Each message rises from the
// start position to the end position and fades out on a message object taken from a pool of the
// panel's own; starts are at least the send interval apart on the real-time clock, and messages
// that come faster wait on a stack (last in, first out). Open, the panel closes itself once nothing
// waits and nothing moves. The pool and the stack live as long as the panel object.
#pragma once
#include <memory>
#include <optional>
#include <stack>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "framework/core/pools/game_object_pool.h"
#include "framework/ui/abstract_panel.h"
#include "framework/ui/float_msg.h"
#include "framework/ui/ui_root.h"

namespace Velorn {

class FloatMessagePanel : public AbstractPanel {
  public:
    // Set in the template.
    engine::Ref<engine::GameObject> m_Prefab;
    engine::Ref<engine::Transform> m_Root;
    engine::Vector3 m_StartPos;
    engine::Vector3 m_EndPos;
    float m_AnimTime = 1.0f;
    float m_SendOffsetTime = 0.1f;

    int sortIndex() const override { return UIRoot::FLOAT_PANEL_INDEX; }

    // Plays a message; none (nullopt) is ignored.
    void ShowMsg(const std::optional<std::string>& msg);
    // Nothing once the application quits.
    void PlayFloatMessage(const std::string& msg);
    // The start step: with `check`, a message too close to the last start waits on the stack.
    void ShowMsg(const std::shared_ptr<FloatMsg>& msgVo, bool check);
    // Whether more than the send interval of real time has passed since the last start.
    bool CheckIsShowAble() const;

    size_t waitingCount() const { return m_MsgList.size(); }
    int animItemCount() const { return m_AnimItemCount; }
    bool isOpen() const { return m_IsOpen; }
    bool isInit() const { return m_IsInit; }
    float lastSendTime() const { return m_LastSendTime; }
    GameObjectPool* gameObjectPool() const { return m_GameObjectPool.get(); }

  protected:
    void OnUIInit() override;
    void OnOpen() override { m_IsOpen = true; }
    void OnClose() override { m_IsOpen = false; }
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void BeforDestroy() override;
    // Starts at most one waiting message a frame; closes the panel when idle.
    void Update() override;

  private:
    void InitFloatMessage();
    // The message object's way up, then its fade; it goes back to the pool when the text has faded.
    void Animate(engine::GameObject* item);
    void Finish(engine::GameObject* item);

    std::stack<std::shared_ptr<FloatMsg>> m_MsgList;
    std::shared_ptr<GameObjectPool> m_GameObjectPool;
    float m_LastSendTime = 0.0f;
    int m_AnimItemCount = 0;
    bool m_IsOpen = false;
    bool m_IsInit = false;
    engine::Color m_InitColor;
};

}  // namespace Velorn
