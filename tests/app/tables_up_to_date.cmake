# Fails when the string tables miss a text of the code or keep one the code no longer has: lupdate runs on a
# copy of the tables, which must come out as they went in.
#   -DLUPDATE=<lupdate> -DPROJECT_DESCRIPTION=<the build's lupdate project, .cmake>
#   -DPROJECT_GENERATOR=<Qt's GenerateLUpdateProject.cmake> -DTABLES=<folder of the .ts files> -DWORK=<scratch>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# The project file lupdate reads is made from the build's description, as `update_translations` makes it.
set(PROJECT ${WORK}/project.json)
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT_DESCRIPTION} -DOUT_FILE=${PROJECT}
                        -P ${PROJECT_GENERATOR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The lupdate project could not be made:\n${output}")
endif()
file(GLOB tables ${TABLES}/*.ts)
set(copies)
foreach(table ${tables})
  get_filename_component(name ${table} NAME)
  file(COPY_FILE ${table} ${WORK}/${name})
  list(APPEND copies ${WORK}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -project ${PROJECT} -no-obsolete -locations none -source-language en
                        -ts ${copies}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
set(stale)
foreach(table ${tables})
  get_filename_component(name ${table} NAME)
  file(READ ${table} before)
  file(READ ${WORK}/${name} after)
  if(NOT before STREQUAL after)
    list(APPEND stale ${name})
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "The string tables do not match the texts of the code (${stale}). Run "
                      "`make translations`, translate the new entries and commit the tables.\n${output}")
endif()
