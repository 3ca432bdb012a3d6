# The installed tarvo-cli computes the worked section, with the apex and with the base as the
# compression fibre, the apex being the default.
#   cmake -DCLI=<installed tarvo-cli> -P installed_cli_test.cmake
set(section 400 600 60 226 520 942 400 25)

function(expect_moment name moment)
    execute_process(COMMAND ${CLI} ${ARGN} ${section} RESULT_VARIABLE status
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    set(expected "Mn = ${moment} kN-m\nUnder-reinforced Section\n")
    if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
        message(SEND_ERROR "${name}: exit ${status}, printed\n${output}${errors}\n"
                           "not\n${expected}")
    endif()
endfunction()

expect_moment("apex by default" 152.12)
expect_moment("base with --tipe 2" 187.50 --tipe 2)
