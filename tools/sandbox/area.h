#pragma once

// All that a file under areas/ needs.
#include "sandbox/media/film.h"
#include "sandbox/media/picture.h"
#include "sandbox/server/routes.h"
#include "sandbox/world/world.h"
