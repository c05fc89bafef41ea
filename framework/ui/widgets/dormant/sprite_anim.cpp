/*
 * Plays a list of sprites on a renderer, one frame for each timer tick. Build runs from Awake and
 * whenever the names change: it drops the old loader and timer, loads the sprites, shows a frame
 * at once and starts a new timer. The loader is kept as long as its sprites are in use.
 */
#include "framework/ui/widgets/dormant/sprite_anim.h"

#include "engine/core/delegate.h"
#include "framework/core/singletons/singleton.h"
#include "framework/core/time/timer_connection.h"
#include "framework/resources/loading/res_loader.h"

namespace Velorn {

void SpriteAnim::spriteNames(std::vector<std::string> value) {
    m_SpritesNames = std::move(value);
    Build();
}

void SpriteAnim::Awake() {
    // An assigned renderer takes precedence over the object's own. Names set while there is no
    // renderer are only stored, and this Build then loads them.
    if (!m_TargetImage.get()) m_TargetImage = GetComponent<engine::SpriteRenderer>();
    Build();
}

void SpriteAnim::OnDestroy() {
    // During application quit neither the loader nor the timer is touched.
    if (!MonoSingleton::isApplicationQuit()) CleanUp();
}

void SpriteAnim::CleanUp() {
    if (m_ResLoader) {
        m_ResLoader->Recycle2Cache();
        m_ResLoader.reset();
    }
    m_Timer.Reset();
}

void SpriteAnim::Build() {
    // Must come before the new timer is posted, so that two timers never advance the same
    // animation.
    CleanUp();
    m_SpritesArray.clear();
    if (!m_TargetImage.get()) return;
    m_ResLoader = ResLoader::Allocate("SpriteAnim");
    m_ResLoader->Add2Load(m_SpritesNames);
    m_ResLoader->LoadSync();
    // Frames follow the order of the names, and a repeated name gives a repeated frame.
    for (const std::string& name : m_SpritesNames)
        m_SpritesArray.push_back(m_ResLoader->LoadSync<engine::Sprite>(name));
    ShowNextFrame();
    // Without a timer the frame just shown stays.
    if (Timer* timer = Timer::TryS())
        m_Timer =
            TimerConnection(timer->Post2Scale(engine::Bind(this, &SpriteAnim::OnTimer), m_Duration, -1));
}

void SpriteAnim::OnTimer(int tick) {
    ShowNextFrame();
}

void SpriteAnim::ShowNextFrame() {
    engine::SpriteRenderer* renderer = m_TargetImage.get();
    // No names, no frames to turn through.
    if (!renderer || m_SpritesArray.empty()) return;
    // The index survives a rebuild and the remainder fits it to the new list: after index 6, a
    // list of three sprites continues at 7 % 3 = 1.
    m_CurrentIndex = (m_CurrentIndex + 1) % static_cast<int>(m_SpritesArray.size());
    renderer->sprite = m_SpritesArray[static_cast<size_t>(m_CurrentIndex)];
}

}  // namespace Velorn
