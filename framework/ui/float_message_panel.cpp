/*
 * Shows short messages as pooled objects that rise and then fade. Text from opening arguments or
 * ShowMsg goes through PlayFloatMessage to the start step, which either animates an object at once
 * or stacks the record. Update later starts stacked records, and Finish returns objects and lowers
 * the count that decides when the panel may close.
 */
#include "framework/ui/float_message_panel.h"

#include "engine/core/time.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/pools/game_object_pool_mgr.h"
#include "framework/core/singletons/singleton.h"
#include "framework/ui/float_message_item.h"
#include "framework/ui/ui_helper.h"
#include "framework/ui/ui_pool_strategy.h"

namespace Velorn {

namespace {
constexpr const char* kPoolName = "FloatMessagePool";
constexpr int kPoolInitCount = 5;
constexpr float kBackgroundFadeInTime = 0.05f;
}  // namespace

void FloatMessagePanel::OnUIInit() {
    // A message handed over before the first activation has already initialised the panel; doing it
    // again would drop the waiting messages and leave a second pool behind.
    if (!m_IsInit) InitFloatMessage();
}

void FloatMessagePanel::InitFloatMessage() {
    m_MsgList = {};
    if (GameObjectPoolMgr* pools = GameObjectPoolMgr::TryS())
        m_GameObjectPool =
            pools->CreatePool(kPoolName, m_Prefab.get(), -1, kPoolInitCount, UIPoolStrategy::S());
    if (engine::GameObject* prefab = m_Prefab.get()) {
        prefab->SetActive(false);
        // Kept because the fade leaves a pooled copy's text transparent; Animate restores this
        // colour on each reuse.
        if (auto* text = prefab->GetComponentInChildren<engine::Text>(true)) m_InitColor = text->color;
    }
    m_IsInit = true;
}

void FloatMessagePanel::OnPanelOpen(const engine::ObjectArray& args) {
    if (const std::string* msg = engine::ArgAs<std::string>(args, 0)) {
        // A string literal is stored as a different type from std::string, so it is looked up
        // separately.
        PlayFloatMessage(*msg);
    } else if (const char* const* literal = engine::ArgAs<const char*>(args, 0); literal && *literal) {
        PlayFloatMessage(*literal);
    }
}

void FloatMessagePanel::ShowMsg(const std::optional<std::string>& msg) {
    if (msg) PlayFloatMessage(*msg);
}

void FloatMessagePanel::PlayFloatMessage(const std::string& msg) {
    if (MonoSingleton::isApplicationQuit()) return;
    ShowMsg(std::make_shared<FloatMsg>(msg), true);
}

bool FloatMessagePanel::CheckIsShowAble() const {
    // With an interval of 0.1 and a last start at 5.0, a message at 5.05 waits and one at 5.2
    // starts.
    return engine::Time::realtimeSinceStartup() - m_LastSendTime > m_SendOffsetTime;
}

void FloatMessagePanel::ShowMsg(const std::shared_ptr<FloatMsg>& msgVo, bool check) {
    if (!m_IsInit) InitFloatMessage();
    if (check && !CheckIsShowAble()) {
        m_MsgList.push(msgVo);
        return;
    }
    engine::GameObject* item = m_GameObjectPool ? m_GameObjectPool->Allocate() : nullptr;
    // Without a pool or an object the message is dropped; neither the count nor the send time
    // changes.
    if (!item) return;
    item->SetActive(true);
    // Paired with the decrement in Finish.
    ++m_AnimItemCount;
    if (auto* floatItem = item->GetComponent<FloatMessageItem>()) floatItem->SetFloatMsg(msgVo.get());
    // As it sat in the pool (its template's size and scale): carried over with its world scale, a
    // copy that waited outside the canvas would come in blown up by the canvas's inverse scale.
    if (engine::Transform* root = m_Root.get()) UIHelper::AttachUI(item, root->gameObject());
    item->transform()->localPosition(m_StartPos);
    Animate(item);
    m_LastSendTime = engine::Time::realtimeSinceStartup();
}

void FloatMessagePanel::Animate(engine::GameObject* item) {
    namespace tw = engine::tween;
    auto* background = item->GetComponentInChildren<engine::Image>();
    auto* text = item->GetComponentInChildren<engine::Text>();
    // A reused background was faded to 0 by its last run, so it is brought back to full alpha
    // here.
    if (background) tw::Fade(background, 1.0f, kBackgroundFadeInTime);
    if (text) text->color = m_InitColor;
    // The callbacks run later, when these objects may be destroyed; the references are checked
    // again at that point.
    engine::Ref<engine::Image> backgroundRef(background);
    engine::Ref<engine::Text> textRef(text);
    engine::Ref<engine::GameObject> itemRef(item);
    auto finish = tw::TweenCallback::Guarded(this, [this, itemRef] { Finish(itemRef.get()); });
    // The rise and the fade each take m_AnimTime, so at the default of 1 second a message lasts
    // about 2 seconds.
    tw::LocalMove(item->transform(), m_EndPos, m_AnimTime)
        ->SetEase(engine::tween::Ease::Linear)
        ->OnComplete(tw::TweenCallback::Guarded(this, [this, backgroundRef, textRef, finish] {
            if (engine::Image* bg = backgroundRef.get()) tw::Fade(bg, 0.0f, m_AnimTime);
            engine::Text* label = textRef.get();
            // A template without a text has nothing to fade: its object is done once it has risen.
            if (!label) {
                finish();
                return;
            }
            tw::Fade(label, 0.0f, m_AnimTime)->OnComplete(finish);
        }));
}

void FloatMessagePanel::Finish(engine::GameObject* item) {
    if (m_GameObjectPool && item) m_GameObjectPool->Recycle(item);
    // Lowered even when the object is gone, or the panel would stay open waiting for it.
    --m_AnimItemCount;
}

void FloatMessagePanel::Update() {
    // A message can be played before the panel opens; the idle check must not close it then.
    if (!m_IsOpen) return;
    if (!m_MsgList.empty()) {
        if (CheckIsShowAble()) {
            std::shared_ptr<FloatMsg> next = m_MsgList.top();
            m_MsgList.pop();
            // The interval was checked just above, so the check is off and the record cannot
            // return to the stack.
            ShowMsg(next, false);
        }
        // Waiting messages keep the panel open even when nothing is moving.
        return;
    }
    if (m_AnimItemCount == 0) CloseSelfPanel();
}

void FloatMessagePanel::BeforDestroy() {
    if (m_GameObjectPool) {
        m_GameObjectPool->RemoveAllObject(true, false);
        m_GameObjectPool.reset();
    }
    AbstractPanel::BeforDestroy();
}

}  // namespace Velorn
