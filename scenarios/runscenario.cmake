# Runs one scenario on new simulated modules in its own folder: cmake -DPANEL=... -DCONFIG=...
# -DSCRIPT=... -DWORK=... -P runscenario.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${PANEL} --config ${CONFIG} --new-module-file ${WORK}/modules.json --script ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} failed (${result})")
endif()
# An acceptance test leaves its results beside the module file.
get_filename_component(name ${SCRIPT} NAME)
if(name MATCHES "acceptance" AND NOT EXISTS ${WORK}/modules.acceptance.json)
  message(FATAL_ERROR "scenario ${SCRIPT} left no results file ${WORK}/modules.acceptance.json")
endif()
