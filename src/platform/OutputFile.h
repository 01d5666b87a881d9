#pragma once

#include <optional>
#include <string>

// Writes the bytes as the whole content of the file at path: into a new file in the same
// folder, which replaces the file at path only once it is complete. A write that fails (a full
// disk) leaves neither a partial file nor a stray one, and an earlier file at path as it was. A
// file that is replaced keeps its permissions; a symbolic link keeps pointing at its file,
// which is the one replaced. A path that names a device or a pipe is written directly, since
// there is nothing to replace.
//
// Returns why the file could not be written ("No such file or directory"); nothing on success.
[[nodiscard]] std::optional<std::string> writeWholeFile(const std::string& path,
                                                        const std::string& bytes);
