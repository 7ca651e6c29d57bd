# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Generates the artwork twice and checks that:
#  - both runs write the same 60 files, byte for byte;
#  - the verifier accepts the set;
#  - the verifier rejects a set with a wrong size, a mismatched 2x picture,
#    a wrong file format or a missing file.
foreach(var GENERATOR WORK_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
set(first "${WORK_DIR}/first")
set(second "${WORK_DIR}/second")

foreach(dir "${first}" "${second}")
    execute_process(COMMAND "${GENERATOR}" "${dir}" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "generator failed for ${dir}: ${err}")
    endif()
endforeach()

file(GLOB_RECURSE written RELATIVE "${first}" "${first}/*")
list(LENGTH written count)
if(NOT count EQUAL 60)
    message(FATAL_ERROR "expected 60 files, found ${count}: ${written}")
endif()
foreach(f IN LISTS written)
    if(NOT EXISTS "${second}/${f}")
        message(FATAL_ERROR "second run did not write ${f}")
    endif()
    file(SHA256 "${first}/${f}" a)
    file(SHA256 "${second}/${f}" b)
    if(NOT a STREQUAL b)
        message(FATAL_ERROR "output is not deterministic: ${f} differs between runs")
    endif()
endforeach()

execute_process(COMMAND "${GENERATOR}" --verify "${first}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "verifier rejected fresh output:\n${out}")
endif()

# Copies the good set, applies one kind of damage and expects the verifier
# to fail naming the damaged file.
function(expect_rejected name damaged_file)
    set(dir "${WORK_DIR}/${name}")
    file(MAKE_DIRECTORY "${dir}")
    file(COPY "${first}/signs" "${first}/flags" "${first}/icons" DESTINATION "${dir}")
    cmake_language(CALL ${name} "${dir}")
    execute_process(COMMAND "${GENERATOR}" --verify "${dir}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
    if(rc EQUAL 0)
        message(FATAL_ERROR "verifier accepted damage '${name}':\n${out}")
    endif()
    string(FIND "${out}" "${damaged_file}" pos)
    if(pos EQUAL -1)
        message(FATAL_ERROR "verifier failed for '${name}' without naming ${damaged_file}:\n${out}")
    endif()
endfunction()

function(wrong_size dir)
    file(COPY_FILE "${dir}/flags/taurus.jpg" "${dir}/flags/aries.jpg")
endfunction()
function(mismatched_2x dir)
    file(COPY_FILE "${dir}/signs/virgo@2x.jpg" "${dir}/signs/aries@2x.jpg")
endfunction()
function(wrong_format dir)
    file(COPY_FILE "${dir}/signs/leo.jpg" "${dir}/icons/qel-vexora-16.png")
endfunction()
function(missing_file dir)
    file(REMOVE "${dir}/flags/pisces@2x.jpg")
endfunction()

expect_rejected(wrong_size "flags/aries.jpg")
expect_rejected(mismatched_2x "signs/aries@2x.jpg")
expect_rejected(wrong_format "icons/qel-vexora-16.png")
expect_rejected(missing_file "flags/pisces@2x.jpg")
