# Compiler policy: Clang only (GCC 12 frees aggregate temporaries of co_await twice), lld, ccache, strict warnings.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "Plumerin builds with Clang 19 only; ${CMAKE_CXX_COMPILER_ID} miscompiles its coroutines.")
endif()
if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Plumerin needs Clang 19 or newer, found ${CMAKE_CXX_COMPILER_VERSION}.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

find_program(PLUMERIN_CCACHE ccache)
if(PLUMERIN_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER "${PLUMERIN_CCACHE}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${PLUMERIN_CCACHE}")
endif()

add_link_options(-fuse-ld=lld)

add_library(plumerin_warnings INTERFACE)
target_compile_options(plumerin_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough -Wno-missing-field-initializers)

option(PLUMERIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(PLUMERIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# plumerin_module(NAME SOURCES... DEPENDS targets...) makes one static library per top folder.
function(plumerin_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  if(NOT ARG_SOURCES)
    add_library(plumerin_${name} INTERFACE)
    target_include_directories(plumerin_${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(plumerin_${name} INTERFACE ${ARG_DEPENDS})
    return()
  endif()
  add_library(plumerin_${name} STATIC ${ARG_SOURCES})
  target_include_directories(plumerin_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(plumerin_${name} PUBLIC ${ARG_DEPENDS} PRIVATE plumerin_warnings)
endfunction()

# Fuzzing: every object carries libFuzzer's coverage hooks beside the two sanitizers, and tools/fuzz adds one
# fuzzer a reader. Meant for its own build folder (the "fuzz" preset), since the hooks slow everything else down.
option(PLUMERIN_FUZZ "Build the readers' fuzzers (implies the sanitizers)" OFF)
if(PLUMERIN_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  if(NOT PLUMERIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()
