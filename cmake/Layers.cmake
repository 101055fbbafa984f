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

# The target of the layer in a folder: "features/TUMBLING" gives features_TUMBLING.
function(reelwright_layer_target folder result)
    string(REPLACE "/" "_" target ${folder})
    set(${result} ${target} PARENT_SCOPE)
endfunction()

# Makes reelwright::<target> of the sources in a folder, and adds it to reelwright::layers.
# Modules register themselves, so linking a layer links all of its objects, which a static library would not: the optimised
# build links an object library's objects, the development builds a shared library.
# A layer that calls another's functions names that layer's folder in a file called "needs", one to a line.
function(reelwright_add_layer folder)
    reelwright_layer_target(${folder} target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()

    if(REELWRIGHT_SHARED)
        add_library(reelwright_${target} SHARED ${sources})
        # Every layer shares the core's precompiled header, which a define of the library's own name would spoil.
        set_target_properties(reelwright_${target} PROPERTIES DEFINE_SYMBOL "")
        target_link_libraries(reelwright_${target} PUBLIC reelwright::core)
        target_precompile_headers(reelwright_${target} REUSE_FROM reelwright_core)
        reelwright_warnings(reelwright_${target})
        set(scope PUBLIC)
    else()
        add_library(${target}_objects OBJECT ${sources})
        target_link_libraries(${target}_objects PRIVATE reelwright::core)
        target_precompile_headers(${target}_objects REUSE_FROM reelwright_core)
        reelwright_warnings(${target}_objects)

        add_library(reelwright_${target} INTERFACE)
        target_sources(reelwright_${target} INTERFACE $<TARGET_OBJECTS:${target}_objects>)
        target_link_libraries(reelwright_${target} INTERFACE reelwright::core)
        set(scope INTERFACE)
    endif()
    add_library(reelwright::${target} ALIAS reelwright_${target})
    target_link_libraries(reelwright_layers INTERFACE reelwright::${target})

    if(NOT folder STREQUAL common)
        target_link_libraries(reelwright_${target} ${scope} reelwright::common)
    endif()
    # Globbed, so that a needs file written later makes the build configure itself again.
    file(GLOB needs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/needs)
    if(needs)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${needs})
        file(STRINGS ${needs} needed_folders)
        foreach(needed IN LISTS needed_folders)
            reelwright_layer_target(${needed} needed)
            target_link_libraries(reelwright_${target} ${scope} reelwright::${needed})
        endforeach()
    endif()
endfunction()

add_library(reelwright_layers INTERFACE)
add_library(reelwright::layers ALIAS reelwright_layers)
