# How everything is compiled.

option(DEVORA_SANITIZE "Build with AddressSanitizer, UBSan and library assertions; treat warnings as errors" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# GCC 12 reports overlaps that aren't there in optimised std::string code, hence no -Wrestrict.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# What every target of the game links to share its include root and, in the sanitize preset, its checks.
add_library(checked INTERFACE)
target_include_directories(checked INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(DEVORA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(checked INTERFACE ${sanitizers} -fno-omit-frame-pointer -Werror)
    target_compile_definitions(checked INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(checked INTERFACE ${sanitizers})
endif()

# Sets `variable` to every C++ source below `folder`.
function(sources_below variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${found} PARENT_SCOPE)
endfunction()
