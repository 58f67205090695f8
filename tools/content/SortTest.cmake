# morvell-content sort on a copy of a small model file: the details of the named block type (then of
# all) are written back ordered by z, then y, then x; the other block type is left alone; a second sort
# changes nothing.
#   -DTOOL=<morvell-content> -DSOURCE=<model file> -DWORK=<folder>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(model "${WORK}/Small.json")
file(COPY_FILE "${SOURCE}" "${model}")

function(sort)
  execute_process(COMMAND "${TOOL}" sort "${model}" ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "sort ${ARGN}: exit code ${code}\n${out}\n${err}")
  endif()
  file(READ "${model}" text)
  string(REGEX REPLACE "[ \n]" "" text "${text}")
  set(text "${text}" PARENT_SCOPE)
endfunction()

function(expect what)
  string(FIND "${text}" "${what}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the sorted file lacks ${what}:\n${text}")
  endif()
endfunction()

sort(Wall)
expect("[[0,0,0],[1,0,0],[0,1,0],[0,0,1],[1,0,1]]")
expect("[[1,0,2],[0,0,2]]")
expect("{\"start\":0,\"finish\":1}")
expect("\"requiredCount\":5,\"totalAvailable\":2")

sort()
expect("[[0,0,2],[1,0,2]]")
set(before "${text}")
sort()
if(NOT text STREQUAL before)
  message(FATAL_ERROR "a second sort changed the file")
endif()

execute_process(COMMAND "${TOOL}" sort "${model}" NoSuchBlock RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
if(code EQUAL 0)
  message(FATAL_ERROR "sorting a block type the model lacks succeeded")
endif()
