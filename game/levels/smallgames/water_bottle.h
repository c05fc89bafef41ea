// WaterBottle: one bottle of the water-sort game, holding up to m_WaterMaxCount boxes of coloured
// water, bottom first. Its own material instance draws the water from named parameters: a level and
// a colour per box, a wave on one box, the bottle's tilt and centre. It lifts and lowers when
// tapped, shakes when a move is refused, pours its whole top run of one colour into another bottle
// (flying over it and tilting, then turning back), and receives a run from another bottle, showing
// the stream. While it pours or receives it takes no taps; every way through a pour gives control
// back, so that no bottle stays unable to move.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

namespace Halvane::Game {

struct RotateAngle {
    float fromAngle = 0;  // degrees: the tilt at which pouring begins when this box is the top one
    float toAngle = 0;    // degrees: the tilt at which this box is poured out
};

struct WaterBottleData {
    int WaterColor = 0;  // colour id of the top box
    int WaterCount = 0;  // boxes of that colour directly on top
};

class WaterBottle : public engine::Component {
  public:
    static constexpr float kDegreesToRadians = 0.017453292f;
    static constexpr float kNotDrawn = -1;
    static constexpr float kWaveHeight = 0.1f;
    // The pouring stream: its width, and how far left of the glass its object stands.
    static constexpr float kStreamWidth = 0.4f;
    static constexpr float kStreamGap = 0.1f;

    engine::Ref<engine::SpriteRenderer> m_WaterChildSpriteRender;
    engine::Ref<engine::SpriteRenderer> m_WaterBottle;
    engine::Ref<engine::GameObject> waterRectangle;
    std::shared_ptr<engine::Material> m_Mat;
    std::shared_ptr<engine::Shader> shader;
    engine::Ref<engine::GameObject> m_BottleCap;
    engine::TemplateBuilder m_WinEffect;
    std::string guideName;
    float m_WaterStartingHeight = 1.4f;
    int CurrentCount = 4;
    int m_WaterMaxCount = 4;
    std::vector<RotateAngle> RotateAngleList;
    std::vector<int> m_BottleWaterColor;
    float ReduceWaterSpeed = 1;
    float AddWaterTime = 0.7f;
    float m_PerWaterBoxHeight = 1.2f;
    float m_OtherBottleReduceWaterOffsetHeight = 2.7f;
    engine::Vector3 m_StartPosition;
    bool isCanControl = false;
    bool isDoen = false;
    std::vector<engine::Color> ColorList;
    engine::Vector3 m_OriginPos;

    std::string m_WaterHeightName = "_BoxHeight{0}";
    std::string m_WaveHeightName = "_WaveHeight";
    std::string m_WaterColorName = "_Box{0}Color";
    std::string m_WaveColorIndexName = "_WaveColorIndex";

    void Init();
    void UpdateWaterColor();
    void InitWaterHeight();
    void ShowWinEffect();
    void GuideTrigger();
    bool IsCanAddWater(const WaterBottle& source) const;
    std::optional<WaterBottleData> GetBottleTopColorAndCount() const;
    bool IsCanReduceWater() const { return CurrentCount > 0; }
    bool IsEmpty() const { return CurrentCount <= 0; }
    bool IsBottleFullAndColorAllSame() const;
    bool AddWater(int addCount, int colorID, std::function<void()> callback = {});
    void ReduceWater(WaterBottle* other, std::function<void()> callback);
    engine::Color GetColorByID(int id) const;
    engine::Vector2 GetBottleTopPos() const;
    void IsChecked(bool check);
    void ShakePosition();

    // The material's level of box `box` (1-based), and its parameter name.
    float Level(int box) const;
    std::string LevelName(int box) const;
    std::string ColorName(int box) const;
    // The full level of box `box`.
    float FullLevel(int box) const {
        return m_WaterStartingHeight + m_PerWaterBoxHeight * static_cast<float>(box);
    }

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Vector2 BottleSize() const;
    int ColorOfBox(int box) const;
    void SetLevel(int box, float level);
    // A linear tween of a value from `from` to `to`, handed to `write` at each update; it dies with
    // the bottle.
    engine::tween::TweenPtr TweenFromTo(float from, float to, float seconds,
                                        std::function<void(float)> write);

    engine::tween::TweenSlot m_Shake;
};

}  // namespace Halvane::Game
