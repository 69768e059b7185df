# The kit's linker version script. Every symbol the kit exports gets one of
# two version nodes, as Qt's libraries do:
#   QUORVANE_KIT_<soversion>              what the installed headers declare:
#                                          the classes and namespaces marked
#                                          QUORVANE_KIT_EXPORT there, the
#                                          promise to other programs;
#   QUORVANE_KIT_<soversion>_PRIVATE_API  every other exported symbol: what
#                                          the program, the Designer plugin
#                                          and the tests reach through headers
#                                          that are not installed, and what
#                                          the compiler instantiates.
# The symbols file and the ABI check then tell the two apart by the version
# alone, and a program that links a private symbol sees so in its own
# dependencies (objdump -p).
#
# The public node is read from the headers themselves, so a class moved into
# or out of the installed set moves its symbols with it. An exported class
# covers its members, thunks, vtable and type information; an exported
# namespace covers the functions its public header declares by name, not the
# whole namespace, since a private header may add test hooks to the same
# namespace (Pictures_p.h does). A symbol matched by no public pattern falls
# to the private node's "*", which GNU ld, gold and lld all rank below any
# other pattern.

# Appends to <out_var> the version-script patterns (inside extern "C++") of
# what <header> declares as public.
function(quorvane_kit_public_patterns out_var header)
    set(patterns ${${out_var}})
    file(READ "${header}" text)
    # The script's tokens are kept apart from CMake's own list separator and
    # from brackets, which CMake's lists would pair up.
    string(REPLACE ";" " @SEMI@ " text "${text}")
    string(REPLACE "[" " " text "${text}")
    string(REPLACE "]" " " text "${text}")
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " text "${text}")
    string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "\"\"" text "${text}")
    set(ws "[ \t\r\n]")
    set(name "[A-Za-z_][A-Za-z0-9_]*")
    string(REGEX MATCHALL
        "@SEMI@|[{}]|(class|struct)${ws}+QUORVANE_KIT_EXPORT${ws}+${name}|namespace${ws}+${name}${ws}+QUORVANE_KIT_EXPORT|${name}${ws}*\\("
        tokens "${text}")

    # What each open brace opened: "ns:<name>", "class" or "other".
    set(scopes)
    set(pending "")
    set(statement_start TRUE)
    foreach(token IN LISTS tokens)
        list(LENGTH scopes depth)
        set(scope "")
        if(depth GREATER 0)
            list(GET scopes -1 scope)
        endif()
        if(token STREQUAL "{")
            if(pending MATCHES "^class:(.+)$")
                set(class "${CMAKE_MATCH_1}")
                if(scope MATCHES "^ns:(.+)$")
                    set(class "${CMAKE_MATCH_1}::${class}")
                endif()
                if(depth EQUAL 0 OR scope MATCHES "^ns:")
                    list(APPEND patterns
                        "${class}::*"
                        "\"vtable for ${class}\""
                        "\"VTT for ${class}\""
                        "\"typeinfo for ${class}\""
                        "\"typeinfo name for ${class}\""
                        "*thunk?to?${class}::*"
                        "guard?variable?for?${class}::*")
                endif()
                list(APPEND scopes "class")
            elseif(pending MATCHES "^ns:")
                list(APPEND scopes "${pending}")
            else()
                list(APPEND scopes "other")
            endif()
            set(pending "")
            set(statement_start TRUE)
        elseif(token STREQUAL "}")
            if(depth GREATER 0)
                list(REMOVE_AT scopes -1)
            endif()
            set(statement_start TRUE)
        elseif(token STREQUAL "@SEMI@")
            # A class only declared ahead ("class QUORVANE_KIT_EXPORT X;")
            # is defined elsewhere, public or not.
            set(pending "")
            set(statement_start TRUE)
        elseif(token MATCHES "^(class|struct)${ws}+QUORVANE_KIT_EXPORT${ws}+(${name})$")
            set(pending "class:${CMAKE_MATCH_2}")
        elseif(token MATCHES "^namespace${ws}+(${name})${ws}+QUORVANE_KIT_EXPORT$")
            set(pending "ns:${CMAKE_MATCH_1}")
        elseif(token MATCHES "^(${name})${ws}*\\($")
            # The first name called in a statement of an exported namespace
            # is the function (or constant) it declares: the name alone, or
            # followed by a character that cannot continue it, so ReadAhead
            # leaves out a later ReadAheadAll.
            set(function "${CMAKE_MATCH_1}")
            if(statement_start AND scope MATCHES "^ns:(.+)$")
                list(APPEND patterns "${CMAKE_MATCH_1}::${function}" "${CMAKE_MATCH_1}::${function}[!A-Za-z0-9_]*")
            endif()
            set(statement_start FALSE)
        endif()
    endforeach()
    set(${out_var} ${patterns} PARENT_SCOPE)
endfunction()

# Writes the version script <output> for the node names of <soversion>,
# public patterns read from the headers that follow.
function(quorvane_kit_write_version_script output soversion)
    set(patterns)
    foreach(header IN LISTS ARGN)
        quorvane_kit_public_patterns(patterns "${header}")
        set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${header}")
    endforeach()
    list(REMOVE_DUPLICATES patterns)
    set(node "QUORVANE_KIT_${soversion}")
    set(script "/* Written by packaging/KitSymbolVersions.cmake from the installed headers. */\n")
    string(APPEND script "${node} {\n    extern \"C++\" {\n")
    foreach(pattern IN LISTS patterns)
        string(APPEND script "        ${pattern};\n")
    endforeach()
    string(APPEND script "    };\n};\n${node}_PRIVATE_API {\n    *;\n};\n")
    file(CONFIGURE OUTPUT "${output}" CONTENT "${script}" @ONLY)
endfunction()
