// Included ahead of every source file of the program's own (zu_warnings in CMakeLists.txt).
//
// GCC 12 reports -Wdangling-pointer inside juce_ListenerList.h wherever a listener list's call is
// inlined: the iterator it warns about unlinks itself in its destructor, so the stored address
// never outlives it. GCC judges the warning by where it points, inside JUCE's header, so taking
// juce_core in first under the pragma silences that one warning in JUCE's code only and keeps it
// on for the program's own.
#pragma once

#if defined (__GNUC__) && ! defined (__clang__) && __GNUC__ >= 12
 #pragma GCC diagnostic push
 #pragma GCC diagnostic ignored "-Wdangling-pointer"
 #include <juce_core/juce_core.h>
 #pragma GCC diagnostic pop
#endif
