# Runs the artwork program into a fresh folder and compares every picture with the ones compiled
# into the program: the art must come out byte for byte the same.
#   cmake -DARTWORK=... -DFONTS=... -DREFERENCE=... -DLAST_PICTURE=... -DOUT=... -P ArtworkReproducible.cmake

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${ARTWORK}" --fonts "${FONTS}" --out "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the artwork program failed: ${result}")
endif()

set(differing)
foreach(index RANGE 1 ${LAST_PICTURE})
    if(index LESS 10)
        set(index "0${index}")
    endif()
    set(name "resource${index}.png")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${name}" "${REFERENCE}/${name}"
                    RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
        list(APPEND differing "${name}")
    endif()
endforeach()

file(REMOVE_RECURSE "${OUT}")
if(differing)
    message(FATAL_ERROR "pictures differ from the compiled ones: ${differing}")
endif()
