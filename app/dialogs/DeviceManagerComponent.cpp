/*
 * Shows two device lists on a field laid out by fixed coordinates. Names first go into the models,
 * and the lists take notice of them in updateDeviceLists; only then can a row be selected by name.
 * The choice is read back the other way, from the selected row to the name in the model. Button
 * presses bypass this component and go straight to the listener given to the constructor.
 */
#include "dialogs/DeviceManagerComponent.h"

#include "ResourceTable.h"

namespace
{
    // Runs through all rows instead of stopping at the first match, each match replacing the
    // selection before it: with the names A, B, A and a search for A, row 2 stays selected. The
    // model must be the one set on the list, since the row count comes from the list's own.
    void selectLastRowNamed (juce::ListBox& list, const DeviceListModel& model, const juce::String& name)
    {
        for (int row = 0; row < list.getModel()->getNumRows(); ++row)
            if (model.getDeviceName (row) == name)
                list.selectRow (row, false, true);
    }

    juce::String selectedName (const juce::ListBox& list, const DeviceListModel& model)
    {
        // JUCE gives -1 when no row is selected.
        const int row = list.getSelectedRow (0);
        return row < 0 ? juce::String() : model.getDeviceName (row);
    }
}

DeviceManagerComponent::DeviceManagerComponent (juce::Button::Listener* window)
{
    for (auto* button : { &okButton, &applyButton, &cancelButton })
        button->addListener (window);

    backgroundImage = ResourceTable::getImage (ResourceNumbers::deviceSetupBackground);
    panelImage = ResourceTable::getImage (ResourceNumbers::deviceListPanel);

    inputList.setName ("Input Devices");
    outputList.setName ("Output Devices");
    // The lists keep plain pointers to the models, which are declared before them and so are
    // destroyed after them.
    inputList.setModel (&inputModel);
    outputList.setModel (&outputModel);

    // See-through, so that the panel behind each list shows.
    for (auto* list : { &inputList, &outputList })
        list->setColour (juce::ListBox::backgroundColourId, juce::Colour (0x00ffffff));

    for (juce::Component* child : { (juce::Component*) &okButton, (juce::Component*) &cancelButton,
                                    (juce::Component*) &applyButton, (juce::Component*) &inputList,
                                    (juce::Component*) &outputList })
        addAndMakeVisible (child);

    setLookAndFeel (&look);
    setSize (360, 425);
}

DeviceManagerComponent::~DeviceManagerComponent()
{
    // The look is a member and is destroyed before the other members, so the component must stop
    // using it first.
    setLookAndFeel (nullptr);
}

void DeviceManagerComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xffffffff));
    g.drawImage (backgroundImage, 0, 0, 360, 425, 0, 0, backgroundImage.getWidth(), backgroundImage.getHeight());

    for (int panelY : { 60, 228 })
        g.drawImage (panelImage, 15, panelY, 327, 141, 0, 0, panelImage.getWidth(), panelImage.getHeight());

    g.setColour (juce::Colour (0xff000000));
    g.setFont (juce::Font (15.0f, juce::Font::plain));
    g.drawText (juce::translate ("INPUT"), 25, 44, 41, 18, juce::Justification::centredLeft, true);
    g.drawText (juce::translate ("OUTPUT"), 23, 216, 57, 11, juce::Justification::centredLeft, true);
}

void DeviceManagerComponent::resized()
{
    inputList.setBounds (15, 69, 327, 123);
    outputList.setBounds (15, 240, 327, 123);
    okButton.setBounds (16, 381, 72, 32);
    cancelButton.setBounds (120, 381, 88, 30);
    applyButton.setBounds (248, 381, 88, 30);
}

void DeviceManagerComponent::addInputDevice (const juce::String& name)
{
    inputModel.addDevice (name);
}

void DeviceManagerComponent::addOutputDevice (const juce::String& name)
{
    outputModel.addDevice (name);
}

void DeviceManagerComponent::updateDeviceLists()
{
    // A ListBox remembers its row count and asks the model again only here; without this, added
    // names could not be selected.
    inputList.updateContent();
    outputList.updateContent();
}

void DeviceManagerComponent::selectInputDevice (const juce::String& name)
{
    selectLastRowNamed (inputList, inputModel, name);
}

void DeviceManagerComponent::selectOutputDevice (const juce::String& name)
{
    selectLastRowNamed (outputList, outputModel, name);
}

juce::String DeviceManagerComponent::getSelectedInputDevice()
{
    return selectedName (inputList, inputModel);
}

juce::String DeviceManagerComponent::getSelectedOutputDevice()
{
    return selectedName (outputList, outputModel);
}
