# cmake -DSQLITE3=... -DOUTPUT=.../data.sqlite -DSOURCES=a.sql;b.sql -P BuildDefinitions.cmake
# Builds into a temporary file and renames it, so a failed build never leaves a partial database.
set(temporary "${OUTPUT}.tmp")
file(REMOVE "${temporary}")
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
foreach(source ${SOURCES})
  execute_process(COMMAND "${SQLITE3}" -bail "${temporary}" INPUT_FILE "${source}" RESULT_VARIABLE result
                  ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    file(REMOVE "${temporary}")
    message(FATAL_ERROR "sqlite3 failed on ${source}: ${error}")
  endif()
endforeach()
file(RENAME "${temporary}" "${OUTPUT}")
file(SHA1 "${OUTPUT}" checksum)
string(TOLOWER "${checksum}" checksum)
file(WRITE "${OUTPUT}.sha1" "${checksum}")
