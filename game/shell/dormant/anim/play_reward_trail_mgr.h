// PlayRewardTrailMgr: a plain singleton without members, kept for the templates that name it.
#pragma once
#include "framework/core/singletons/singleton.h"

namespace Halvane::Game {

class PlayRewardTrailMgr : public Velorn::TSingleton<PlayRewardTrailMgr> {};

}  // namespace Halvane::Game
