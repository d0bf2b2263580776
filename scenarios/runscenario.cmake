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
