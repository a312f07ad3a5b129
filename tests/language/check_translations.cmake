# Fails when a text of the program has no English translation, or the translation file holds
# texts the program no longer has: lupdate reads the sources into a copy of the file, and every
# entry of the copy must be translated and still used. `update_translations` updates the file.
# Arguments: LUPDATE, SOURCES (the src folder), TS (the translation file), WORK (a scratch folder),
# OPTIONS (lupdate's options, separated by semicolons).
file(MAKE_DIRECTORY ${WORK})
set(copy ${WORK}/starbridge_en.ts)
file(COPY_FILE ${TS} ${copy})
execute_process(COMMAND ${LUPDATE} ${OPTIONS} -extensions cpp,h ${SOURCES} -ts ${copy}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
file(READ ${copy} updated)
string(REGEX MATCHALL "<message>[^<]*<source>[^<]*</source>[^<]*<translation type=\"(unfinished|vanished|obsolete)\"" faults "${updated}")
string(REGEX MATCHALL "<translation></translation>" empty "${updated}")
if(faults OR empty)
  string(REGEX REPLACE "<message>[ \n]*<source>|</source>[ \n]*<translation type=" " " listed "${faults}")
  message(FATAL_ERROR "texts without English, or English for texts no longer used "
                      "(run `cmake --build <build> --target update_translations`, then translate):\n${listed}")
endif()
message(STATUS "every text has its English")
