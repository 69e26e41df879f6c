# Project-wide compile settings and helpers for tests and benchmarks.

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
if(TAMRIX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Where tests find the project's source tree (fixtures, golden files, the shared folder beside it).
set(TAMRIX_SOURCE_DIR ${CMAKE_SOURCE_DIR})

# tamrix_add_test(NAME SOURCES... LIBS ...): a GoogleTest binary registered with CTest.
function(tamrix_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    TAMRIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TAMRIX_BINARY_DIR="${CMAKE_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()

# tamrix_embed_text(TARGET SYMBOL INPUT HEADER): compiles the bytes of INPUT into TARGET as the
# std::string_view SYMBOL, declared in HEADER.
function(tamrix_embed_text target symbol input header)
  get_filename_component(name ${input} NAME_WE)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}_embedded.cpp)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DSYMBOL=${symbol} -DHEADER=${header}
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedText.cmake
    DEPENDS ${input} ${CMAKE_SOURCE_DIR}/cmake/EmbedText.cmake
    COMMENT "Embedding ${name}")
  target_sources(${target} PRIVATE ${output})
endfunction()
