#pragma once

#include <filesystem>
#include <string_view>

// Writes a whole text file for the authoring writers. The text goes to a temporary file next to
// the target, is flushed to the disk, and only then replaces the target by a rename, so an
// existing file is never left truncated or half written. Creates missing folders. Returns false
// and logs one error line naming the file when anything fails.
bool WriteFileReplacing(const std::filesystem::path &file, std::string_view text);
