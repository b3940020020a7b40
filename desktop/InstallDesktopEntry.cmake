# Run by cmake --install: writes the menu entry with the installed executable's path, then
# refreshes the MIME, menu and icon caches of the prefix with the desktop's own tools where they
# are installed. A staged install (DESTDIR) leaves the caches to the package's own scripts.
set(ZU_INSTALLED_EXECUTABLE "${CMAKE_INSTALL_PREFIX}/${ZU_EXECUTABLE}")
set(data "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${ZU_DATADIR}")
set(entry "${data}/applications/morvik-zu49-editor.desktop")

message(STATUS "Installing: ${entry}")
file(READ "${ZU_DESKTOP_TEMPLATE}" template)
string(CONFIGURE "${template}" content @ONLY)
file(WRITE "${entry}" "${content}")

if(NOT "$ENV{DESTDIR}" STREQUAL "")
    return()
endif()

find_program(update_mime update-mime-database)
find_program(update_menus update-desktop-database)
find_program(update_icons gtk-update-icon-cache)
if(update_mime)
    execute_process(COMMAND "${update_mime}" "${data}/mime" OUTPUT_QUIET)
endif()
if(update_menus)
    execute_process(COMMAND "${update_menus}" -q "${data}/applications")
endif()
if(update_icons AND EXISTS "${data}/icons/hicolor/index.theme")
    execute_process(COMMAND "${update_icons}" -q -t "${data}/icons/hicolor")
endif()
