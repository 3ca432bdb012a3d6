# The Debian package, built from the build folder by CPack into a folder of its own.
#   STEP=build: builds it.
#   STEP=contents: compares its files, their owners and their modes with the list of packaged
#   files, and its Depends with what dpkg-shlibdeps and the fonts give; and the web addresses it
#   names with those known to answer.
#   STEP=lintian: lintian's verdict on it.
#   cmake -DSTEP=build -DCPACK=<cpack> -DCPACK_CONFIG=<CPackConfig.cmake> -DOUT=<folder>
#         -P package_test.cmake
#   cmake -DSTEP=contents -DOUT=<folder> -DEXPECTED=<list file> -DDPKG_DEB=<dpkg-deb>
#         -P package_test.cmake
#   cmake -DSTEP=lintian -DOUT=<folder> -DLINTIAN=<lintian> -P package_test.cmake
if(STEP STREQUAL "build")
    file(REMOVE_RECURSE ${OUT})
    execute_process(COMMAND ${CPACK} --config ${CPACK_CONFIG} -G DEB -B ${OUT}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    file(GLOB package ${OUT}/*.deb)
    if(NOT status EQUAL 0 OR NOT package)
        message(FATAL_ERROR "cpack failed (${status}):\n${output}")
    endif()
    return()
endif()

file(GLOB package ${OUT}/*.deb)
list(LENGTH package packages)
if(NOT packages EQUAL 1)
    message(FATAL_ERROR "Not one package in ${OUT}: ${package}")
endif()

if(STEP STREQUAL "lintian")
    # The package is not for Debian's archive: there is no bug asking for it to close.
    execute_process(COMMAND ${LINTIAN} --fail-on error,warning
                            --suppress-tags initial-upload-closes-no-bugs ${package}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    message("${output}")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lintian reports errors or warnings on ${package}")
    endif()
    return()
endif()

execute_process(COMMAND ${DPKG_DEB} --contents ${package} RESULT_VARIABLE status
                OUTPUT_VARIABLE contents)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb cannot read ${package}")
endif()
string(REPLACE "\n" ";" contents "${contents}")
set(files)
set(faults)
foreach(line ${contents})
    if(NOT line MATCHES "^([-dl][-rwxsStT]+) ([^ ]+) +[0-9]+ [-0-9]+ [:0-9]+ \\.(/[^ ]*)")
        continue()
    endif()
    set(mode ${CMAKE_MATCH_1})
    set(owner ${CMAKE_MATCH_2})
    set(path ${CMAKE_MATCH_3})
    if(NOT owner STREQUAL "root/root")
        list(APPEND faults "${path} is owned by ${owner}")
    endif()
    if(mode MATCHES "^d")
        if(NOT mode STREQUAL "drwxr-xr-x")
            list(APPEND faults "${path} has mode ${mode}")
        endif()
        continue()
    endif()
    list(APPEND files ${path})
    if(path MATCHES "^/usr/bin/")
        set(wanted "-rwxr-xr-x")
    else()
        set(wanted "-rw-r--r--")
    endif()
    if(NOT mode STREQUAL wanted)
        list(APPEND faults "${path} has mode ${mode}, not ${wanted}")
    endif()
endforeach()

file(STRINGS ${EXPECTED} expected)
set(missing ${expected})
list(REMOVE_ITEM missing ${files})
set(unexpected ${files})
list(REMOVE_ITEM unexpected ${expected})
foreach(path ${missing})
    list(APPEND faults "${path} is missing")
endforeach()
foreach(path ${unexpected})
    list(APPEND faults "${path} is not in the list ${EXPECTED}")
endforeach()

# A Qt library among the dependencies comes only from dpkg-shlibdeps: Widgets and PrintSupport,
# and neither Qt Charts nor Qt Svg (nor the OpenGL that Qt Charts brings), which the charts and
# the pictures, painted by the program itself, do not need.
execute_process(COMMAND ${DPKG_DEB} --field ${package} Depends OUTPUT_VARIABLE depends)
foreach(dependency fonts-liberation2 libqt6widgets6 libqt6printsupport6)
    if(NOT depends MATCHES "(^|, )${dependency}( |,|\n|$)")
        list(APPEND faults "Depends lacks ${dependency}: ${depends}")
    endif()
endforeach()
foreach(dependency libqt6charts6 libqt6svg6 libqt6svgwidgets6 libqt6opengl6)
    if(depends MATCHES "(^|, )${dependency}( |,|\n|$)")
        list(APPEND faults "Depends names ${dependency}: ${depends}")
    endif()
endforeach()

# Every web address the package names, in its fields and in its files, is one that answers: the
# standards its files follow. The program has no address of its own yet; its homepage joins this
# list once it has one.
set(real_addresses https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
                   https://www.gnu.org/licenses/)
set(unpacked ${OUT}/unpacked)
file(REMOVE_RECURSE ${unpacked})
execute_process(COMMAND ${DPKG_DEB} --extract ${package} ${unpacked} RESULT_VARIABLE status)
execute_process(COMMAND ${DPKG_DEB} --field ${package} OUTPUT_VARIABLE fields)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb cannot unpack ${package}")
endif()
file(GLOB_RECURSE named_files ${unpacked}/usr/share/doc/*/copyright
     ${unpacked}/usr/share/applications/* ${unpacked}/usr/share/metainfo/*)
set(texts "${fields}")
foreach(named ${named_files})
    file(READ ${named} text)
    string(APPEND texts "\n${text}")
endforeach()
string(REGEX MATCHALL "https?://[^ \t\n<>\"']+" addresses "${texts}")
list(REMOVE_DUPLICATES addresses)
foreach(address ${addresses})
    list(FIND real_addresses ${address} known)
    if(known EQUAL -1)
        list(APPEND faults "names the address ${address}, which is not known to answer")
    endif()
endforeach()

if(faults)
    list(JOIN faults "\n  " faults)
    message(FATAL_ERROR "${package}:\n  ${faults}")
endif()
