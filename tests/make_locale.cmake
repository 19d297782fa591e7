# Makes one locale into a folder of its own (cmake -DLOCALEDEF=... -DNAME=de_DE -DCHARSET=UTF-8 -DOUTPUT=DIR
# -P make_locale.cmake): DIR/NAME.CHARSET, found through LOCPATH. Without the locale's sources (the locales
# package) it warns, and the tests that need the locale say what is missing.
execute_process(COMMAND ${LOCALEDEF} --no-archive -c -i ${NAME} -f ${CHARSET} ${OUTPUT}/${NAME}.${CHARSET}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT EXISTS ${OUTPUT}/${NAME}.${CHARSET}/LC_NUMERIC)
  message(WARNING "could not make the locale ${NAME}.${CHARSET} for the tests (${result}): ${errors}")
endif()
