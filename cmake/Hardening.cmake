# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Debian's hardening flags (dpkg-buildflags with hardening=+all: stack
# protector, _FORTIFY_SOURCE, relro, bind-now) plus stack-clash and
# control-flow protection, which Debian 12's defaults leave out. They cost
# nothing measurable here, so every build takes them, and the package is
# made from the same build.
include(CheckCXXCompilerFlag)

option(QV_HARDENING "Build with Debian's hardening flags" ON)
if(NOT QV_HARDENING)
  return()
endif()

find_program(QV_DPKG_BUILDFLAGS dpkg-buildflags)
if(QV_DPKG_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${QV_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # The build type decides optimisation and debug information; paths stay as they are.
    list(FILTER flags EXCLUDE REGEX "^-g$|^-O[0-9sgz]?$|^-f(file|debug|macro)-prefix-map=")
    set(qv_${kind} ${flags})
  endforeach()
else()
  set(qv_CPPFLAGS -D_FORTIFY_SOURCE=2)
  set(qv_CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security)
  set(qv_LDFLAGS -Wl,-z,relro -Wl,-z,now)
endif()

foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "QV_HAS${flag}" var)
  check_cxx_compiler_flag(${flag} ${var})
  if(${var})
    list(APPEND qv_CXXFLAGS ${flag})
  endif()
endforeach()

# _FORTIFY_SOURCE needs the optimiser; without it glibc only warns.
add_compile_options(${qv_CXXFLAGS} "$<$<NOT:$<CONFIG:Debug>>:${qv_CPPFLAGS}>")
add_link_options(${qv_LDFLAGS})
message(STATUS "Hardening: ${qv_CPPFLAGS} ${qv_CXXFLAGS} ${qv_LDFLAGS}")
