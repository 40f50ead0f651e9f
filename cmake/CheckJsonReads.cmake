# Fails when code outside engine::JsonText parses JSON with the library itself: every document from
# outside is read through JsonText, which refuses deep nesting before the library recurses into it
# and reports errors with their place. Covers the game's sources and the tools.
# Run as: cmake -DSOURCE_DIR=<repo> -P CheckJsonReads.cmake

set(reader "src/engine/JsonText.cpp")
set(failures "")
file(GLOB_RECURSE files "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/tools/*.h"
     "${SOURCE_DIR}/tools/*.cpp")
list(SORT files)
foreach(f IN LISTS files)
    file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
    if(rel STREQUAL reader)
        continue()
    endif()
    file(READ "${f}" text)
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    # json::parse, ordered_json::parse, basic_json<...>::parse, an alias's Json::parse; accept and
    # the SAX and binary readers likewise.
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_:]*(<[^()\n;]*>)?::(parse|accept|sax_parse|from_cbor|from_msgpack|from_ubjson|from_bson|from_bjdata)[ \t\n]*[(<]"
           calls "${text}")
    foreach(call IN LISTS calls)
        string(REGEX REPLACE "[ \t\n]*[(<]$" "" call "${call}")
        list(APPEND failures "${rel}: calls ${call}")
    endforeach()
    if(text MATCHES "\"_json([^A-Za-z0-9_]|$)")
        list(APPEND failures "${rel}: uses the _json literal")
    endif()
    # operator>> into a variable declared with a JSON type in the same file.
    string(REGEX MATCHALL "[Jj]son[ \t]*[&*]?[ \t]+[A-Za-z_][A-Za-z0-9_]*" declared "${text}")
    foreach(declaration IN LISTS declared)
        string(REGEX REPLACE "^.*[ \t&*]" "" name "${declaration}")
        if(text MATCHES ">>[ \t\n]*${name}([^A-Za-z0-9_]|$)")
            list(APPEND failures "${rel}: reads a stream into ${name} with >>")
        endif()
    endforeach()
endforeach()

if(failures)
    list(REMOVE_DUPLICATES failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "JSON read outside engine::JsonText:\n${text}")
endif()
message(STATUS "JSON reads: ok")
