/*
 * Links a mode list to stacked widget groups by position: the group at index i belongs to the item
 * with id i + 1. A change of the list runs comboBoxChanged, which passes the index on to
 * showGroup. The selector must be set before a group is added, because the group takes its list
 * item and its vertical position from it.
 */
#include "pages/GenericControlView.h"

GenericControlView::GenericControlViewControlGroup::GenericControlViewControlGroup (const juce::Array<juce::Component*>& widgets)
{
    // Rows start at 0, 23, 46 and so on.
    int y = 0;
    for (auto* widget : widgets)
    {
        widget->setBounds (0, y, 200, 18);
        addAndMakeVisible (widget);
        y += widget->getHeight() + 5;
    }
}

GenericControlView::GenericControlViewControlGroup::~GenericControlViewControlGroup() = default;

//==============================================================================
GenericControlView::GenericControlView (const juce::String& title)
{
    setSize (300, 200);

    titleLabel = std::make_unique<juce::Label> (title, juce::String());
    titleLabel->setText (title, juce::dontSendNotification);
    titleLabel->setBounds (70, 0, 300, 18);
    titleLabel->setColour (juce::Label::textColourId, juce::Colours::white);
    titleLabel->setFont (juce::Font (18.0f, juce::Font::plain));
    addAndMakeVisible (titleLabel.get());
}

// The subclass has deleted the list and the widgets by now; the groups go before the title.
GenericControlView::~GenericControlView()
{
    // The widgets left their groups when they were deleted. modeSelector now points to a deleted
    // object, so it must not be used here, even to remove this listener.
    controlGroups.clear (true);
    titleLabel.reset();
}

void GenericControlView::setModeSelector (DoubleParameterControllerComboBox* selector)
{
    modeSelector = selector;
    modeSelector->comboBox->addListener (this);
    modeSelector->setBounds (0, titleLabel->getBottom() + 10, 200, 18);
    addAndMakeVisible (modeSelector);
}

void GenericControlView::addControlGroup (const juce::String& name, const juce::Array<juce::Component*>& widgets)
{
    jassert (modeSelector != nullptr);
    auto& list = *modeSelector->comboBox;
    // Ids start at 1 because JUCE reserves 0 for no selection.
    list.addItem (name, list.getNumItems() + 1);

    auto* group = new GenericControlViewControlGroup (widgets);
    // The title ends at 18, the list spans 28 to 46, and so the group starts at 51.
    group->setBounds (0, modeSelector->getBottom() + 5, 200, 180);
    addChildComponent (group);
    controlGroups.add (group);
}

void GenericControlView::showGroup (int index)
{
    for (int i = 0; i < controlGroups.size(); ++i)
        controlGroups.getUnchecked (i)->setVisible (i == index);
}

void GenericControlView::comboBoxChanged (juce::ComboBox* list)
{
    showGroup (list->getSelectedId() - 1);
}
