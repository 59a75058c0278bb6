set(SALON_ASSETS ${CMAKE_BINARY_DIR}/assets)

# Everything the game reads at run time: copies of assets/ and the output of the art programs.
add_custom_target(assets ALL)

# Lets `target` and its dependants write #include "<folder>/...". Each folder is reached through a link of its own
# and never through the project root, so including a layer that a target does not depend on fails to compile.
function(salon_expose target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Sets `result` to the sources under `folder`, a program's main.cpp aside.
function(salon_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

set(SALON_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A library of everything in `folder`.
function(salon_layer folder)
  salon_sources(sources ${folder})
  add_library(${folder} STATIC ${sources})
  salon_expose(${folder} ${folder})
  target_precompile_headers(${folder} PRIVATE ${SALON_COMMON_HEADERS})
endfunction()

# A library `name` of the game's folders listed after it, each reached as "game/<folder>/..." through a link in a root
# of the library's own; `game/` itself is never on the include path. A layer links only the one below it, so a folder
# that includes a higher one fails to compile. A header listed in place of a folder brings its source file along.
function(salon_game_layer name)
  set(root ${CMAKE_BINARY_DIR}/include/game-layers/${name})
  file(MAKE_DIRECTORY ${root}/game)
  # Links of a folder that has since moved to another layer go.
  file(GLOB stale LIST_DIRECTORIES true ${root}/game/*)
  if(stale)
    file(REMOVE ${stale})
  endif()
  foreach(entry ${ARGN})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/game/${entry})
      salon_sources(entry_sources game/${entry})
      set_property(GLOBAL APPEND PROPERTY SALON_GAME_ORDER ${entry})
    else()
      string(REGEX REPLACE "\\.h$" ".cpp" entry_sources ${CMAKE_SOURCE_DIR}/game/${entry})
    endif()
    list(APPEND sources ${entry_sources})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/game/${entry} ${root}/game/${entry} SYMBOLIC)
  endforeach()
  add_library(${name} STATIC ${sources})
  set_property(GLOBAL APPEND PROPERTY SALON_GAME_LAYERS ${name})
  target_include_directories(${name} PUBLIC ${root})
  target_precompile_headers(${name} REUSE_FROM framework)
endfunction()

# Keeps the include order of all the game's folders, as the layers above list them, inside a layer too. `exceptions`
# lists the includes that still run against it; see game_order.cmake.
function(salon_check_game_order exceptions)
  get_property(order GLOBAL PROPERTY SALON_GAME_ORDER)
  list(JOIN order "," joined)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.h ${CMAKE_SOURCE_DIR}/game/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/game-order.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DORDER=${joined} -DSOURCE=${CMAKE_SOURCE_DIR} -DEXCEPTIONS=${exceptions} -P
            ${CMAKE_SOURCE_DIR}/cmake/game_order.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${exceptions} ${CMAKE_SOURCE_DIR}/cmake/game_order.cmake
    COMMENT "Checking the order of the game's folders" VERBATIM)
  add_custom_target(game-order DEPENDS ${stamp})
  get_property(layers GLOBAL PROPERTY SALON_GAME_LAYERS)
  foreach(layer ${layers})
    add_dependencies(${layer} game-order)
  endforeach()
endfunction()

# Keeps a copy of `from` in the folder `to`, as part of the target `assets`.
function(salon_copy_assets name from to)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${from} ${from}/*)
  foreach(file ${files})
    add_custom_command(OUTPUT ${to}/${file} DEPENDS ${from}/${file} COMMENT "Copying ${file}"
                       COMMAND ${CMAKE_COMMAND} -E copy ${from}/${file} ${to}/${file})
    list(APPEND copies ${to}/${file})
  endforeach()
  add_custom_target(copy-${name} DEPENDS ${copies})
  add_dependencies(assets copy-${name})
endfunction()
