# Run by ctest (a test include file of this folder): one entry page.CLASS for every
# `class CLASSTest : public QObject` in a *_test.cpp file, under a session bus of its own that starts no
# services of the machine's on demand. The classes of *_window_test.cpp files show windows, each on an X
# server of its own, side by side; the others draw offscreen.
file(GLOB page_test_files ${PAGE_TESTS_FOLDER}/*_test.cpp)
foreach(source ${page_test_files})
  file(STRINGS ${source} declarations REGEX "^class [A-Za-z0-9_]+Test *: *public QObject")
  foreach(declaration ${declarations})
    string(REGEX REPLACE "^class ([A-Za-z0-9_]+Test).*" "\\1" test_class "${declaration}")
    set(command ${DBUS_RUN_SESSION} --config-file=${PAGE_TESTS_BUS_CONFIG} -- ${PAGE_TESTS_PROGRAM} ${test_class})
    if(source MATCHES "_window_test\\.cpp$")
      add_test(page.${test_class} ${WITH_DISPLAY} ${command})
      set_tests_properties(page.${test_class} PROPERTIES TIMEOUT 900)
    else()
      add_test(page.${test_class} ${command})
      set_tests_properties(page.${test_class} PROPERTIES TIMEOUT 900 ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    endif()
  endforeach()
endforeach()
