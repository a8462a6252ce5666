# What "cmake --install" lays down for find_package(VXWidgets).

include(CMakePackageConfigHelpers)

set(packageDir "${CMAKE_INSTALL_LIBDIR}/cmake/VXWidgets")
write_basic_package_version_file(VXWidgetsConfigVersion.cmake COMPATIBILITY SameMinorVersion)

install(TARGETS VXCore VXWidgets EXPORT VXWidgetsTargets FILE_SET HEADERS)
install(EXPORT VXWidgetsTargets NAMESPACE VXWidgets:: DESTINATION "${packageDir}")
install(FILES cmake/VXWidgetsConfig.cmake "${PROJECT_BINARY_DIR}/VXWidgetsConfigVersion.cmake"
    DESTINATION "${packageDir}")
