# Writes a header with the library check's hash of a file (cmake -P, run after the file is built):
#   cmake -DINPUT=file -DOUTPUT=header -DNAME=identifier -P Fnv1Digest.cmake
# The hash is the 32-bit FNV-1 with each byte taken as a signed 8-bit value, as the program's check
# computes it (Fnv1_SignExtended). Done in CMake so that the Windows build needs no host compiler.
if(NOT INPUT OR NOT OUTPUT OR NOT NAME)
  message(FATAL_ERROR "Fnv1Digest.cmake needs INPUT, OUTPUT and NAME")
endif()
file(READ "${INPUT}" Hex HEX)
string(LENGTH "${Hex}" HexLen)
string(REGEX REPLACE "(..)" "0x\\1;" Hex "${Hex}")
set(Hash 2166136261)
# Bytes of 0x80 and above are sign-extended: their exclusive-or also flips the upper 24 bits.
foreach(B IN LISTS Hex)
  if(NOT B STREQUAL "")
    math(EXPR Hash "((${Hash} * 16777619) & 0xFFFFFFFF) ^ (${B} | ((0 - (${B} >> 7)) & 0xFFFFFF00))")
  endif()
endforeach()
math(EXPR Hash "${Hash}" OUTPUT_FORMAT HEXADECIMAL)
math(EXPR Bytes "${HexLen} / 2")
set(Text "#pragma once\n// Generated at build time from ${Bytes} bytes; do not edit.\n#include <cstdint>\ninline constexpr uint32_t ${NAME} = ${Hash}u;\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" Old)
endif()
if(NOT "${Old}" STREQUAL "${Text}")
  file(WRITE "${OUTPUT}" "${Text}")
endif()
