/*
 * Walks a live editor page's component tree to count it by kind, then builds those counts as plain
 * components on a grid. One Census goes through the whole walk, and its set of addresses keeps a
 * component met again in a later view or bank page from being counted twice. Bank clicks arrive as
 * messages, so the queue is drained before a view is read again.
 */
#include "PageCensus.h"

#include "ResourceTable.h"

namespace
{
    juce::Component* childNamed (juce::Component& parent, const juce::String& name)
    {
        for (auto* child : parent.getChildren())
            if (child->getName() == name)
                return child;

        return nullptr;
    }
}

// With a message pending, a loop run of 0 ms dispatches one and returns without sleeping.
void drainMessages()
{
    for (int round = 0; round < 3; ++round)
    {
        bool ran = false;
        // This message queues behind those already posted, so once the flag is set they have run;
        // what they posted in turn falls to the next round.
        juce::MessageManager::callAsync ([&ran] { ran = true; });
        while (! ran)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (0);
    }
}

bool Census::count (juce::Component& c)
{
    if (! seen.insert (&c).second)
        return false;

    if (auto* list = dynamic_cast<juce::ComboBox*> (&c))
    {
        listItems.push_back (list->getNumItems());
        return true;   // its own label and button come with it
    }

    // An ImageButton is also a Button, so it is tested first; the other way round, picture buttons
    // would count as text buttons.
    if (dynamic_cast<juce::Label*> (&c) != nullptr)
        ++labels;
    else if (dynamic_cast<juce::ImageButton*> (&c) != nullptr)
        ++imageButtons;
    else if (dynamic_cast<juce::Button*> (&c) != nullptr)
        ++textButtons;
    else if (dynamic_cast<juce::ImageComponent*> (&c) != nullptr)
        ++pictures;
    else
        ++others;

    bool anyNew = true;
    for (auto* child : c.getChildren())
        anyNew = count (*child) || anyNew;

    return anyNew;
}

Census countPage (EditorComponent& page)
{
    Census census;
    census.count (page);

    for (int viewId = 0; viewId < 9; ++viewId)
    {
        page.viewSelected (viewId);
        // Relies on viewSelected leaving the chosen view as the page's last child.
        auto* view = page.getChildComponent (page.getNumChildComponents() - 1);
        census.count (*view);

        // The next page until the last, which shows nothing new.
        for (bool anyNew = true; anyNew;)
        {
            auto* next = dynamic_cast<juce::Button*> (childNamed (*view, "Left Bank Arrow"));
            if (next == nullptr || ! next->isVisible())
                break;

            // triggerClick only posts the click: without the drain the old children would be read
            // again and the loop would end early.
            next->triggerClick();
            drainMessages();

            anyNew = false;
            // count stands before the || so that the children after a new one are still counted.
            for (auto* child : view->getChildren())
                anyNew = census.count (*child) || anyNew;
        }
    }

    page.viewSelected (0);
    return census;
}

void buildPlain (const Census& census, juce::Component& parent, juce::OwnedArray<juce::Component>& children)
{
    const auto picture = ResourceTable::getImage (46);
    const auto none = juce::Colours::transparentBlack;
    const int columns = juce::jmax (1, parent.getWidth() / 200);
    const int rows = juce::jmax (1, parent.getHeight() / 20);
    int n = 0;

    const auto place = [&] (juce::Component* c, int height)
    {
        children.add (c);
        // A 1200x700 parent gives 6 columns and 35 rows: n = 7 lands at x 200, y 20, and n = 210
        // wraps back to the top left corner, over the first.
        c->setBounds (n % columns * 200, n / columns % rows * 20, 200, height);
        ++n;
        parent.addAndMakeVisible (c);
    };

    for (int i = 0; i < census.labels; ++i)
    {
        auto* label = new juce::Label ("label", juce::String (i));
        label->setFont (juce::Font (16.0f));
        label->setColour (juce::Label::textColourId, juce::Colours::white);
        place (label, 18);
    }

    for (auto items : census.listItems)
    {
        auto* list = new juce::ComboBox ("list");
        for (int id = 1; id <= items; ++id)
            list->addItem (juce::String (id), id);
        list->setSelectedId (1, juce::dontSendNotification);
        place (list, 18);
    }

    for (int i = 0; i < census.imageButtons; ++i)
    {
        auto* button = new juce::ImageButton ("button");
        // The first argument sizes the button to the picture, which gives the height passed to
        // place.
        button->setImages (true, true, true, picture, 1.0f, none, picture, 1.0f, none, picture, 1.0f, none, 0.0f);
        place (button, button->getHeight());
    }

    for (int i = 0; i < census.textButtons; ++i)
        place (new juce::TextButton ("OFF"), 12);

    for (int i = 0; i < census.pictures; ++i)
    {
        auto* image = new juce::ImageComponent();
        image->setImage (picture);
        place (image, picture.getHeight());
    }

    for (int i = 0; i < census.others; ++i)
        place (new juce::Component(), 10);
}
