# Runs the conformance suite on one planted-fault variant and judges the run:
#   cmake -DSUITE=... -DPROGID=... -DROLE=... -DCHECK=<test function or "none"> -P this
# A variant with a fault passes when the named check, run alone, fails; a benign variant
# (CHECK "none") passes when the whole suite passes.
set(only "")
if(NOT CHECK STREQUAL "none")
    set(only ${CHECK})
endif()
execute_process(COMMAND ${SUITE} --progid=${PROGID} --role=${ROLE} ${only}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
string(REGEX MATCHALL "FAIL!  : [^\n]*" failures "${out}")
list(JOIN failures "\n" failed)
if(CHECK STREQUAL "none")
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "The suite fails a correct variant (exit ${rc}):\n${failed}\n${err}")
    endif()
    message(STATUS "The suite passes the correct variant")
    return()
endif()
if(rc EQUAL 0)
    message(FATAL_ERROR "The suite passes a variant whose fault ${CHECK} must catch")
endif()
if(NOT failed MATCHES "::${CHECK}\\(")
    message(FATAL_ERROR "The suite fails the variant (exit ${rc}), but not by ${CHECK}:\n${failed}\n${err}")
endif()
message(STATUS "The suite fails the variant by ${CHECK}:\n${failed}")
