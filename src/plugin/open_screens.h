#pragma once

#include <cstdint>
#include <string_view>

namespace calc {

/// Opens a screen for the host as CallProc does and keeps it, drawn by the Qt view inside
/// `parent` (a QWidget* of the host) when that is not null, and activates it once shown.
/// Screens of earlier calls that are closed by now are released first.
void openScreen(std::string_view caption, void* parent, std::int32_t libraryId,
                std::string_view database, std::string_view user, std::string_view password);

} // namespace calc
