#pragma once

// What the fuzz targets share: stopping on a broken round trip so that libFuzzer keeps the
// input, and a scratch file for readers that take a path.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzzsupport {

// Writing and reading back gave something else: a fault, whatever the input.
[[noreturn]] inline void mismatch(std::string_view what, std::string_view first,
                                  std::string_view second) {
    std::fprintf(stderr, "round trip broken: %.*s\n  first:  %.*s\n  second: %.*s\n",
                 static_cast<int>(what.size()), what.data(), static_cast<int>(first.size()),
                 first.data(), static_cast<int>(second.size()), second.data());
    std::abort();
}

inline void expectSame(std::string_view what, std::string_view first, std::string_view second) {
    if (first != second) {
        mismatch(what, first, second);
    }
}

// Reading back what was written must not fail: any exception it raises is a fault.
template <typename Work>
decltype(auto) mustRead(std::string_view what, Work&& work) {
    try {
        return work();
    } catch (const std::string& error) {
        mismatch(what, "reading back raised", error);
    } catch (const std::exception& error) {
        mismatch(what, "reading back raised", error.what());
    } catch (...) {
        mismatch(what, "reading back raised", "an exception of another type");
    }
}

// The system refuses bad input with a text for the operator (a std::string, or a literal
// from the configuration reader): an empty one is a fault.
template <typename Work>
void refusedClearly(Work&& work) {
    try {
        work();
    } catch (const std::string& error) {
        if (error.empty()) {
            mismatch("an empty error text", "", "");
        }
    } catch (const char* error) {
        if (error == nullptr || *error == '\0') {
            mismatch("an empty error text", "", "");
        }
    }
}

// A file of this process (libFuzzer's -jobs runs several at once) in the temporary folder.
inline std::filesystem::path scratchPath(const std::string& name) {
    // Never destroyed: the exit handler that removes the folder runs after static destructors.
    static const auto* folder = [] {
        auto* path = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                               ("rcvrchar-fuzz-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchPath(""), ignored);
        });
        return path;
    }();
    return name.empty() ? *folder : *folder / name;
}

inline std::filesystem::path writeScratch(const std::string& name, std::string_view bytes) {
    const auto path = scratchPath(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write the scratch file %s\n", path.c_str());
        std::abort();
    }
    return path;
}

}  // namespace fuzzsupport
