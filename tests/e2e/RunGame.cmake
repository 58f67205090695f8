# Runs morvell-builder in a fresh work folder and checks what the game leaves in its data folder.
#   -DPROGRAM=<binary> -DMODE=<plain|remote-config|offline|desktop> -DWORK=<folder>
# Every mode: exit code 0, the four save files, analytics/product.jsonl of JSON lines holding the
# loading screen and (but for desktop) the install. The headless modes run 5 simulated seconds.
# remote-config: a served file applies ("Remote config updated (from the server: true)" in the log), is
# kept in backend/remote_config.json and is still kept after a second run without a source. offline:
# the fetch fails and nothing is kept. desktop: the window for 2 real seconds; without a display the
# test prints "no display: skipped" (the test's skip expression).
cmake_minimum_required(VERSION 3.16)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# The player confirmed the consent dialog on an earlier launch (else the game waits at it).
file(WRITE "${WORK}/data/preferences.json"
  "{\"AcceptPrivacyPolicy\": 1, \"DialogShown\": 1, \"FirstRun\": 1, \"ShareAdvertisementData\": 1, \"ShareAnalyticsAndSupportData\": 1}\n")
set(data "${WORK}/data")
set(served "${WORK}/remote.json")
file(WRITE "${served}" "{\"offline_max_seconds\": 123}\n")

set(events game_loading_screen bi_install)
set(run --headless --seconds 5)
if(MODE STREQUAL "desktop")
  if(NOT DEFINED ENV{DISPLAY} OR "$ENV{DISPLAY}" STREQUAL "")
    message("no display: skipped")
    return()
  endif()
  set(events game_loading_screen)
  set(run --seconds 2)
endif()

function(run_game)
  execute_process(
    COMMAND "${PROGRAM}" ${run} --data-dir "${data}" ${ARGN}
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE code
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 120)
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "${ARGN}: exit code ${code}, expected 0\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  file(READ "${data}/morvell-builder.log" log)
  set(log "${log}" PARENT_SCOPE)
endfunction()

function(expect_in text needle what)
  string(FIND "${text}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what} does not contain '${needle}'")
  endif()
endfunction()

if(MODE STREQUAL "remote-config")
  run_game(--remote-config "${served}")
elseif(MODE STREQUAL "offline")
  run_game(--remote-config "${served}" --offline)
else()
  run_game()
endif()

foreach(record UserInventory UserData PlayerData AnalyticsData)
  if(NOT EXISTS "${data}/Saves/${record}.sav")
    message(FATAL_ERROR "no save file ${data}/Saves/${record}.sav")
  endif()
endforeach()

set(product "${data}/analytics/product.jsonl")
if(NOT EXISTS "${product}")
  message(FATAL_ERROR "no analytics file ${product}")
endif()
file(STRINGS "${product}" lines)
set(names "")
foreach(line IN LISTS lines)
  string(JSON name ERROR_VARIABLE json_error GET "${line}" name)
  if(json_error)
    message(FATAL_ERROR "${product}: not an event as JSON: ${line}")
  endif()
  list(APPEND names "${name}")
endforeach()
foreach(event IN LISTS events)
  if(NOT event IN_LIST names)
    message(FATAL_ERROR "${product} has no ${event} (events: ${names})")
  endif()
endforeach()

set(store "${data}/backend/remote_config.json")
if(MODE STREQUAL "remote-config")
  expect_in("${log}" "Remote config updated (from the server: true)" "the log")
  if(NOT EXISTS "${store}")
    message(FATAL_ERROR "the served configuration was not kept in ${store}")
  endif()
  run_game()
  file(READ "${store}" kept)
  expect_in("${kept}" "offline_max_seconds" "${store} after a run without a source")
elseif(MODE STREQUAL "offline")
  expect_in("${log}" "the network is not reachable" "the log")
  if(EXISTS "${store}")
    message(FATAL_ERROR "an offline run kept a configuration in ${store}")
  endif()
endif()
