# What `cmake --install` puts under the prefix, in two components that become the Debian
# packages: rcvrchar (everything a headless station needs) and gui (the window and charts).

set(RCVRCHAR_SYSTEMD_UNIT_DIR "lib/systemd/system" CACHE STRING
    "Where the systemd units go, relative to the prefix")
set(_doc_gen ${CMAKE_BINARY_DIR}/doc-gen)
set(_share ${CMAKE_INSTALL_DATADIR}/rcvrchar)

# Manual pages and bash completion, from the programs' CLI11 definitions at every build.
file(GLOB _docgen_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/docgen/*.cpp)
list(REMOVE_ITEM _docgen_sources ${PROJECT_SOURCE_DIR}/src/docgen/main.cpp)
add_library(rc_docgen_lib STATIC ${_docgen_sources})
target_include_directories(rc_docgen_lib PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(rc_docgen_lib PUBLIC CLI11::CLI11)
rc_warnings(rc_docgen_lib)
add_executable(rc_docgen ${PROJECT_SOURCE_DIR}/src/docgen/main.cpp)
target_link_libraries(rc_docgen PRIVATE rc_docgen_lib "$<LINK_LIBRARY:WHOLE_ARCHIVE,rc_cli>")
target_compile_definitions(rc_docgen PRIVATE RCVRCHAR_VERSION_TEXT="${PROJECT_VERSION}")
rc_warnings(rc_docgen)
file(GLOB _man_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/*.md)
add_custom_command(OUTPUT ${_doc_gen}/stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${_doc_gen}/man1
    COMMAND rc_docgen ${PROJECT_SOURCE_DIR}/docs/man ${_doc_gen}
    COMMAND sh -c "gzip -9nkf '${_doc_gen}'/man1/*.1"
    COMMAND ${CMAKE_COMMAND} -E touch ${_doc_gen}/stamp
    DEPENDS rc_docgen ${_man_sources}
    COMMENT "Manual pages and bash completion" VERBATIM)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in ${_doc_gen}/changelog @ONLY)
add_custom_command(OUTPUT ${_doc_gen}/changelog.gz
    COMMAND gzip -9nkf ${_doc_gen}/changelog
    DEPENDS ${_doc_gen}/changelog VERBATIM)
add_custom_target(rc_docs ALL DEPENDS ${_doc_gen}/stamp ${_doc_gen}/changelog.gz)


install(TARGETS rcvrchar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT rcvrchar)
install(FILES ${PROJECT_SOURCE_DIR}/data/RcvrChar.dat DESTINATION ${_share} COMPONENT rcvrchar)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/scenarios DESTINATION ${_share}
    COMPONENT rcvrchar FILES_MATCHING PATTERN "*.json")
install(DIRECTORY ${_doc_gen}/man1 DESTINATION ${CMAKE_INSTALL_MANDIR} COMPONENT rcvrchar
    FILES_MATCHING PATTERN "*.1.gz" PATTERN "rcvrchar-gui.1.gz" EXCLUDE)
install(FILES ${_doc_gen}/completions/rcvrchar
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions COMPONENT rcvrchar)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${_doc_gen}/changelog.gz
    ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
    DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT rcvrchar)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}
    COMPONENT rcvrchar PATTERN "man" EXCLUDE)
# The units name the executable by its path, known only when installing (--prefix, packages).
# Each destination stages its own copy: installs to other prefixes may run at the same time.
install(CODE "
    set(RCVRCHAR_FULL_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    string(MD5 _destination \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(_units ${_doc_gen}/units/\${_destination})
    foreach(_unit rcvrchar-serve.service rcvrchar-serve@.service)
        configure_file(${PROJECT_SOURCE_DIR}/packaging/systemd/\${_unit}.in
            \${_units}/\${_unit} @ONLY)
    endforeach()
    file(INSTALL \${_units}/rcvrchar-serve.service \${_units}/rcvrchar-serve@.service
        DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${RCVRCHAR_SYSTEMD_UNIT_DIR}\")
    file(REMOVE_RECURSE \${_units})
    " COMPONENT rcvrchar)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/systemd/vxi11.conf
    ${PROJECT_SOURCE_DIR}/packaging/systemd/serve.conf
    DESTINATION ${_share}/systemd COMPONENT rcvrchar)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/avahi/rcvrchar-serve.service
    DESTINATION ${_share}/avahi COMPONENT rcvrchar)

if(TARGET rcvrchar-gui)
    install(TARGETS rcvrchar-gui RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT gui)
    install(FILES ${_doc_gen}/man1/rcvrchar-gui.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT gui)
    install(FILES ${_doc_gen}/completions/rcvrchar-gui
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions COMPONENT gui)
    install(FILES ${_doc_gen}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rcvrchar-gui COMPONENT gui)
endif()
