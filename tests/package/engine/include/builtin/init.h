// The engine's own start-up, under the name of one of the game's headers.
#pragma once

#define OTHER_ENGINE_BUILTIN 1
