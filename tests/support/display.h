// The display of the tests that draw windows: a hidden window of the default size.
#pragma once

#include <memory>

#include "engine/director.h"
#include "support/build_paths.h"

namespace support {

// Null where no OpenGL context is to be had.
inline std::unique_ptr<engine::Director> OffscreenDirector() {
    return engine::Director::Create({.window = engine::WindowOptions{.offscreen = true}, .defaultFont = FontPath()});
}

}  // namespace support
