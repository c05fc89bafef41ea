// SpritesHandler: a sprite search over several atlases, the last atlas of the array first.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/resources/sprites/sprites_data.h"

namespace Velorn {

class SpritesHandler {
  public:
    void SetData(std::vector<std::shared_ptr<SpritesData>> data) { m_SpritesData = std::move(data); }
    // The first sprite of that name, searching from the last atlas to the first and skipping
    // empty entries; nullptr when none has it.
    std::shared_ptr<engine::Sprite> FindSprite(const std::string& name) const;

  private:
    std::vector<std::shared_ptr<SpritesData>> m_SpritesData;
};

}  // namespace Velorn
