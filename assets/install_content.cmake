# Installs the question bank and the sounds. Whatever is there already is the host's, and stays.
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${folder}")
file(GLOB sound_files "${sounds}/*.wav")

foreach(source IN LISTS bank sound_files)
  cmake_path(GET source FILENAME name)
  if(NOT EXISTS "${folder}/${name}" AND NOT IS_SYMLINK "${folder}/${name}")
    # In two steps, or an interrupted copy would pass for the host's own file ever after.
    file(COPY_FILE "${source}" "${folder}/${name}.part")
    file(RENAME "${folder}/${name}.part" "${folder}/${name}")
  endif()
endforeach()
