# Runs morvell-builder headless with a script in a fresh work folder and checks the outcome.
#   -DPROGRAM=<binary> -DSCRIPT=<script.json> -DEXPECT_CODE=<0|2> -DEXPECT_ERROR=<text> -DWORK=<folder>
#   [-DSCENE=<demo scene>] starts that demo scene instead of the game.
# Either way the UI dump of --dump-ui must exist and be JSON (it is written on exit whatever the script
# did). Exit code 0: the dump the script's dumpUi step writes ("script-ui.json") exists too. Otherwise
# the last line on stderr (after the log) is the program's one-line error, naming EXPECT_ERROR.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# The player confirmed the consent dialog on an earlier launch (else the game waits at it).
file(WRITE "${WORK}/data/preferences.json"
  "{\"AcceptPrivacyPolicy\": 1, \"DialogShown\": 1, \"FirstRun\": 1, \"ShareAdvertisementData\": 1, \"ShareAnalyticsAndSupportData\": 1}\n")
set(scene_args)
if(SCENE)
  set(scene_args --scene "${SCENE}")
endif()
execute_process(
  COMMAND "${PROGRAM}" --headless ${scene_args} --data-dir "${WORK}/data" --script "${SCRIPT}" --dump-ui "${WORK}/exit-ui.json"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE code
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 120)
if(NOT code STREQUAL "${EXPECT_CODE}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_CODE}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT EXISTS "${WORK}/exit-ui.json")
  message(FATAL_ERROR "no UI dump at ${WORK}/exit-ui.json\nstderr:\n${err}")
endif()
file(READ "${WORK}/exit-ui.json" dump)
string(JSON kind ERROR_VARIABLE json_error TYPE "${dump}")
if(json_error)
  message(FATAL_ERROR "the UI dump is not JSON: ${json_error}")
endif()
if(EXPECT_CODE STREQUAL "0")
  if(NOT EXISTS "${WORK}/script-ui.json")
    message(FATAL_ERROR "the script's dumpUi step left no script-ui.json")
  endif()
else()
  string(STRIP "${err}" all)
  string(REGEX REPLACE "^.*\n" "" line "${all}")
  if(NOT line MATCHES "^morvell-builder: ")
    message(FATAL_ERROR "expected a last line 'morvell-builder: ...' on stderr, got:\n${err}")
  endif()
  string(FIND "${line}" "${EXPECT_ERROR}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the error line does not name '${EXPECT_ERROR}': ${line}")
  endif()
endif()
