# With LANGUAGE and FAMILY: renders the shown texts of the family's windows in that language into
# a fresh folder of the language's (with CHANGED_FROM: the windows built and filled in that
# language first, then the language changed). Without: compares the Dutch, English and German
# renders of every family with check_window_languages.py.
if(DEFINED LANGUAGE)
  set(changed)
  if(DEFINED CHANGED_FROM)
    set(changed --changed-from=${CHANGED_FROM})
  endif()
  file(REMOVE_RECURSE ${OUT}/${LANGUAGE}/${FAMILY})
  execute_process(COMMAND ${RENDER} ${OUT}/${LANGUAGE}/${FAMILY} ${LANGUAGE} --shown-texts --family=${FAMILY} ${changed}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the window renderer failed in ${LANGUAGE} for the ${FAMILY} windows (${result}):\n${errors}")
  endif()
  return()
endif()
execute_process(COMMAND ${PYTHON} ${CHECK} ${SOURCE} ${OUT}/nl ${OUT}/en ${OUT}/de
                RESULT_VARIABLE result OUTPUT_VARIABLE report)
message("${report}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a window shows a text of another language, or the same text in every language")
endif()
