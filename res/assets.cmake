# Built-in pictures and sound (type "TLMX", scrambled by the embedding step),
# painted at build time by tools/gen_assets.cpp.
#
# Each asset is one "id file" pair below. The fish pictures (ids 10000 + N,
# files fishN.bmp) and plant pictures (2000 + N, caoN.bmp) come from the
# generators of their models, each adding its own tidelume_resource(TLMX ...)
# line; until one is there, its texture is left without an image.

add_executable(tidelume_gen_assets ${CMAKE_SOURCE_DIR}/tools/gen_assets.cpp
  ${CMAKE_SOURCE_DIR}/platform/Rand.cpp)
target_include_directories(tidelume_gen_assets PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(tidelume_gen_assets PRIVATE ${TIDELUME_WARNINGS})

set(TIDELUME_BUILTIN_ASSETS
  154 BackGround0.bmp
  155 BackGround1.bmp
  261 BackGround2.bmp
  263 BackGround3.bmp
  166 Particle1.bmp
  308 Particle2.bmp
  227 Music.wav)

set(TIDELUME_BUILTIN_ASSET_FILES "")
list(LENGTH TIDELUME_BUILTIN_ASSETS asset_list_length)
math(EXPR asset_last "${asset_list_length} - 1")
foreach(index RANGE 0 ${asset_last} 2)
  math(EXPR file_index "${index} + 1")
  list(GET TIDELUME_BUILTIN_ASSETS ${index} asset_id)
  list(GET TIDELUME_BUILTIN_ASSETS ${file_index} asset_file)
  list(APPEND TIDELUME_BUILTIN_ASSET_FILES ${TIDELUME_GEN_DIR}/${asset_file})
  tidelume_resource(TLMX ${asset_id} ${TIDELUME_GEN_DIR}/${asset_file})
endforeach()

add_custom_command(
  OUTPUT ${TIDELUME_BUILTIN_ASSET_FILES}
  COMMAND tidelume_gen_assets ${TIDELUME_GEN_DIR}
  DEPENDS tidelume_gen_assets
  COMMENT "Painting the built-in pictures and sound"
  VERBATIM)
