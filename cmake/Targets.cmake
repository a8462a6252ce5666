# The few functions from which every folder's CMakeLists.txt is written.

include(GenerateExportHeader)

# Warnings and sanitizers. Every target gets the same ones, which lets them share a precompiled header.
function(vx_set_options target)
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ${VX_WARNINGS_AS_ERRORS})
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_DISABLE_DEPRECATED_BEFORE=0x060400)
    if(NOT MSVC)
        target_compile_options(${target} PRIVATE -Wall -Wextra -fPIC)
    endif()
    if(VX_SANITIZE)
        set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
        target_compile_options(${target} PRIVATE ${sanitizers} -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE ${sanitizers})
    endif()
endfunction()

file(CONFIGURE OUTPUT Precompiled.cpp CONTENT "")
add_library(vxprecompiled OBJECT "${PROJECT_BINARY_DIR}/Precompiled.cpp")
vx_set_options(vxprecompiled)
target_link_libraries(vxprecompiled PRIVATE Qt6::Widgets)
target_precompile_headers(vxprecompiled PRIVATE
    <algorithm> <atomic> <chrono> <functional> <map> <memory> <mutex> <optional> <set> <unordered_map> <vector>
    <QAbstractItemView> <QApplication> <QBoxLayout> <QDebug> <QFile> <QGraphicsWidget> <QJsonArray> <QJsonDocument>
    <QJsonObject> <QMenu> <QMouseEvent> <QMutex> <QPainter> <QPainterPath> <QPointer> <QStyleOption> <QThread> <QTimer>
)

function(vx_configure_target target)
    vx_set_options(${target})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    # CMake 3.25 would not run moc again when a sub-folder adds a file to the target.
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    target_link_libraries(${target} PRIVATE Qt6::Widgets)
    target_precompile_headers(${target} REUSE_FROM vxprecompiled)
endfunction()

# A shared library whose headers are included as <name/...>, with its export header <name/NameExport.h>.
function(vx_add_library target)
    add_library(${target} SHARED)
    add_library(VXWidgets::${target} ALIAS ${target})
    vx_configure_target(${target})
    set_target_properties(${target} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        INSTALL_RPATH "$ORIGIN"
    )
    target_compile_features(${target} PUBLIC cxx_std_20)
    # Calls inside the library bind to its own functions when it is linked, not at every start of a host, which
    # shortens the dynamic loader's part of start-up.
    if(VX_HAS_SYMBOLIC_FUNCTIONS)
        target_link_options(${target} PRIVATE -Wl,-Bsymbolic-functions)
    endif()
    generate_export_header(${target} EXPORT_FILE_NAME ${target}Export.h)
    target_sources(${target} PUBLIC FILE_SET HEADERS
        BASE_DIRS "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/src"
        FILES "${CMAKE_CURRENT_BINARY_DIR}/${target}Export.h"
    )
endfunction()

# Adds files of the current folder to a library. Headers are installed unless their name ends in _p.h.
function(vx_add_sources target)
    foreach(file IN LISTS ARGN)
        if(file MATCHES "\\.h$" AND NOT file MATCHES "_p\\.h$")
            target_sources(${target} PUBLIC FILE_SET HEADERS FILES "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
        else()
            target_sources(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
        endif()
    endforeach()
endfunction()

# One executable for the current test folder, and one CTest entry "folder/ThingTest" for each ThingTest.cpp in it.
function(vx_add_tests)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(MAKE_C_IDENTIFIER "test_${folder}" target)
    if(NOT TARGET ${target})
        add_executable(${target})
        vx_configure_target(${target})
        target_link_libraries(${target} PRIVATE vxtestmain vxtestsupport)
    endif()
    target_sources(${target} PRIVATE ${ARGN})
    foreach(file IN LISTS ARGN)
        if(file MATCHES "^(.+Test)\\.cpp$")
            add_test(NAME ${folder}/${CMAKE_MATCH_1} COMMAND ${target} ${CMAKE_MATCH_1})
            set_tests_properties(${folder}/${CMAKE_MATCH_1} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
        endif()
    endforeach()
endfunction()
