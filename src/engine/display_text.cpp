/*
 * Streams a text's bytes unchanged; a DisplayText converts to a view first.
 */
#include "engine/display_text.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, DisplayView text) { return out << text.view(); }

}  // namespace engine
