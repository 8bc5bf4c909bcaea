# Runs PROGRAM with the arguments in ARGS (a ;-list) and fails unless it exits with EXPECTED (an
# exact status, so that a crash or a wrapped count does not pass for a failure) and, unless OUTPUT
# is empty, prints something that matches it.
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status STREQUAL EXPECTED)
  message(FATAL_ERROR "${PROGRAM} ${ARGS}: exit status ${status}, expected ${EXPECTED}\n${out}")
endif()
if(NOT OUTPUT STREQUAL "" AND NOT out MATCHES "${OUTPUT}")
  message(FATAL_ERROR "${PROGRAM} ${ARGS}: no output matching '${OUTPUT}'\n${out}")
endif()
