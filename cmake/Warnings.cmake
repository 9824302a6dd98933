add_library(hc_warnings INTERFACE)
target_compile_options(hc_warnings INTERFACE -Wall -Wextra -Werror)
# GCC 12's optimiser reports -Wrestrict on plain std::string code it inlined (GCC bug 105329);
# it stays a warning so a real hit is still seen.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(hc_warnings INTERFACE -Wno-error=restrict)
endif()

if(HC_SANITIZE)
  add_compile_definitions(HC_ENABLE_ASSERTS)
  # GCC leaves float-cast-overflow out of "undefined"; a configuration float converted past the
  # range of its int is exactly the fault it catches.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
