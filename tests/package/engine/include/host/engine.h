// The engine's own engine, under the name of one of the game's headers.
#pragma once

#define OTHER_ENGINE_HOST 1
