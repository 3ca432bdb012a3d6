# The installation into a staging folder, as `make install DESTDIR=... PREFIX=...` lays it out.
#   STEP=install: installs the build there.
#   STEP=layout: compares the files laid out there with the list of installed files, both ways.
#   cmake -DSTEP=install -DBUILD=<build folder> -DSTAGE=<staging folder> -DPREFIX=<prefix>
#         -P install_test.cmake
#   cmake -DSTEP=layout -DSTAGE=<staging folder> -DPREFIX=<prefix> -DEXPECTED=<list file>
#         -P install_test.cmake
if(STEP STREQUAL "install")
    file(REMOVE_RECURSE ${STAGE})
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
                            ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
    endif()
    return()
endif()

# Every file and link, wherever it went: one outside the prefix shows as ../ there.
file(GLOB_RECURSE laid_out LIST_DIRECTORIES false RELATIVE ${STAGE}${PREFIX} ${STAGE}/*)
file(STRINGS ${EXPECTED} expected)
set(missing ${expected})
list(REMOVE_ITEM missing ${laid_out})
set(unexpected ${laid_out})
list(REMOVE_ITEM unexpected ${expected})
if(missing OR unexpected)
    list(JOIN missing "\n  " missing)
    list(JOIN unexpected "\n  " unexpected)
    message(FATAL_ERROR "The installation is not the list ${EXPECTED}.\n"
                        "Missing:\n  ${missing}\nNot in the list:\n  ${unexpected}")
endif()
