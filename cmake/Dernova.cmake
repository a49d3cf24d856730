# Shared build settings and the helpers every module uses.

function(dernova_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# dernova_add_library(name SOURCES ... LIBS ...): one static library per area.
function(dernova_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    dernova_warnings(${name})
endfunction()

# dernova_add_test(tst_name SOURCES ... LIBS ... [GUI] [LABELS ...]):
# one Qt Test executable, registered with CTest.  GUI tests run offscreen.
function(dernova_add_test name)
    cmake_parse_arguments(ARG "GUI" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE dernova_qttest dernova_testsupport ${ARG_LIBS})
    dernova_warnings(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set(env "QT_QPA_PLATFORM=offscreen" "DERNOVA_BIN_DIR=${CMAKE_BINARY_DIR}/bin"
            "DERNOVA_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
            "DERNOVA_REGISTRY_FILE=${CMAKE_BINARY_DIR}/tests/registry.ini")
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${ARG_TIMEOUT})
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
endfunction()
