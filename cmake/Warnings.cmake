# Our own targets build warning-free; outside headers are included as system headers.
function(zs_warnings target)
  # The fuzz build's clang warns about other things than the g++ the others build with.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<NOT:$<BOOL:${ZS_FUZZ}>>:-Werror>
    # g++ 12 reports false overlaps and overflows inside std::string at -O2.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-stringop-overflow>)
endfunction()

# A library of one layer: every .cpp below DIR, recursively.
function(zs_layer_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  zs_warnings(${name})
endfunction()
