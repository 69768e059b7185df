# Run before the first file is installed: which of the folders the install
# writes into (QUORVANE_INSTALL_FOLDERS, relative to the prefix), and of the
# folders above them up to the prefix itself, are there already. Those that
# are missing now are made by this install; WriteInstalledList.cmake names
# them in the list, and the uninstall removes no other folder. A folder that
# an earlier install of this program made, as its list says, stays its own
# when the program is installed again over it.
# The install script sets no policies; include() keeps these to this file.
cmake_policy(VERSION 3.21)
string(REGEX REPLACE "/+$" "" quorvane_prefix "${CMAKE_INSTALL_PREFIX}")
set(quorvane_root "$ENV{DESTDIR}${quorvane_prefix}")
set(QUORVANE_FOLDERS_PRESENT)
set(QUORVANE_FOLDERS_MADE)
if(EXISTS "${quorvane_root}/lib/quorvane/installed-files.txt")
    file(STRINGS "${quorvane_root}/lib/quorvane/installed-files.txt" quorvane_lines REGEX "^folder\t")
    foreach(quorvane_line IN LISTS quorvane_lines)
        if(quorvane_line MATCHES "^folder\t-\t(.+)$")
            list(APPEND QUORVANE_FOLDERS_MADE "${CMAKE_MATCH_1}")
        endif()
    endforeach()
endif()
# Each folder as a path relative to the prefix; "." is the prefix itself.
foreach(quorvane_folder IN LISTS QUORVANE_INSTALL_FOLDERS)
    while(NOT quorvane_folder IN_LIST QUORVANE_FOLDERS_PRESENT AND NOT quorvane_folder IN_LIST QUORVANE_FOLDERS_MADE)
        if(IS_DIRECTORY "${quorvane_root}/${quorvane_folder}")
            list(APPEND QUORVANE_FOLDERS_PRESENT "${quorvane_folder}")
        else()
            list(APPEND QUORVANE_FOLDERS_MADE "${quorvane_folder}")
        endif()
        if(quorvane_folder STREQUAL ".")
            break()
        endif()
        get_filename_component(quorvane_folder "${quorvane_folder}" DIRECTORY)
        if(quorvane_folder STREQUAL "")
            set(quorvane_folder ".")
        endif()
    endwhile()
endforeach()
