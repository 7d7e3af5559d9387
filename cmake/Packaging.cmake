# `make package`: the Debian packages rcvrchar and rcvrchar-gui, one a component.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rcvrchar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "the rcvrchar developers <rcvrchar-devel@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL rcvrchar)
if(TARGET rcvrchar-gui)
    list(APPEND CPACK_COMPONENTS_ALL gui)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_RCVRCHAR_PACKAGE_NAME rcvrchar)
set(CPACK_DEBIAN_RCVRCHAR_DESCRIPTION
"characterize the receivers of TVA vector network analyzers
rcvrchar measures how the receivers of a TVA vector network analyzer
compress: it tells the operator what to cable, checks the cabling from
measured data, sweeps each receiver over the analyzer's bands at a ladder
of source powers, finds the 0.05, 0.1, 0.2 and 0.5 dB compression points,
judges them and stores the characterization in the analyzer.
.
It drives an analyzer on the LAN (raw SCPI socket or VXI-11) or its
built-in simulated analyzer, which can also be served on the network as a
lab instrument (systemd units included). It re-judges raw measured data
offline, exports, decodes, backs up and restores characterizations.
.
The desktop window and the charts are in the package rcvrchar-gui.")
set(CPACK_DEBIAN_GUI_PACKAGE_NAME rcvrchar-gui)
set(CPACK_DEBIAN_GUI_PACKAGE_DEPENDS "rcvrchar (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_GUI_DESCRIPTION
"desktop window for rcvrchar, the receiver characterization tool
rcvrchar characterizes the receivers of TVA vector network analyzers.
This package adds its dialog in a desktop window (Qt), with a chart of each
receiver as it completes, run by rcvrchar --gui, and charts of stored
characterizations drawn to SVG or PNG files (rcvrchar plot).")

include(CPack)
