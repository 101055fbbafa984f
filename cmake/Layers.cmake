set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)

# The development builds link the core, the host and each layer as shared libraries, so that the many test programs stay small
# and quick to link; the optimised build puts everything into one program.
option(REELWRIGHT_SHARED "Link the core, the development host and each layer as shared libraries" OFF)
if(REELWRIGHT_SHARED)
    set(REELWRIGHT_LIBRARY SHARED)
    # Modules register themselves when their library loads, so a program keeps every library it names.
    add_link_options(LINKER:--no-as-needed)
else()
    set(REELWRIGHT_LIBRARY STATIC)
endif()

function(reelwright_warnings target)
    # Designated initialisers leave out what they do not change, which is their purpose.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
    # At -O2, GCC 12 reports these inside the standard library's own strings and vectors.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds>)
    if(PROJECT_IS_TOP_LEVEL)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

include(GNUInstallDirs)
option(REELWRIGHT_INSTALL "Install the framework and its layers with cmake --install" ${PROJECT_IS_TOP_LEVEL})

# Writes the pkg-config file of an installed library: `name` is the file's, `library` the target's. Its prefix is found from
# where the file lies, so an installed tree can move. A LAYER registers its modules as it loads, so it is linked whole though
# nothing names its symbols; its flags are one word, since pkg-config merges repeated words (a second
# "-Wl,--whole-archive" of several files), which would leave all layers but the first outside them. VARIABLES are lines of
# further variables ("configsdir=${prefix}/...").
function(reelwright_pkg_config name description library requires)
    cmake_parse_arguments(PARSE_ARGV 4 arg LAYER "" VARIABLES)
    if(NOT REELWRIGHT_INSTALL)
        return()
    endif()
    if(NOT arg_LAYER)
        set(libs "-l${library}")
    elseif(REELWRIGHT_SHARED)
        set(libs "-Wl,--push-state,--no-as-needed,-l${library},--pop-state")
    else()
        set(libs "-Wl,--whole-archive,-l${library},--no-whole-archive")
    endif()
    string(REPLACE ";" " " requires "${requires}")
    string(REPLACE ";" "\n" variables "${arg_VARIABLES}")
    if(variables)
        string(APPEND variables "\n")
    endif()
    file(RELATIVE_PATH up /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
    file(WRITE ${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc "prefix=\${pcfiledir}/${up}
libdir=\${prefix}/${CMAKE_INSTALL_LIBDIR}
includedir=\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}
${variables}
Name: ${name}
Description: ${description}
Version: ${PROJECT_VERSION}
Requires: ${requires}
Cflags: -I\${includedir}/reelwright -std=c++20
Libs: -L\${libdir} ${libs}
")
endfunction()

# The target of the layer in a folder: "features/TUMBLING" gives features_TUMBLING.
function(reelwright_layer_target folder result)
    string(REPLACE "/" "_" target ${folder})
    set(${result} ${target} PARENT_SCOPE)
endfunction()

# Off when the framework is embedded with add_subdirectory: a layer then builds only when the host links it.
option(REELWRIGHT_ALL_LAYERS "Build every layer, whether or not a program links it" ${PROJECT_IS_TOP_LEVEL})

# The layers beyond the common one precompile the framework's headers that nearly all of their files include, which
# takes a quarter off compiling such a file. The common layer keeps the core's, so that a warning in these headers is
# still reported where the common layer compiles them.
function(reelwright_layer_header)
    add_library(reelwright_layer_header OBJECT ${PROJECT_SOURCE_DIR}/cmake/LayerHeader.cpp)
    target_link_libraries(reelwright_layer_header PRIVATE reelwright::core)
    set_target_properties(reelwright_layer_header PROPERTIES POSITION_INDEPENDENT_CODE ${REELWRIGHT_SHARED})
    target_precompile_headers(reelwright_layer_header PRIVATE ${REELWRIGHT_PRECOMPILED} [["common/Game.h"]] [["common/Library/Stage.h"]]
                              [["common/StageUtility.h"]] [["common/Library/Settings.h"]] [["common/Platform.h"]])
    reelwright_warnings(reelwright_layer_header)
    if(NOT REELWRIGHT_ALL_LAYERS)
        set_target_properties(reelwright_layer_header PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
endfunction()

# Makes reelwright::<target> of the sources in a folder, and adds it to reelwright::layers.
# Modules register themselves, so linking a layer links all of its objects, which a static library alone would not: the
# optimised build links a layer's archive whole, the development builds a shared library.
# A layer that calls another's functions names that layer's folder in a file called "needs", one to a line.
function(reelwright_add_layer folder)
    reelwright_layer_target(${folder} target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()

    # A build that makes only the layers its programs link installs the common layer alone, which every host links.
    set(installed OFF)
    if(REELWRIGHT_ALL_LAYERS OR folder STREQUAL common)
        set(installed ON)
    endif()
    if(REELWRIGHT_SHARED)
        set(library reelwright_${target})
        add_library(${library} SHARED ${sources})
        # A program that links the layer keeps it, installed too, though the program names none of its symbols.
        target_link_options(${library} INTERFACE LINKER:--no-as-needed)
        if(installed)
            set_property(GLOBAL APPEND PROPERTY reelwright_installed ${library})
        endif()
    else()
        set(library reelwright_${target}_archive)
        add_library(${library} STATIC ${sources})
        add_library(reelwright::${target}_archive ALIAS ${library})
        set_target_properties(${library} PROPERTIES OUTPUT_NAME reelwright_${target} EXPORT_NAME ${target}_archive)
        # Named through its alias, which is also its name in the installed package.
        add_library(reelwright_${target} INTERFACE)
        target_link_libraries(reelwright_${target} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,reelwright::${target}_archive>")
        if(installed)
            set_property(GLOBAL APPEND PROPERTY reelwright_installed ${library} reelwright_${target})
        endif()
    endif()
    # Every layer shares a precompiled header, which a define of the library's own name would spoil.
    set_target_properties(${library} PROPERTIES DEFINE_SYMBOL "")
    target_link_libraries(${library} PUBLIC reelwright::core)
    if(folder STREQUAL common)
        target_precompile_headers(${library} REUSE_FROM reelwright_core)
    else()
        target_precompile_headers(${library} REUSE_FROM reelwright_layer_header)
    endif()
    reelwright_warnings(${library})
    if(NOT REELWRIGHT_ALL_LAYERS)
        set_target_properties(${library} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
    set_target_properties(reelwright_${target} PROPERTIES EXPORT_NAME ${target})
    add_library(reelwright::${target} ALIAS reelwright_${target})
    target_link_libraries(reelwright_layers INTERFACE reelwright::${target})

    set(requires)
    if(NOT folder STREQUAL common)
        target_link_libraries(${library} PUBLIC reelwright::common)
        set(requires reelwright-common)
    endif()
    # Globbed, so that a needs file written later makes the build configure itself again.
    file(GLOB needs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/needs)
    if(needs)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${needs})
        file(STRINGS ${needs} needed_folders)
        foreach(needed IN LISTS needed_folders)
            reelwright_layer_target(${needed} needed)
            target_link_libraries(${library} PUBLIC reelwright::${needed})
            list(APPEND requires reelwright-${needed})
        endforeach()
    endif()
    list(APPEND requires reelwright)
    if(installed)
        reelwright_pkg_config(reelwright-${target} "The ${folder} layer of Reelwright" reelwright_${target} "${requires}" LAYER)
    endif()
endfunction()

add_library(reelwright_layers INTERFACE)
add_library(reelwright::layers ALIAS reelwright_layers)
