# The kinds of target that the project is made of.

# A target that only holds a precompiled header for others to reuse.
function(tamberu_add_precompiled_header name)
    cmake_parse_arguments(arg "" "" "HEADERS;LIBRARIES" ${ARGN})
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(TAMBERU_COMMON_HEADERS
    <QDateTime> <QHash> <QHostAddress> <QJsonArray> <QJsonDocument> <QJsonObject> <QLoggingCategory> <QObject>
    <QPointer> <QRegularExpression> <QUrl> <QVariant> <chrono> <functional> <memory> <optional>)

tamberu_add_precompiled_header(tamberu_pch HEADERS ${TAMBERU_COMMON_HEADERS} LIBRARIES Qt6::Network)

# tamberu_add_library(<name> SOURCES ... [PUBLIC <libraries>] [PRIVATE <libraries>])
function(tamberu_add_library name)
    cmake_parse_arguments(arg "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Network ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM tamberu_pch)
endfunction()

# tamberu_add_test_library(<name> SOURCES ... [PUBLIC <libraries>]): fixtures that several test programs share.
function(tamberu_add_test_library name)
    cmake_parse_arguments(arg "" "" "SOURCES;PUBLIC" ${ARGN})
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PUBLIC GTest::gmock Qt6::Gui Qt6::Network Qt6::Test ${arg_PUBLIC})
    target_precompile_headers(${name} REUSE_FROM tamberu_test_pch)
endfunction()

# tamberu_add_tests(<name> SOURCES ... [LIBRARIES ...] [TIMEOUT <seconds>]): each case runs as a process of its own.
function(tamberu_add_tests name)
    cmake_parse_arguments(arg "" "TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 120)
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE test_main ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM tamberu_test_pch)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT ${arg_TIMEOUT})
endfunction()
