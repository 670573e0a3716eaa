# The game's code: one library over every subsystem folder (they call each other's services through the
# interfaces the subsystems publish), and one test binary per subsystem folder under tests/.
set(HW_GAME_FOLDERS core ui house people progression events life work shop services tutorials farm minigames debug hud game)

set(hw_game_srcs "")
foreach(folder ${HW_GAME_FOLDERS})
  file(GLOB_RECURSE folder_srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  list(APPEND hw_game_srcs ${folder_srcs})
endforeach()

if(hw_game_srcs)
  add_library(hw_game STATIC ${hw_game_srcs})
  target_include_directories(hw_game PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(hw_game PUBLIC hw_ui hw_graph hw_sdk hw_engine hw_runtime)
else()
  add_library(hw_game INTERFACE)
  target_link_libraries(hw_game INTERFACE hw_ui hw_graph hw_sdk hw_engine hw_runtime)
endif()
