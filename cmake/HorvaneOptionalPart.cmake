# SPDX-FileCopyrightText: 2026 Horvane developers
# SPDX-License-Identifier: MIT
# Parts of the build that a user installing the programs does not need
# (tests, benchmarks, ...) and that need more than the programs do.
#
# horvane_optional_part(<option> <part> <found-variable> <needs> <debian-packages>)
# <option> is a cache entry: AUTO (the default) builds the part when
# <found-variable> is true, ON builds it and stops the configuration when
# <needs> are missing, OFF leaves it out. Sets <option>_ENABLED and says in the
# configure output whether the part is built, and if not, why and what to install.
function(horvane_optional_part option part found needs packages)
    set(${option} AUTO CACHE STRING "Build ${part}: AUTO (when ${needs} are found), ON or OFF")
    set_property(CACHE ${option} PROPERTY STRINGS AUTO ON OFF)
    set(value ${${option}})
    if(value STREQUAL "AUTO")
        if(${found})
            message(STATUS "Building ${part} (${option}=AUTO, ${needs} found)")
            set(enabled ON)
        else()
            message(STATUS "Not building ${part}: ${needs} not found"
                " (Debian: ${packages}; ${option}=AUTO)")
            set(enabled OFF)
        endif()
    elseif(value)
        if(NOT ${found})
            message(FATAL_ERROR "${option}=${value} but ${needs} not found"
                " (Debian: ${packages})")
        endif()
        message(STATUS "Building ${part} (${option}=${value})")
        set(enabled ON)
    else()
        message(STATUS "Not building ${part} (${option}=${value})")
        set(enabled OFF)
    endif()
    set(${option}_ENABLED ${enabled} PARENT_SCOPE)
endfunction()
