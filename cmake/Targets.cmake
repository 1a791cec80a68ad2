# One folder, one target. A folder's CMakeLists.txt only says what the folder stands on.

# The library headers that nearly every file needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_link_libraries(common_headers PRIVATE fmt::fmt)
set(VAULTRIX_COMMON_HEADERS
    <algorithm> <any> <array> <coroutine> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <span> <string> <typeindex> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(common_headers PRIVATE ${VAULTRIX_COMMON_HEADERS})

# Adds every folder at or below `root` that has a CMakeLists.txt.
function(vaultrix_add_folders root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${root}/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(vaultrix_use_common_headers target)
    target_link_libraries(${target} PRIVATE fmt::fmt)
    target_precompile_headers(${target} REUSE_FROM common_headers)
endfunction()

# vaultrix_library(USES folder_targets... [WRAPS libraries...])
#
# Makes the current folder and its subfolders a library named after its path: src/platform/scene
# becomes platform_scene. It may include only what it USES, directly or not (the Layers test checks
# that); the third-party libraries that it WRAPS stay private to it.
function(vaultrix_library)
    cmake_parse_arguments(arg "" "" "USES;WRAPS" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" target ${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)

    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_WRAPS})
    vaultrix_use_common_headers(${target})
endfunction()
