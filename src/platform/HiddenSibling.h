#pragma once
// Names beside an output path: the folder it lies in, and hidden names there
// (".<name>.<16 hex digits>") for a file on its way to that path.

#include <string>

struct SplitPath {
    std::string folder; // with its trailing '/', or empty for the working folder
    std::string name;
};

[[nodiscard]] SplitPath SplitOutputPath(const std::string& path);

// The folder to open for the path, "." for the working folder.
[[nodiscard]] std::string FolderToOpen(const std::string& path);

// A fresh candidate each call; the caller creates it exclusively and tries again on a clash.
// The name part is cut at a character boundary so that the whole stays a valid name.
[[nodiscard]] std::string HiddenSiblingPath(const std::string& outputPath);
