# Compiler flags, ccache and the precompiled header.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Lumbrovanter needs clang 19 (g++ 12 destroys temporaries inside a co_await twice). "
                      "Use ./run, ./check or cmake --preset release.")
endif()

set(VORN_FLAVOUR release CACHE STRING "release, sanitize or fuzz")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(flags -std=c++20 -pthread -fPIE -gline-tables-only -fdebug-compilation-dir=. -ffunction-sections -ffp-contract=off
          -Wall -Wextra -Wshadow -Wno-missing-field-initializers -Wno-missing-designated-field-initializers -Werror
          -DGLM_FORCE_CTOR_INIT -DFMT_SHARED)
set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
if(VORN_FLAVOUR STREQUAL "release")
  list(APPEND flags -O2)
else()
  list(APPEND flags -O1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS ${sanitizers})
  add_link_options(${sanitizers})
endif()
if(VORN_FLAVOUR STREQUAL "fuzz")
  list(APPEND flags -fsanitize=fuzzer-no-link)
endif()
add_compile_options(${flags})
add_link_options(-pthread -fuse-ld=mold LINKER:--gc-sections,--as-needed)

# Paths are made relative to the checkout, so that all checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A precompiled header holds its checkout's path, which would spoil that sharing. So it is built by hand, next to a
# checksum of its preprocessed text, and ccache hashes the checksum in its place.
set(VORN_PCH ${PROJECT_BINARY_DIR}/precompiled.pch)
set(header ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
add_custom_command(
  OUTPUT ${VORN_PCH} ${VORN_PCH}.sum
  COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
          -MD -MF ${VORN_PCH}.d -x c++-header ${header} -o ${VORN_PCH}
  COMMAND ${CMAKE_CXX_COMPILER} ${flags} -E -P -x c++-header ${header} | sha256sum > ${VORN_PCH}.sum
  DEPENDS ${header}
  DEPFILE ${VORN_PCH}.d
  COMMENT "Precompiling the standard headers")
add_custom_target(precompiled DEPENDS ${VORN_PCH})

# Gives a target the precompiled header.
function(vorn_precompile target)
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${VORN_PCH})
  target_compile_options(${target} PRIVATE "SHELL:-include-pch precompiled.pch")
  add_dependencies(${target} precompiled)
endfunction()
