#pragma once

// The application's name and version, read by the window titles, the About window and the
// application object. The version comes from the project's version in the top-level
// CMakeLists.txt, handed in by the build as ZU_APPLICATION_VERSION.
namespace ApplicationInfo
{
    inline constexpr const char* name = "Morvik ZU49 Editor";
    inline constexpr const char* version = ZU_APPLICATION_VERSION;
}
