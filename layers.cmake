# The floors of the game, lowest first. Each floor is one static library over its
# folders (globbed: a new file needs no edit here) and links only the floors below
# it that it declares. tools/ci/layers.py reads the graph written below into
# layers.json and fails the build when a source includes a header of a library its
# own library does not declare (directly or through the libraries it declares).
#
#   marlune_layer(<name> DIRS <folder>... [FILES <regex>...] [EXCLUDE <regex>...]
#                 [LEAVE <floor>...] DEPENDS <floor>...)
#
# DIRS are globbed recursively for .cpp and .h; FILES keeps only the paths (relative
# to the source root) that match one of the expressions; EXCLUDE drops paths; LEAVE
# drops the files of floors already made: framework/ holds the helpers floor's
# folder (framework/helpers/), which the framework floor leaves, so every file has
# one floor.

set(MARLUNE_LAYERS)
set(MARLUNE_LAYER_FILES_ALL)

function(marlune_layer name)
  cmake_parse_arguments(L "" "" "DIRS;FILES;EXCLUDE;LEAVE;DEPENDS" ${ARGN})
  set(files)
  foreach(dir ${L_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
         ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  if(L_FILES)
    set(kept)
    foreach(f ${files})
      foreach(re ${L_FILES})
        if(f MATCHES "${re}")
          list(APPEND kept ${f})
          break()
        endif()
      endforeach()
    endforeach()
    set(files ${kept})
  endif()
  foreach(re ${L_EXCLUDE})
    list(FILTER files EXCLUDE REGEX "${re}")
  endforeach()
  foreach(other ${L_LEAVE})
    get_property(taken GLOBAL PROPERTY MARLUNE_LAYER_${other}_FILES)
    if(taken)
      list(REMOVE_ITEM files ${taken})
    endif()
  endforeach()
  list(SORT files)
  set(sources ${files})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(TRANSFORM sources PREPEND ${CMAKE_SOURCE_DIR}/)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${L_DEPENDS})
    if(MARLUNE_DEVTOOLS)
      target_compile_definitions(${name} PUBLIC MARLUNE_DEVTOOLS=1)
    endif()
  else()
    # A floor of headers only.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${L_DEPENDS})
  endif()
  set_property(GLOBAL APPEND PROPERTY MARLUNE_LAYERS ${name})
  set_property(GLOBAL PROPERTY MARLUNE_LAYER_${name}_FILES ${files})
  set_property(GLOBAL PROPERTY MARLUNE_LAYER_${name}_DEPENDS ${L_DEPENDS})
endfunction()

# The engine (defined in CMakeLists.txt) is the ground floor; it is recorded here so
# that the check knows its files too (it may include nothing above itself).
file(GLOB_RECURSE MARLUNE_ENGINE_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
     ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/engine/*.h)
list(SORT MARLUNE_ENGINE_FILES)
set_property(GLOBAL APPEND PROPERTY MARLUNE_LAYERS marlune_engine)
set_property(GLOBAL PROPERTY MARLUNE_LAYER_marlune_engine_FILES ${MARLUNE_ENGINE_FILES})
set_property(GLOBAL PROPERTY MARLUNE_LAYER_marlune_engine_DEPENDS "")

# The Klondike search (klondike/): cards, deals, moves and the solver, needing
# nothing of the game and not even the engine. The game's dead-table call and hints
# link it, and so do the content tools' deal prover and generator (which never link
# the game). The search runs within a node budget, on the game's worker and over
# every shipped deal in the tests, so it is optimised in every build, Debug included.
marlune_layer(marlune_klondike DIRS klondike)
target_include_directories(marlune_klondike PUBLIC ${CMAKE_SOURCE_DIR})
get_property(MARLUNE_KLONDIKE_FILES GLOBAL PROPERTY MARLUNE_LAYER_marlune_klondike_FILES)
list(FILTER MARLUNE_KLONDIKE_FILES INCLUDE REGEX "\\.cpp$")
list(TRANSFORM MARLUNE_KLONDIKE_FILES PREPEND ${CMAKE_SOURCE_DIR}/)
set_source_files_properties(${MARLUNE_KLONDIKE_FILES} PROPERTIES COMPILE_OPTIONS "-O2")
if(MARLUNE_FUZZ)
  # The search code is no reader: it is left without the fuzzer's coverage counters.
  set_property(SOURCE ${CMAKE_SOURCE_DIR}/klondike/Solver.cpp APPEND
    PROPERTY COMPILE_OPTIONS -fno-sanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp,pc-table)
endif()

# The framework's helpers (framework/helpers/): tolerant readers, time text, random
# and maker utilities, needing only the engine (the data floor reads its tables
# with them).
marlune_layer(marlune_helpers DIRS framework/helpers DEPENDS marlune_engine)
marlune_layer(marlune_data DIRS data DEPENDS marlune_helpers)
# The rest of the framework: scheduler, start-up chain mechanism, panels, ui/, uilib/, widgets/.
marlune_layer(marlune_framework DIRS framework LEAVE marlune_helpers DEPENDS marlune_data)
marlune_layer(marlune_effects DIRS effects DEPENDS marlune_framework)
marlune_layer(marlune_services DIRS services DEPENDS marlune_framework)
marlune_layer(marlune_solitaire DIRS solitaire DEPENDS marlune_effects marlune_services marlune_klondike)
marlune_layer(marlune_screens DIRS screens DEPENDS marlune_solitaire)
marlune_layer(marlune_aquarium DIRS aquarium DEPENDS marlune_screens)
marlune_layer(marlune_collection DIRS collection DEPENDS marlune_aquarium)
marlune_layer(marlune_home DIRS home DEPENDS marlune_aquarium)
marlune_layer(marlune_events DIRS events DEPENDS marlune_aquarium)
marlune_layer(marlune_devtools DIRS devtools DEPENDS marlune_collection marlune_home marlune_events)
# The composition root: main() is the game binary's own.
marlune_layer(marlune_app DIRS app EXCLUDE "^app/main\\.cpp$" DEPENDS marlune_devtools)

# Calls that still go up a floor, to be made seams (an interface or a message the
# lower floor defines and app/ or the higher floor fills), as "from>to" library
# pairs; none is left. Each is linked so that the game still builds; the check
# accepts exactly these and fails when one of them is no longer used, so the list
# only shrinks.
set(MARLUNE_LAYER_EXCEPTIONS
)
foreach(edge ${MARLUNE_LAYER_EXCEPTIONS})
  string(REPLACE ">" ";" pair ${edge})
  list(GET pair 0 from)
  list(GET pair 1 to)
  get_target_property(type ${from} TYPE)
  get_target_property(totype ${to} TYPE)
  if(type STREQUAL "STATIC_LIBRARY" AND totype STREQUAL "STATIC_LIBRARY")
    target_link_libraries(${from} PUBLIC ${to})
    # The cycle spans floors in between: the linker walks it more than twice.
    set_property(TARGET ${from} ${to} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
  endif()
endforeach()

# Everything the game is made of, for the programs that want all of it (benches, fuzzers).
add_library(marlune_game INTERFACE)
target_link_libraries(marlune_game INTERFACE marlune_app)

# The graph for the check: every floor with its files and declared floors.
get_property(layers GLOBAL PROPERTY MARLUNE_LAYERS)
set(json "{\n  \"exceptions\": [")
set(sep "")
foreach(edge ${MARLUNE_LAYER_EXCEPTIONS})
  string(APPEND json "${sep}\"${edge}\"")
  set(sep ", ")
endforeach()
string(APPEND json "],\n  \"layers\": {")
set(lsep "\n")
set(MARLUNE_LAYER_CHECKED)
foreach(layer ${layers})
  get_property(files GLOBAL PROPERTY MARLUNE_LAYER_${layer}_FILES)
  get_property(deps GLOBAL PROPERTY MARLUNE_LAYER_${layer}_DEPENDS)
  string(APPEND json "${lsep}    \"${layer}\": {\"depends\": [")
  set(sep "")
  foreach(d ${deps})
    string(APPEND json "${sep}\"${d}\"")
    set(sep ", ")
  endforeach()
  string(APPEND json "], \"files\": [")
  set(sep "")
  foreach(f ${files})
    string(APPEND json "${sep}\"${f}\"")
    set(sep ", ")
    list(APPEND MARLUNE_LAYER_CHECKED ${CMAKE_SOURCE_DIR}/${f})
  endforeach()
  string(APPEND json "]}")
  set(lsep ",\n")
endforeach()
string(APPEND json "\n  }\n}\n")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layers.json CONTENT "${json}")

# The check runs in every build (again whenever a file of a floor changes) and as a test.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/layers.ok
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/ci/layers.py --root ${CMAKE_SOURCE_DIR}
          --graph ${CMAKE_BINARY_DIR}/layers.json --stamp ${CMAKE_BINARY_DIR}/layers.ok
  DEPENDS ${MARLUNE_LAYER_CHECKED} ${CMAKE_BINARY_DIR}/layers.json ${CMAKE_SOURCE_DIR}/tools/ci/layers.py
  COMMENT "Checking that every #include stays on the floors its library declares"
  VERBATIM)
add_custom_target(marlune_layers ALL DEPENDS ${CMAKE_BINARY_DIR}/layers.ok)
foreach(layer ${layers})
  add_dependencies(${layer} marlune_layers)
endforeach()
