#pragma once

// All that a room's file needs, but for the puzzle kinds that it uses.

#include "engine/clips.hpp"
#include "engine/itemuse.hpp"
#include "engine/room.hpp"
#include "engine/views.hpp"
