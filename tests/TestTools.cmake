# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later

# Many tests drive real programs (a virtual display, window managers, Wayland compositors, the
# Debian package tools) that only `scripts/install-deps.sh --test` installs. A machine with just
# the build packages still builds the program and the tests it can run; the others are left out
# with a message naming the Debian package that brings what is missing, or, with
# QUORRIL_REQUIRE_TEST_TOOLS (CI), stop the configuration.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# quorril_test_needs(<variable> <what>
#                    [PROGRAM <program> <Debian package>]...
#                    [MODULE <pkg-config module> <Debian package>]...
#                    [PYTHON <Python module> <Debian package>]...
#                    [FILE <absolute path> <Debian package>]...)
# Sets <variable> to whether this machine has everything <what> needs. A found pkg-config module
# is the imported target PkgConfig::<MODULE> (upper case, "-" as "_"); a found program is in
# QUORRIL_PROGRAM_<PROGRAM>, named the same way. A Python module is looked for by Debian's own
# interpreter, /usr/bin/python3, which the tests that import Debian's Python packages run.
function(quorril_test_needs variable what)
    set(missing)
    set(packages)
    set(arguments ${ARGN})
    list(LENGTH arguments count)
    math(EXPR remainder "${count} % 3")
    if(NOT remainder EQUAL 0)
        message(FATAL_ERROR "quorril_test_needs(${variable}): expected <kind> <name> <package>...")
    endif()
    while(arguments)
        list(POP_FRONT arguments kind name package)
        string(TOUPPER ${name} id)
        string(MAKE_C_IDENTIFIER ${id} id)
        if(kind STREQUAL "PROGRAM")
            find_program(QUORRIL_PROGRAM_${id} ${name})
            set(found ${QUORRIL_PROGRAM_${id}})
        elseif(kind STREQUAL "MODULE")
            pkg_check_modules(${id} QUIET IMPORTED_TARGET ${name})
            set(found ${${id}_FOUND})
        elseif(kind STREQUAL "PYTHON")
            execute_process(COMMAND /usr/bin/python3 -c "import ${name}"
                            RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
            if(status EQUAL 0)
                set(found TRUE)
            else()
                set(found FALSE)
            endif()
        elseif(kind STREQUAL "FILE")
            if(EXISTS ${name})
                set(found TRUE)
            else()
                set(found FALSE)
            endif()
        else()
            message(FATAL_ERROR "quorril_test_needs(${variable}): unknown kind ${kind}")
        endif()
        if(NOT found)
            list(APPEND missing ${name})
            list(APPEND packages ${package})
        endif()
    endwhile()

    if(missing)
        list(REMOVE_DUPLICATES packages)
        list(JOIN missing ", " missing)
        list(JOIN packages " " packages)
        set(text "${what}: ${missing} not found (Debian: apt-get install ${packages})")
        if(QUORRIL_REQUIRE_TEST_TOOLS)
            message(FATAL_ERROR "Missing for ${text}")
        endif()
        message(NOTICE "Left out ${text}")
        set(${variable} FALSE PARENT_SCOPE)
    else()
        set(${variable} TRUE PARENT_SCOPE)
    endif()
endfunction()
