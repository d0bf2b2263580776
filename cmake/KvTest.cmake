# kv_add_test(<name> SOURCES <files...> LIBRARIES <libs...>)
# One QtTest executable, registered with CTest and run headless. A test that creates the
# simulated module without its own module file keeps it in its build folder, never in the
# user's data folder.
function(kv_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBRARIES})
  target_compile_definitions(${name} PRIVATE
    KV_BUILD_DIR="${CMAKE_BINARY_DIR}"
    KV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KVGFW_TEXT_PATH=${KV_LANG_DIR};KVSUDBSIRK27X_MODULE_FILE=${CMAKE_CURRENT_BINARY_DIR}/${name}-modules.json;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    TIMEOUT 300)
endfunction()
