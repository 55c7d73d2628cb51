# What `cmake --install` lays out under its prefix: the game's libraries, its headers under
# include/tesselund/ and the modules' data files under share/tesselund/ (src/tesselund/games5/default
# puts those), and the files with which find_package(Tesselund CONFIG) gives an engine the same
# targets as the game's folder does. The engine of host/ and the program are not part of it.
include(CMakePackageConfigHelpers)

install(DIRECTORY src/tesselund/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tesselund
    FILES_MATCHING PATTERN *.h PATTERN schematics EXCLUDE REGEX /src/tesselund/host$ EXCLUDE)
install(FILES ${TESSELUND_GENERATED_HEADERS}/tesselund/version.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tesselund)

set(package ${CMAKE_INSTALL_LIBDIR}/cmake/Tesselund)
install(EXPORT TesselundTargets NAMESPACE tesselund:: DESTINATION ${package})
configure_package_config_file(cmake/TesselundConfig.cmake.in
    ${PROJECT_BINARY_DIR}/TesselundConfig.cmake INSTALL_DESTINATION ${package})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TesselundConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TesselundConfig.cmake
    ${PROJECT_BINARY_DIR}/TesselundConfigVersion.cmake DESTINATION ${package})
