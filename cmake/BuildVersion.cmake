# Writes OUTPUT (cli/BuildVersion.h) with the project version and `git describe` of the
# checkout, touching it only when the text changes so that nothing rebuilds needlessly.
set(_describe "")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${SOURCE_DIR}/.git")
    execute_process(COMMAND "${GIT_EXECUTABLE}" describe --tags --always --dirty
        WORKING_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE _describe
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
set(_text "#pragma once\n#define RCVRCHAR_VERSION \"${VERSION}\"\n#define RCVRCHAR_GIT_DESCRIBE \"${_describe}\"\n")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" _old)
endif()
if(NOT _old STREQUAL _text)
    file(WRITE "${OUTPUT}" "${_text}")
endif()
