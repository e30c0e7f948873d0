# The warnings every target compiles with. CI turns ZMT_WARNINGS_AS_ERRORS
# on so that a new warning fails the build.
option(ZMT_WARNINGS_AS_ERRORS "Treat the strict warnings as errors" OFF)

function(zmt_strict_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wshadow -Wconversion -Wpedantic -Wold-style-cast)
  if(ZMT_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
