#pragma once

// The checks on files and folders named on the command line, made before anything is started,
// so that a wrong path ends the command with the local path and what to do.

#include <string>

namespace cli {

// Raises "<label>: <local path> is a folder, not a file; <advice>" (or does not exist, is
// empty, cannot be read).
void requireInputFile(const std::string& path, const std::string& label, const std::string& advice);

// The file's bytes, after requireInputFile.
std::string readInputFile(const std::string& path, const std::string& label,
                          const std::string& advice);

// Raises "<label>: <local path> is not writable: <reason>; <advice>" (or does not exist, is
// not a folder).
void requireWritableFolder(const std::string& path, const std::string& label,
                           const std::string& advice);

// The path as an absolute, normal local path (as given when that cannot be made).
std::string localPath(const std::string& path);

// A file the operator wrote, parsed: a mistake in it is raised as "<label>: <local path>,
// <mistake>", so the operator knows which of the files to mend.
template <typename Parse>
auto parseInputFile(const std::string& path, const std::string& label, const std::string& advice,
                    Parse parse) {
    const std::string text = readInputFile(path, label, advice);
    try {
        return parse(text);
    } catch (const std::string& mistake) {
        throw std::string(label + ": " + localPath(path) + ", " + mistake);
    }
}

enum class CharacterizationReader { Decode, Plot };

// The bytes of a file that the reader takes (decode: a data file; plot: a data, export or raw
// result file). Otherwise raises a text naming the local path, what the file looks like and
// what to use instead; it never quotes the file.
std::string readCharacterizationInput(const std::string& path, CharacterizationReader reader);

}  // namespace cli
