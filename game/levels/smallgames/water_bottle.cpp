/*
 * Keeps a bottle's water in two forms: a count and colour ids that the rules read, and material
 * parameters that tweens move to show it. Start sets up the material and draws the authored boxes;
 * later AddWater and ReduceWater change both forms. A pour starts in the source's ReduceWater,
 * which flies and tilts for 0.5 s and then calls the target's AddWater, so both bottles animate
 * side by side. The target's count rises at once, the source's only late in the pour but before
 * its callback runs.
 */
#include "game/levels/smallgames/water_bottle.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_system.h"
#include "framework/core/format/string_format.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {
namespace {

using engine::tween::Ease;

constexpr float kLiftHeight = 1;
constexpr float kLiftSeconds = 0.2f;
constexpr float kFlySeconds = 0.5f;
constexpr float kWaveShare = 0.8f;

engine::Vector3 Flat(engine::Vector2 p) {
    return {p.x, p.y, 0};
}

}  // namespace

std::string WaterBottle::LevelName(int box) const {
    return Velorn::Format(m_WaterHeightName, box);
}

std::string WaterBottle::ColorName(int box) const {
    return Velorn::Format(m_WaterColorName, box);
}

float WaterBottle::Level(int box) const {
    return m_Mat ? m_Mat->GetFloat(LevelName(box)) : 0;
}

void WaterBottle::SetLevel(int box, float level) {
    if (m_Mat) m_Mat->SetFloat(LevelName(box), level);
}

// Boxes count from 1, the list from 0. A box outside the list gives 0, which is also an ordinary
// colour id, so callers check the count first to tell whether there is water.
int WaterBottle::ColorOfBox(int box) const {
    size_t i = static_cast<size_t>(box - 1);
    return box >= 1 && i < m_BottleWaterColor.size() ? m_BottleWaterColor[i] : 0;
}

engine::Vector2 WaterBottle::BottleSize() const {
    if (!m_WaterBottle) return {};
    engine::Vector3 size = m_WaterBottle->bounds().size;
    return {size.x, size.y};
}

void WaterBottle::Start() {
    m_OriginPos = transform()->position();
    Init();
}

void WaterBottle::Init() {
    isCanControl = true;
    m_StartPosition = transform()->position();
    // Levels, colours and tilt are set on the material, so bottles sharing one would all show the
    // same water. It must exist before the colours and heights are written below, as those writes
    // are skipped without it.
    m_Mat = std::make_shared<engine::Material>(shader);
    if (m_WaterChildSpriteRender) m_WaterChildSpriteRender->material = m_Mat;
    if (m_BottleCap) m_BottleCap->SetActive(false);
    // Room for every box, so that a bottle authored with fewer colours than its capacity can
    // still be filled up to it.
    if (m_BottleWaterColor.size() < static_cast<size_t>(m_WaterMaxCount))
        m_BottleWaterColor.resize(static_cast<size_t>(m_WaterMaxCount), 0);
    UpdateWaterColor();
    InitWaterHeight();
}

void WaterBottle::Update() {
    if (!m_Mat) return;
    // The tilt is passed reversed but positive: a z angle of 90 degrees becomes 270, about 4.71
    // radians.
    m_Mat->SetFloat("_RotRad", (360 - transform()->eulerAngles().z) * kDegreesToRadians);
    // The glass's centre is used because the bottle's own object may stand elsewhere; the
    // water-sort scene puts it at the mouth.
    engine::Vector3 centre = m_WaterBottle ? m_WaterBottle->transform()->position() : transform()->position();
    m_Mat->SetVector("_CenterPos", {centre.x, centre.y, centre.z, 1});
}

void WaterBottle::UpdateWaterColor() {
    if (!m_Mat) return;
    for (int box = 1; box <= CurrentCount; ++box)
        m_Mat->SetColor(ColorName(box), GetColorByID(ColorOfBox(box)));
}

void WaterBottle::InitWaterHeight() {
    // With the default heights box 1 is full at 1.4 + 1.2 = 2.6 and box 4 at 6.2.
    for (int box = 1; box <= CurrentCount; ++box)
        SetLevel(box, FullLevel(box));
    for (int box = CurrentCount + 1; box <= m_WaterMaxCount; ++box)
        SetLevel(box, kNotDrawn);
}

engine::Color WaterBottle::GetColorByID(int id) const {
    if (id >= 0 && static_cast<size_t>(id) < ColorList.size()) return ColorList[static_cast<size_t>(id)];
    return ColorList.empty() ? engine::Color::white() : ColorList.front();
}

// Walks down from the top box until the colour changes: four boxes {0, 0, 1, 1} give colour 1,
// count 2. A pour leaves old ids in the list above CurrentCount, so the count, not the list's
// size, marks the top.
std::optional<WaterBottleData> WaterBottle::GetBottleTopColorAndCount() const {
    if (CurrentCount < 1) return std::nullopt;
    WaterBottleData top;
    top.WaterColor = ColorOfBox(CurrentCount);
    for (int box = CurrentCount; box >= 1 && ColorOfBox(box) == top.WaterColor; --box)
        ++top.WaterCount;
    return top;
}

bool WaterBottle::IsCanAddWater(const WaterBottle& source) const {
    std::optional<WaterBottleData> run = source.GetBottleTopColorAndCount();
    if (!run) return false;
    // A run pours whole or not at all: three boxes here and a run of two make 5, over a capacity
    // of 4, so even a matching colour is refused.
    if (CurrentCount + run->WaterCount > m_WaterMaxCount) return false;
    if (IsEmpty()) return true;
    return run->WaterColor == ColorOfBox(CurrentCount);
}

bool WaterBottle::IsBottleFullAndColorAllSame() const {
    // Empty bottles count as sorted, so a level can be won with some left over.
    if (IsEmpty()) return true;
    if (CurrentCount != m_WaterMaxCount) return false;
    for (int box = 1; box <= CurrentCount; ++box) {
        if (ColorOfBox(box) != ColorOfBox(1)) return false;
    }
    return true;
}

engine::Vector2 WaterBottle::GetBottleTopPos() const {
    engine::Vector3 p = m_WaterBottle ? m_WaterBottle->transform()->position() : transform()->position();
    return {p.x, p.y + m_OtherBottleReduceWaterOffsetHeight + BottleSize().y / 2};
}

void WaterBottle::IsChecked(bool check) {
    // The target is measured from the rest position, not the current one, so repeated calls cannot
    // add up. Only a finished lift moves the hand hint on; lowering does not.
    float to = m_StartPosition.y + (check ? kLiftHeight : 0);
    engine::tween::TweenerPtr lift = engine::tween::Value([this] { return transform()->position().y; },
                                                          [this](float y) {
                                                              engine::Vector3 p = transform()->position();
                                                              transform()->position({p.x, y, p.z});
                                                          },
                                                          to, kLiftSeconds, this);
    lift->SetEase(Ease::OutBack);
    if (check) lift->OnComplete(engine::tween::TweenCallback::Guarded(this, [this] { GuideTrigger(); }));
}

void WaterBottle::ShakePosition() {
    // Ending the last shake and going back to the rest position first keeps quick repeated
    // refusals from shifting the bottle.
    m_Shake.Finish();
    transform()->position(m_StartPosition);
    m_Shake.Play(engine::tween::ShakePosition(transform(), 0.5f, {0.3f, 0.3f, 0.3f}, 30, 90, true));
}

void WaterBottle::GuideTrigger() {
    if (!guideName.empty())
        Velorn::EventSystem::S()->Send(EventID::NextHandGuide, engine::ObjectArray{guideName});
}

void WaterBottle::ShowWinEffect() {
    // The flag lets the cap and effect appear once, and also makes WaterSortMgr refuse later taps
    // on this bottle.
    if (isDoen) return;
    isDoen = true;
    if (m_BottleCap) m_BottleCap->SetActive(true);
    if (!m_WinEffect) return;
    engine::GameObject* fx = engine::GameObject::Instantiate("WinEffect", m_WinEffect, gameObject());
    fx->transform()->localPosition({-BottleSize().x / 2, 0, 0});
}

bool WaterBottle::AddWater(int addCount, int colorID, std::function<void()> callback) {
    isCanControl = false;
    if (CurrentCount + addCount > m_WaterMaxCount || addCount < 1) {
        // Refused water leaves the bottle as it was, and able to move.
        isCanControl = true;
        return false;
    }
    // The capacity check above and the list's size set in Init keep these writes inside the list.
    for (int box = CurrentCount + 1; box <= CurrentCount + addCount; ++box)
        m_BottleWaterColor[static_cast<size_t>(box - 1)] = colorID;
    CurrentCount += addCount;
    UpdateWaterColor();
    if (m_Mat) m_Mat->SetInt(m_WaveColorIndexName, CurrentCount);

    const int top = CurrentCount;
    const int first = CurrentCount - addCount + 1;
    // Only the new top box is animated, standing for the whole run. Adding two boxes to two moves
    // box 4 from 3.8 to 6.2; box 3 stays undrawn until the end, when each box gets its own level.
    TweenFromTo(FullLevel(CurrentCount - addCount), FullLevel(top), AddWaterTime, [this, top](float level) {
        SetLevel(top, level);
    })->OnComplete(engine::tween::TweenCallback::Guarded(this, [this, first, top, callback] {
        for (int box = first; box <= top; ++box)
            SetLevel(box, FullLevel(box));
        if (IsBottleFullAndColorAllSame()) ShowWinEffect();
        if (callback) callback();
    }));
    TweenFromTo(0, kWaveHeight, AddWaterTime, [this](float wave) {
        if (m_Mat) m_Mat->SetFloat(m_WaveHeightName, wave);
    })->OnComplete(engine::tween::TweenCallback::Guarded(this, [this] {
        if (m_Mat) m_Mat->SetFloat(m_WaveHeightName, 0);
        isCanControl = true;
    }));

    if (engine::GameObject* stream = waterRectangle.get()) {
        engine::Vector2 size = BottleSize();
        // The stream runs from the glass's floor to the pouring mouth: with a 2.4 glass and the
        // object at its mouth, from -2.4 up to 2.7, a length of 5.1.
        stream->transform()->localScale({kStreamWidth, m_OtherBottleReduceWaterOffsetHeight + size.y, 1});
        stream->transform()->localPosition({-size.x / 2 - kStreamGap, -size.y, 0});
        if (engine::GameObject* child = stream->GetChild(0)) {
            if (auto* sprite = child->GetComponent<engine::SpriteRenderer>())
                sprite->color = GetColorByID(colorID);
        }
        engine::Ref<engine::GameObject> shown = stream;
        engine::tween::NewSequence()
            ->Append(engine::tween::ScaleX(stream->transform(), kStreamWidth, AddWaterTime))
            ->AppendCallback(engine::tween::TweenCallback::Guarded(stream, [shown] {
                shown->transform()->localScale({0, 0, 0});
            }));
    }
    GuideTrigger();
    return true;
}

// The caller must have checked IsCanAddWater, since this bottle drops its run whatever AddWater
// returns. Both bottles refuse taps from the start, so neither can join another move during the
// flight.
void WaterBottle::ReduceWater(WaterBottle* other, std::function<void()> callback) {
    isCanControl = false;
    other->isCanControl = false;
    std::optional<WaterBottleData> run = GetBottleTopColorAndCount();
    if (!run) {
        // Nothing to pour: both bottles stay as they were, and able to move.
        isCanControl = true;
        other->isCanControl = true;
        return;
    }
    const int top = CurrentCount;
    const int lowest = CurrentCount - run->WaterCount + 1;
    auto angle = [this](int box, bool from) {
        size_t i = static_cast<size_t>(box - 1);
        // A list shorter than the bottle reuses its last entry for the higher boxes; an empty one
        // means no tilt.
        if (RotateAngleList.empty()) return 0.0f;
        const RotateAngle& a = RotateAngleList[std::min(i, RotateAngleList.size() - 1)];
        return from ? a.fromAngle : a.toAngle;
    };
    // Pouring starts at the top box's angle and ends at the run's lowest box's. With the scene's
    // angles, a run of boxes 4 and 3 tilts from 45 to 70 degrees.
    const float startTilt = angle(top, true);
    const float endTilt = angle(lowest, false);

    engine::tween::Move(transform(), Flat(other->GetBottleTopPos()), kFlySeconds)->SetEase(Ease::Linear);
    engine::Ref<WaterBottle> target = other;
    engine::tween::LocalRotate(transform(), {0, 0, startTilt}, kFlySeconds)
        ->SetEase(Ease::Linear)
        ->OnComplete(engine::tween::TweenCallback::Guarded(this, [=, this] {
            if (WaterBottle* t = target.get()) t->AddWater(run->WaterCount, run->WaterColor);
            if (m_Mat) {
                m_Mat->SetInt(m_WaveColorIndexName, CurrentCount);
                m_Mat->SetFloat(m_WaveHeightName, kWaveHeight);
            }
            // ReduceWaterSpeed is a duration in seconds, so a larger value pours more slowly.
            engine::tween::LocalRotate(transform(), {0, 0, endTilt}, ReduceWaterSpeed)->SetEase(Ease::Linear);
            // The surface sinks to the top of the water left: for boxes 3 and 4, 5.0 - 1.2 = 3.8,
            // box 2's full level. This must be read before the loop below overwrites the lower
            // boxes' levels.
            const float endLevel =
                CurrentCount == 1 ? m_WaterStartingHeight : Level(lowest) - m_PerWaterBoxHeight;
            TweenFromTo(Level(top), endLevel, ReduceWaterSpeed, [this, top](float level) {
                SetLevel(top, level);
            })->OnComplete(engine::tween::TweenCallback::Guarded(this, [this, top, callback] {
                SetLevel(top, kNotDrawn);
                engine::tween::LocalRotate(transform(), {0, 0, 0}, kFlySeconds);
                engine::tween::Move(transform(), m_OriginPos, kFlySeconds);
                if (callback) callback();
                isCanControl = true;
            }));
            // The top box, of the same colour, now shows the whole run as it sinks, so the others
            // are hidden.
            for (int box = lowest; box < top; ++box)
                SetLevel(box, kNotDrawn);
            const int poured = run->WaterCount;
            TweenFromTo(kWaveHeight, 0, ReduceWaterSpeed * kWaveShare, [this](float wave) {
                if (m_Mat) m_Mat->SetFloat(m_WaveHeightName, wave);
            })->OnComplete(engine::tween::TweenCallback::Guarded(this, [this, poured] {
                if (m_Mat) m_Mat->SetFloat(m_WaveHeightName, 0);
                // kWaveShare below 1 makes this happen before the level tween ends: at 0.8 s
                // against 1 s by default. The callback's win check relies on it to see the reduced
                // count.
                CurrentCount -= poured;
            }));
        }));
}

engine::tween::TweenPtr WaterBottle::TweenFromTo(float from, float to, float seconds,
                                                 std::function<void(float)> write) {
    // Both lambdas share this number, so the tween starts at `from` and reads back what it last
    // wrote, without needing a field in the bottle.
    auto value = std::make_shared<float>(from);
    return engine::tween::Value([value] { return *value; },
                                [value, write](float v) {
                                    *value = v;
                                    write(v);
                                },
                                to, seconds, this)
        ->SetEase(Ease::Linear);
}

}  // namespace Halvane::Game
