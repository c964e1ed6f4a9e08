# The shapes of target that this project has: a library for each folder of src/, a test program for each of tests/.

# zeph_precompiled(<name> HEADERS ... LINKS ...): headers that are compiled once, for REUSE_FROM <name>.
function(zeph_precompiled name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# zeph_library(<folder> SOURCES ... [LINKS ...]): the library zeph_<folder>.
function(zeph_library folder)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(zeph_${folder} STATIC ${ARG_SOURCES})
    target_include_directories(zeph_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(zeph_${folder} PUBLIC Qt6::Core ${ARG_LINKS})
    if(Qt6::Widgets IN_LIST ARG_LINKS)
        target_precompile_headers(zeph_${folder} REUSE_FROM zeph_widget_headers)
    else()
        target_precompile_headers(zeph_${folder} REUSE_FROM zeph_core_headers)
    endif()
endfunction()

# zeph_tests(<folder> SOURCES ... [LINKS ...]): the test program <folder>_tests. CTest runs each test in a process of
# its own.
function(zeph_tests folder)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${folder}_tests ${ARG_SOURCES})
    set_target_properties(${folder}_tests PROPERTIES AUTOMOC OFF)
    target_link_libraries(${folder}_tests PRIVATE zeph_test_main ${ARG_LINKS})
    target_precompile_headers(${folder}_tests REUSE_FROM zeph_test_headers)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 300 LABELS ${folder})
endfunction()
