# The documents in Indonesian beside their English originals, so that the two do not drift.
#   STEP=readme: the README links to README.id.md and README.id.md back to it; README.id.md
#   shows every example of the README (the console and text blocks, commands and the outputs
#   as the programs print them) byte for byte, and every picture of the README, the English one
#   or its translated counterpart of the same name in docs/<language>/; every picture either
#   shows exists, and every picture in docs/<language>/ is shown.
#   cmake -DSTEP=readme -DENGLISH=<README.md> -DTRANSLATED=<README.id.md>
#         -P translated_docs_test.cmake
#   STEP=man: the translated manual page names the same options (--name) and the same keys as
#   the English one.
#   cmake -DSTEP=man -DENGLISH=<page.1.in> -DTRANSLATED=<language>/<page.1.in>
#         -P translated_docs_test.cmake

# A file's text with its semicolons put out of the way of CMake's lists.
function(read_text file variable)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${file} does not exist")
    endif()
    file(READ ${file} text)
    string(REPLACE ";" "<semicolon>" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

read_text(${ENGLISH} english)
read_text(${TRANSLATED} translated)
get_filename_component(english_name ${ENGLISH} NAME)
get_filename_component(translated_name ${TRANSLATED} NAME)
set(faults)

if(STEP STREQUAL "readme")
    string(FIND "${english}" "](${translated_name})" link)
    if(link EQUAL -1)
        list(APPEND faults "${english_name} does not link to ${translated_name}")
    endif()
    string(FIND "${translated}" "](${english_name})" link)
    if(link EQUAL -1)
        list(APPEND faults "${translated_name} does not link back to ${english_name}")
    endif()
    string(REGEX MATCHALL "```(console|text)\n[^`]*```\n" examples "${english}")
    list(LENGTH examples count)
    if(count EQUAL 0)
        list(APPEND faults "${english_name} shows no examples")
    endif()
    foreach(example ${examples})
        string(FIND "${translated}" "${example}" found)
        if(found EQUAL -1)
            string(REGEX MATCH "```[a-z]+\n([^\n]*)" first_line "${example}")
            list(APPEND faults "${translated_name} lacks the example that starts ${CMAKE_MATCH_1}")
        endif()
    endforeach()
    # Every picture of the README, as it is or in the language's own folder beside it
    # (docs/<language>/, the language being the one of README.<language>.md).
    string(REGEX MATCH "\\.([a-z]+)\\.md$" language "${translated_name}")
    set(language ${CMAKE_MATCH_1})
    string(REGEX MATCHALL "\\(docs/[^)]+\\.png\\)" pictures "${english}")
    foreach(picture ${pictures})
        string(REGEX REPLACE "^\\(docs/" "(docs/${language}/" own_picture "${picture}")
        string(FIND "${translated}" "${picture}" found)
        string(FIND "${translated}" "${own_picture}" found_own)
        if(found EQUAL -1 AND found_own EQUAL -1)
            list(APPEND faults "${translated_name} lacks the picture ${picture} and ${own_picture}")
        endif()
    endforeach()
    # Every picture either README shows is there, and every picture of the language's folder
    # is shown.
    get_filename_component(folder ${TRANSLATED} DIRECTORY)
    string(REGEX MATCHALL "\\(docs/[^)]+\\.png\\)" shown "${english}${translated}")
    list(TRANSFORM shown REPLACE "^\\((.*)\\)$" "\\1")
    list(REMOVE_DUPLICATES shown)
    foreach(picture ${shown})
        if(NOT EXISTS ${folder}/${picture})
            list(APPEND faults "${picture}, shown in a README, does not exist")
        endif()
    endforeach()
    file(GLOB own_pictures RELATIVE ${folder} ${folder}/docs/${language}/*.png)
    foreach(picture ${own_pictures})
        string(FIND "${translated}" "(${picture})" found)
        if(found EQUAL -1)
            list(APPEND faults "${translated_name} does not show ${picture}")
        endif()
    endforeach()
elseif(STEP STREQUAL "man")
    # Options as roff writes them (\-\-name), keys as the pages set them in bold.
    foreach(kind options keys)
        if(kind STREQUAL "options")
            set(pattern "\\\\-\\\\-[a-z][a-z-]*")
        else()
            set(pattern "\n\\.B (F[0-9]+|Ctrl\\+[A-Z]|Shift\\+F[0-9]+)\n")
        endif()
        string(REGEX MATCHALL "${pattern}" english_names "${english}")
        string(REGEX MATCHALL "${pattern}" translated_names "${translated}")
        list(TRANSFORM english_names REPLACE "\n(\\.B )?" "")
        list(TRANSFORM translated_names REPLACE "\n(\\.B )?" "")
        list(REMOVE_DUPLICATES english_names)
        list(REMOVE_DUPLICATES translated_names)
        list(SORT english_names)
        list(SORT translated_names)
        list(LENGTH english_names count)
        if(kind STREQUAL "options" AND count EQUAL 0)
            list(APPEND faults "${ENGLISH} names no options")
        endif()
        if(NOT english_names STREQUAL translated_names)
            string(REPLACE "\\-" "-" english_names "${english_names}")
            string(REPLACE "\\-" "-" translated_names "${translated_names}")
            list(JOIN english_names " " english_names)
            list(JOIN translated_names " " translated_names)
            string(CONCAT fault "the ${kind} differ: ${english_names} in ${ENGLISH}, "
                                "${translated_names} in ${TRANSLATED}")
            list(APPEND faults "${fault}")
        endif()
    endforeach()
else()
    message(FATAL_ERROR "STEP is readme or man, not ${STEP}")
endif()

if(faults)
    list(JOIN faults "\n  " faults)
    message(FATAL_ERROR "${faults}")
endif()
