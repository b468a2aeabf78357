# The songs, made during the build: songgen composes each recipe into a MIDI
# file and a note chart, songrender renders and encodes it, and jsontracks
# writes the timing file from all charts. One command per song and step, so
# songs render in parallel and an unchanged recipe is not made again.
#
# Outputs under ${ZS_GENERATED_DIR}:
#   recipes/<id>.json              one recipe each (rewritten only when it changes)
#   songs/<id>.mid                 the composed song
#   Resources/MusicBin/<id>.bin    its note chart
#   TrackInBuild/<id>.mp3          the built-in songs (catalogue "builtInTrackIds")
#   zestrolla/<id>.mp3             the songs the content server offers
#   jsonTracks.txt                 the timing file the game loads
set(zs_recipes "${CMAKE_SOURCE_DIR}/content/songs/recipes.json")
set(zs_catalogue "${CMAKE_SOURCE_DIR}/content/catalogue.json")
set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${zs_recipes}" "${zs_catalogue}")

file(READ "${zs_recipes}" zs_recipes_json)
file(READ "${zs_catalogue}" zs_catalogue_json)

set(zs_built_in "")
string(JSON zs_count LENGTH "${zs_catalogue_json}" builtInTrackIds)
math(EXPR zs_last "${zs_count} - 1")
foreach(i RANGE ${zs_last})
  string(JSON zs_id GET "${zs_catalogue_json}" builtInTrackIds ${i})
  list(APPEND zs_built_in "${zs_id}")
endforeach()

set(zs_song_ids "")
set(zs_charts "")
set(zs_mp3s "")
string(JSON zs_count LENGTH "${zs_recipes_json}" songs)
math(EXPR zs_last "${zs_count} - 1")
foreach(i RANGE ${zs_last})
  string(JSON zs_id GET "${zs_recipes_json}" songs ${i} id)
  string(JSON zs_recipe GET "${zs_recipes_json}" songs ${i})
  set(zs_recipe_file "${ZS_GENERATED_DIR}/recipes/${zs_id}.json")
  file(CONFIGURE OUTPUT "${zs_recipe_file}" CONTENT "${zs_recipe}\n" @ONLY)

  set(zs_mid "${ZS_GENERATED_DIR}/songs/${zs_id}.mid")
  set(zs_chart "${ZS_GENERATED_DIR}/Resources/MusicBin/${zs_id}.bin")
  if(zs_id IN_LIST zs_built_in)
    set(zs_mp3 "${ZS_GENERATED_DIR}/TrackInBuild/${zs_id}.mp3")
  else()
    set(zs_mp3 "${ZS_GENERATED_DIR}/zestrolla/${zs_id}.mp3")
  endif()

  add_custom_command(OUTPUT "${zs_mid}" "${zs_chart}"
    COMMAND songgen --recipe "${zs_recipe_file}" --midi "${zs_mid}" --chart "${zs_chart}"
    DEPENDS songgen "${zs_recipe_file}"
    COMMENT "Composing ${zs_id}" VERBATIM)
  add_custom_command(OUTPUT "${zs_mp3}"
    COMMAND songrender "${zs_mid}" "${zs_mp3}"
    DEPENDS songrender "${zs_mid}"
    COMMENT "Rendering ${zs_id}" VERBATIM)

  list(APPEND zs_song_ids "${zs_id}")
  list(APPEND zs_charts "${zs_chart}")
  list(APPEND zs_mp3s "${zs_mp3}")
endforeach()

add_custom_command(OUTPUT "${ZS_GENERATED_DIR}/jsonTracks.txt"
  COMMAND jsontracks convert "${ZS_GENERATED_DIR}" "${ZS_GENERATED_DIR}/jsonTracks.txt" ${zs_song_ids}
  DEPENDS jsontracks ${zs_charts}
  COMMENT "Writing the timing file jsonTracks.txt" VERBATIM)

add_custom_target(songs ALL DEPENDS ${zs_mp3s} "${ZS_GENERATED_DIR}/jsonTracks.txt")
