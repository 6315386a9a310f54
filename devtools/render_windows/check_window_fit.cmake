# Runs the window renderer with the fit check in each language at one zoom (ZOOM) on the
# screen the platform was given: every window must lie inside the screen's available area.
foreach(language nl en de)
  set(out ${OUT}/${language})
  file(REMOVE_RECURSE ${out})
  execute_process(COMMAND ${RENDER} ${out} ${language} --zoom=${ZOOM} --check-fit
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(SEND_ERROR "in ${language} at ${ZOOM} %:\n${errors}")
  endif()
endforeach()
