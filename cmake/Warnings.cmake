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

# Every library gets the coverage hooks libFuzzer steers by; only the fuzz executables link its
# driver (fuzz/CMakeLists.txt), so the libraries stay plain static archives.
if(HC_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "HC_FUZZ needs clang (libFuzzer); use the fuzz preset")
  endif()
  add_compile_definitions(HC_ENABLE_ASSERTS)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
