# kv_add_test(<name> SOURCES <files...> LIBRARIES <libs...> [SHARDS <n>])
# One QtTest executable, registered with CTest and run headless. A test that creates the
# simulated module without its own module file keeps it in its build folder, never in the
# user's data folder; so do records the panel writes.
# Sanitizer settings of every test and benchmark run. Leaks fail the run; the objects meant
# to live until the process ends are named in cmake/lsan.supp. Full stack unwinding on
# allocation is needed to match those names (Qt is built without frame pointers).
set(KV_TEST_SANITIZER_ENV
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# SHARDS <n> registers the executable as n CTest entries <name>_1 ... <name>_n that run side by
# side, each with its own module file and record folder (tests/support/kvtestshard.h picks the
# functions of each); for the executables that start the panel program many times.
function(kv_add_test name)
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBRARIES})
  target_compile_definitions(${name} PRIVATE
    KV_BUILD_DIR="${CMAKE_BINARY_DIR}"
    KV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(ARG_SHARDS)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    foreach(shard RANGE 1 ${ARG_SHARDS})
      math(EXPR index "${shard} - 1")
      kv_register_test(${name}_${shard} ${name} "KV_TEST_SHARD=${index}/${ARG_SHARDS}")
    endforeach()
  else()
    kv_register_test(${name} ${name} "")
  endif()
endfunction()

function(kv_register_test entry executable extra_env)
  add_test(NAME ${entry} COMMAND ${executable})
  set(env "QT_QPA_PLATFORM=offscreen;KVGFW_TEXT_PATH=${KV_LANG_DIR};KVSUDBSIRK27X_MODULE_FILE=${CMAKE_CURRENT_BINARY_DIR}/${entry}-modules.json;KVGFWHOST_REPORT_DIR=${CMAKE_CURRENT_BINARY_DIR}/${entry}-records;${KV_TEST_SANITIZER_ENV}")
  if(extra_env)
    list(APPEND env "${extra_env}")
  endif()
  set_tests_properties(${entry} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()
