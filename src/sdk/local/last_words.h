#pragma once

#include <filesystem>
#include <string_view>

/// A text that is written to a file, under its cause, if a fatal signal or an uncaught exception ends the program.
/// A dying program can't be trusted to allocate or to lock, so the text is kept ready at all times.
namespace sdk::local::last_words {

void arm(const std::filesystem::path& file);
void disarm();
/// One thread at a time. A very long text is cut short.
void set(std::string_view text);

} // namespace sdk::local::last_words
