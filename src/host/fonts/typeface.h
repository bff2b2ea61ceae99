#pragma once

#include "engine/ui/typeface.h"

namespace host {

/// Reads a TrueType file. It needs no display.
std::unique_ptr<engine::ui::Typeface> openTypeface(const std::filesystem::path& file);

} // namespace host
