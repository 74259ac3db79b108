# tamberu_qml_module(<target> URI <Tamberu.Name> [NAMESPACE <name>] [DEPENDS <uri>...] QML <file>...)
#
# Makes a library the static QML module <URI>. Call it after all of the library's sources are listed. Whoever links
# the library gets the module. All QML files of a module share one name space, whatever folder they are in;
# a file sees the module's C++ types only if it imports the module.
# NAMESPACE (by default the folder's name) is the C++ namespace whose screens find their layouts in this module.
function(tamberu_qml_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI;NAMESPACE" "DEPENDS;QML")
    if(NOT arg_NAMESPACE)
        get_filename_component(arg_NAMESPACE "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    endif()
    if(NOT arg_URI STREQUAL "Tamberu.Ui")
        list(APPEND arg_DEPENDS Tamberu.Ui)
    endif()
    string(REPLACE "." "/" module_path "${arg_URI}")
    string(REPLACE "." "_" module_symbol "${arg_URI}")

    foreach(file IN LISTS arg_QML)
        get_filename_component(name "${file}" NAME)
        set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${name}")
        file(STRINGS "${file}" singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties("${file}" PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # The generated registration code includes the headers by their bare names.
    get_target_property(headers ${target} SOURCES)
    list(FILTER headers INCLUDE REGEX "\\.(h|cpp)$")
    foreach(header IN LISTS headers)
        get_filename_component(folder "${header}" DIRECTORY)
        get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}/${folder}" ABSOLUTE)
        list(APPEND folders "${folder}")
    endforeach()
    list(REMOVE_DUPLICATES folders)
    list(TRANSFORM folders PREPEND "-I")
    string(TOLOWER "${target}_qmltyperegistrations.cpp" registrations)
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${registrations}" PROPERTIES COMPILE_OPTIONS "${folders}")

    # Compiling QML ahead of time speeds up the start, but costs seconds of build time for each file.
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        set(cache NO_CACHEGEN)
    endif()
    # To bytecode only: Qt 6.4's compiler to C++ crashes on some functions with typed parameters.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)

    target_link_libraries(${target} PUBLIC Qt6::Quick)
    qt_add_qml_module(${target}
        URI ${arg_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml/${module_path}"
        IMPORT_PATH "${PROJECT_BINARY_DIR}/qml"
        NO_PLUGIN
        ${cache}
        DEPENDENCIES QtQuick ${arg_DEPENDS}
        QML_FILES ${arg_QML})

    # ui::layoutUrlOf() reads this file to get from a class to its module.
    set(signpost "${CMAKE_CURRENT_BINARY_DIR}/layouts/${arg_NAMESPACE}")
    file(CONFIGURE OUTPUT "${signpost}" CONTENT "/qt/qml/${module_path}\n")
    qt_add_resources(${target} ${target}_layouts PREFIX / BASE "${CMAKE_CURRENT_BINARY_DIR}" FILES "${signpost}")

    # Nothing calls the registration code, so the linker would drop it from a static library without this reference.
    set(anchor "${CMAKE_CURRENT_BINARY_DIR}/${target}_anchor.cpp")
    set(register "qml_register_types_${module_symbol}")
    file(CONFIGURE OUTPUT "${anchor}" CONTENT "void ${register}();\nauto *volatile ${register}_anchor = &${register};\n")
    add_library(${target}_anchor OBJECT "${anchor}")
    set_target_properties(${target}_anchor PROPERTIES AUTOMOC OFF)
    target_link_libraries(${target} INTERFACE ${target}_anchor $<TARGET_OBJECTS:${target}_anchor>)
endfunction()
