# Strict warnings for every target of the project, and the sanitizer switch.
# -Wmissing-declarations: a function of external linkage defined with no declaration
# before it, which is either a header not included or a file-local function not
# made static; clang names that check -Wmissing-prototypes.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wshadow -Wnon-virtual-dtor
                    -Wcast-align -Wunused -Wnull-dereference -Wformat=2 -Wmissing-declarations)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-Wmissing-prototypes)
endif()
if(QUILL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
