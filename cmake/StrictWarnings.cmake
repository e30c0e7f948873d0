# The warnings every target of the tree compiles with. CI turns
# ZMT_WARNINGS_AS_ERRORS on so that a new warning fails the build.
option(ZMT_WARNINGS_AS_ERRORS "Treat the strict warnings as errors" OFF)

add_compile_options(-Wall -Wextra -Wshadow -Wconversion -Wpedantic -Wold-style-cast)
if(ZMT_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
