#pragma once

#include <cstdint>

namespace calc {

/// Calls the SetLibOpen that the running executable exports, with `libraryId`; nothing when
/// the executable exports none.
void notifyHostOpen(std::int32_t libraryId);

} // namespace calc
