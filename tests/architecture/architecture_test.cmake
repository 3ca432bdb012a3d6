# The claims of ARCHITECTURE.md that a look at the sources can check, over the product's
# sources under SOURCE (the repository's root):
# - the layers' includes point one way, and calc/ and report/ include no Qt;
# - no decision on a design code (`code == DesignCode::...`, a case of one) outside the code
#   table (calc/codes.*) and the codes' words (report/designwords.*): a new code is one entry
#   there;
# - no view (draw/, sheet/, ui/) includes a header of calc/'s searches: a view reads the one
#   calculation (calc/calculation.h);
# - no view calls a search of calc/ (the known exceptions below, empty now, are where a view
#   still computes a part of what it shows, each to be taken off as it comes to read the one
#   calculation);
# - the tests of a layer (tests/<layer>) include from that layer and those below it alone.
#
#   cmake -DSOURCE=<repository> -P architecture_test.cmake
cmake_minimum_required(VERSION 3.25)

set(failures)

# The folders each layer may include from, itself among them.
set(allowed_calc calc)
set(allowed_report calc report)
set(allowed_data calc report data)
set(allowed_draw calc report data draw)
set(allowed_sheet calc report data draw sheet)
set(allowed_ui calc report data draw sheet ui)
set(allowed_cli calc report data draw sheet cli)
set(allowed_app calc report data draw sheet ui app)
set(allowed_web calc report web)
set(layers calc report data draw sheet ui cli app web)

# The headers of calc/ that declare a search (the capacity's, the balanced area's, the design
# check's and its parts'); calc/calculation.h holds what a view reads.
set(search_headers capacity balanced bisection areacheck requiredarea designcheck design codes)
# The searches of calc/ a view might call.
set(search_calls computeCapacity capacityAtDepth balancedSteelArea checkDesign designCurve
    calculationToCode findRequiredArea codeRules Beta1 strengthReduction crackingMoment
    maximumTensionSteel2002)
# The views that still call one, each as "file:call": none.
set(known_view_calls)

foreach(layer IN LISTS layers)
    file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/${layer}/*.cpp ${SOURCE}/${layer}/*.h)
    foreach(source IN LISTS sources)
        file(READ ${SOURCE}/${source} text)
        # The includes of the repository's layers, by their paths from the root.
        string(REGEX MATCHALL "#include \"[a-z]+/" includes "${text}")
        foreach(include IN LISTS includes)
            string(REGEX REPLACE "#include \"([a-z]+)/" "\\1" folder "${include}")
            if(folder IN_LIST layers AND NOT folder IN_LIST allowed_${layer})
                list(APPEND failures "${source} includes from ${folder}/, above ${layer}/")
            endif()
        endforeach()
        if(layer STREQUAL "calc" OR layer STREQUAL "report")
            if(text MATCHES "#include <Q")
                list(APPEND failures "${source} includes Qt")
            endif()
        endif()
        # A decision on a code.
        if(NOT source MATCHES "^calc/codes\\.(h|cpp)$"
           AND NOT source MATCHES "^report/designwords\\.(h|cpp)$")
            if(text MATCHES "[!=]= *DesignCode::" OR text MATCHES "DesignCode::[A-Za-z0-9_]+ *[!=]="
               OR text MATCHES "case DesignCode::")
                list(APPEND failures "${source} decides on a design code")
            endif()
        endif()
        if(layer STREQUAL "draw" OR layer STREQUAL "sheet" OR layer STREQUAL "ui")
            foreach(header IN LISTS search_headers)
                if(text MATCHES "#include \"calc/${header}\\.h\"")
                    list(APPEND failures "${source}, a view, includes calc/${header}.h")
                endif()
            endforeach()
            # ui/formtarvo.cpp is the window that owns the calculation: it makes it.
            if(NOT source STREQUAL "ui/formtarvo.cpp")
                foreach(call IN LISTS search_calls)
                    if(text MATCHES "[^A-Za-z0-9_.>]${call}\\(")
                        if(NOT "${source}:${call}" IN_LIST known_view_calls)
                            list(APPEND failures "${source}, a view, calls ${call}")
                        endif()
                    elseif("${source}:${call}" IN_LIST known_view_calls)
                        list(APPEND failures
                             "${source} no longer calls ${call}: take it off the known calls")
                    endif()
                endforeach()
            endif()
        endif()
    endforeach()
endforeach()

# The tests that set two layers side by side, each as "file:folder": the command line's
# result beside the window's.
set(known_test_includes tests/cli/cli_line_test.cpp:ui)
# The tests of a layer include from it and the layers below it alone (and tests/support), as
# they link its library alone.
foreach(layer IN LISTS layers)
    if(NOT IS_DIRECTORY ${SOURCE}/tests/${layer})
        continue()
    endif()
    file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/tests/${layer}/*.cpp
         ${SOURCE}/tests/${layer}/*.h)
    foreach(source IN LISTS sources)
        file(READ ${SOURCE}/${source} text)
        string(REGEX MATCHALL "#include \"[a-z]+/" includes "${text}")
        foreach(include IN LISTS includes)
            string(REGEX REPLACE "#include \"([a-z]+)/" "\\1" folder "${include}")
            if(folder IN_LIST layers AND NOT folder IN_LIST allowed_${layer}
               AND NOT "${source}:${folder}" IN_LIST known_test_includes)
                list(APPEND failures "${source} includes from ${folder}/, above ${layer}/")
            endif()
        endforeach()
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n  " shown)
    message(FATAL_ERROR "ARCHITECTURE.md's claims do not hold:\n  ${shown}")
endif()
message(STATUS "ARCHITECTURE.md's claims hold")
