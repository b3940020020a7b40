#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// Finding components as a test does: among every descendant of a root, hidden ones included,
// depth first in child order.
namespace ComponentSearch
{
    template <typename T> struct Named { using type = T; };   // keeps a test's type out of deduction

    inline void forEachDescendant (juce::Component& root, const std::function<void (juce::Component&)>& visit)
    {
        for (auto* child : root.getChildren())
        {
            visit (*child);
            forEachDescendant (*child, visit);
        }
    }

    // The first descendant of the type asked for that passes the test; without a test, the first
    // of the type.
    template <typename Type = juce::Component>
    Type* find (juce::Component& root, const std::function<bool (typename Named<Type>::type&)>& test = nullptr)
    {
        for (auto* child : root.getChildren())
        {
            if (auto* c = dynamic_cast<Type*> (child); c != nullptr && (test == nullptr || test (*c)))
                return c;

            if (auto* found = find<Type> (*child, test))
                return found;
        }

        return nullptr;
    }

    // The first component of the type and name asked for, root itself included.
    template <typename Type = juce::Component>
    Type* named (juce::Component& root, const juce::String& name)
    {
        if (auto* c = dynamic_cast<Type*> (&root); c != nullptr && root.getName() == name)
            return c;

        return find<Type> (root, [&] (Type& c) { return c.getName() == name; });
    }
}
