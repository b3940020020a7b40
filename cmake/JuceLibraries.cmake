# The JUCE modules are compiled once into two static libraries that every target links:
#   zu_juce_base  juce_core, juce_events, juce_audio_basics, juce_audio_devices (no GUI)
#   zu_juce_gui   juce_data_structures, juce_graphics, juce_gui_basics, on top of zu_juce_base
# JUCE's module targets carry their sources as interface sources, so linking one of them into a
# second library would compile its dependencies again; the GUI library therefore takes the GUI
# modules' sources directly and gets the shared settings from zu_juce_base.

set(ZU_JUCE_DEFINITIONS
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    JUCE_STANDALONE_APPLICATION=1
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_LOG_ASSERTIONS=1)

# The modules compile with the compiler's default warnings only: -Wall and the rest are for the
# program's own code (zu_warnings), and JUCE's sources give none of the defaults.
function(zu_juce_library_settings target)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

# Debian's JUCE uses the system's zlib, libpng and libjpeg instead of its own copies.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ZU_ZLIB REQUIRED IMPORTED_TARGET zlib)

add_library(zu_juce_base STATIC)
target_link_libraries(zu_juce_base
    PRIVATE juce::juce_core juce::juce_events juce::juce_audio_basics juce::juce_audio_devices
    PUBLIC juce::juce_recommended_config_flags PkgConfig::ZU_ZLIB)
target_compile_definitions(zu_juce_base PUBLIC ${ZU_JUCE_DEFINITIONS}
    JUCE_MODULE_AVAILABLE_juce_core=1
    JUCE_MODULE_AVAILABLE_juce_events=1
    JUCE_MODULE_AVAILABLE_juce_audio_basics=1
    JUCE_MODULE_AVAILABLE_juce_audio_devices=1)
# Users compile with the modules' own settings (debug or release flags among them).
target_compile_definitions(zu_juce_base INTERFACE $<TARGET_PROPERTY:zu_juce_base,COMPILE_DEFINITIONS>)
target_include_directories(zu_juce_base SYSTEM INTERFACE $<TARGET_PROPERTY:zu_juce_base,INCLUDE_DIRECTORIES>)
zu_juce_library_settings(zu_juce_base)

if(ZU_BUILD_GUI)
    pkg_check_modules(ZU_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
    pkg_check_modules(ZU_IMAGE_LIBS REQUIRED IMPORTED_TARGET libpng libjpeg)

    add_library(zu_juce_gui STATIC
        "${ZU_JUCE_MODULES_DIR}/juce_data_structures/juce_data_structures.cpp"
        "${ZU_JUCE_MODULES_DIR}/juce_graphics/juce_graphics.cpp"
        "${ZU_JUCE_MODULES_DIR}/juce_gui_basics/juce_gui_basics.cpp")
    target_link_libraries(zu_juce_gui PUBLIC zu_juce_base PkgConfig::ZU_FREETYPE PkgConfig::ZU_IMAGE_LIBS)
    target_compile_definitions(zu_juce_gui PUBLIC
        JUCE_MODULE_AVAILABLE_juce_data_structures=1
        JUCE_MODULE_AVAILABLE_juce_graphics=1
        JUCE_MODULE_AVAILABLE_juce_gui_basics=1)
    zu_juce_library_settings(zu_juce_gui)
endif()
