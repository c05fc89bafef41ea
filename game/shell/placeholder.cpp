#include "engine/core/game_object.h"
