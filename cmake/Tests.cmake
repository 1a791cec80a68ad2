find_package(GTest REQUIRED)
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
include(GoogleTest)

add_library(test_headers OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_link_libraries(test_headers PRIVATE fmt::fmt GTest::gmock)
target_precompile_headers(test_headers PRIVATE ${VAULTRIX_COMMON_HEADERS} <gmock/gmock.h>)

# vaultrix_tests(USES targets...)
#
# Makes the current folder one test program: tests/platform/scene becomes test_platform_scene.
function(vaultrix_tests)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" name ${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)

    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE ${arg_USES} test_support GTest::gtest_main)
    target_precompile_headers(test_${name} REUSE_FROM test_headers)
    gtest_discover_tests(test_${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60)
endfunction()

add_test(NAME Layers COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/check_layers.py)
