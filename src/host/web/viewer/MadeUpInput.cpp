/*
 * Builds GDK events by hand and gives them straight to a widget, which then reacts as if a mouse
 * and a keyboard were at it. Every event starts in `makeEvent`, gets its details from the function
 * that wants it, and is delivered before that function returns. The widget must already have its
 * window, since each event refers to it.
 */
#include "host/web/viewer/MadeUpInput.h"

#include "host/web/viewer/Glue.h"

#include <cmath>

namespace Kesto::Host::MadeUpInput {

namespace {

using Event = Owned<GdkEvent, gdk_event_free>;

constexpr std::pair<Key, guint> keyValues[] = {
    {Key::enter, GDK_KEY_Return},
    {Key::backspace, GDK_KEY_BackSpace},
    {Key::forwardDelete, GDK_KEY_Delete},
    {Key::tab, GDK_KEY_Tab},
    {Key::leftArrow, GDK_KEY_Left},
    {Key::rightArrow, GDK_KEY_Right},
    {Key::upArrow, GDK_KEY_Up},
    {Key::downArrow, GDK_KEY_Down},
    {Key::home, GDK_KEY_Home},
    {Key::end, GDK_KEY_End},
    {Key::pageUp, GDK_KEY_Page_Up},
    {Key::pageDown, GDK_KEY_Page_Down},
};

// Milliseconds cut to the 32 bits of a GDK event time, so they start again from zero about every
// 49.7 days.
guint32 now()
{
    return guint32(g_get_monotonic_time() / 1000);
}

Event makeEvent(GtkWidget* widget, GdkEventType type, GdkDevice* (*deviceOf)(GdkSeat*))
{
    Event event(gdk_event_new(type));
    // The event owns a reference to its window and gives it back when it is freed, hence the extra
    // one here.
    event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));
    gdk_event_set_device(event.get(), deviceOf(gdk_display_get_default_seat(gtk_widget_get_display(widget))));
    return event;
}

void place(auto& pointerEvent, Vec2 point)
{
    pointerEvent.time = now();
    pointerEvent.x = pointerEvent.x_root = point.x;
    pointerEvent.y = pointerEvent.y_root = point.y;
}

void strike(GtkWidget* widget, guint keyValue, guint modifiers)
{
    // The editing keys are bound by their place on the keyboard.
    GdkKeymapKey* found = nullptr;
    int count = 0;
    // A key value can be at several places, of which the first is used. A character that is on no
    // key of the layout finds none and goes out with key code 0, so its key value alone has to
    // tell what it is.
    gdk_keymap_get_entries_for_keyval(
        gdk_keymap_get_for_display(gtk_widget_get_display(widget)), keyValue, &found, &count);
    const Owned<GdkKeymapKey, g_free> places(found);

    for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        const Event event = makeEvent(widget, type, gdk_seat_get_keyboard);
        event->key.time = now();
        event->key.keyval = keyValue;
        event->key.state = modifiers;
        event->key.hardware_keycode = count > 0 ? guint16(places->keycode) : 0;
        gtk_widget_event(widget, event.get());
    }
}

} // namespace

void focus(GtkWidget* widget)
{
    gtk_widget_grab_focus(widget);
    // Not through its window, which would ask the X server about itself and is unknown there.
    const Event event = makeEvent(widget, GDK_FOCUS_CHANGE, gdk_seat_get_keyboard);
    event->focus_change.in = true;
    gtk_widget_send_focus_change(widget, event.get());
}

void click(GtkWidget* widget, Vec2 point)
{
    // The pointer has to be over the point before the button goes down, as it would be with a real
    // mouse.
    const Event motion = makeEvent(widget, GDK_MOTION_NOTIFY, gdk_seat_get_pointer);
    place(motion->motion, point);
    gtk_widget_event(widget, motion.get());

    for (const GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
        const Event event = makeEvent(widget, type, gdk_seat_get_pointer);
        place(event->button, point);
        event->button.button = GDK_BUTTON_PRIMARY;
        // The state is what was held just before the event: nothing at the press, the button
        // itself at the release.
        event->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
        gtk_widget_event(widget, event.get());
    }
}

void scroll(GtkWidget* widget, Vec2 point, Vec2 pixels)
{
    // A web view's step grows with its size.
    const auto stepFor = [](int length) { return std::floor(std::pow(length, 2.0 / 3)); };
    const Event event = makeEvent(widget, GDK_SCROLL, gdk_seat_get_pointer);
    place(event->scroll, point);
    event->scroll.direction = GDK_SCROLL_SMOOTH;
    // Dividing by the step undoes the view's own multiplication. At a width of 800 the step is 86,
    // so 172 pixels become a delta of 2.
    event->scroll.delta_x = pixels.x / stepFor(gtk_widget_get_allocated_width(widget));
    event->scroll.delta_y = pixels.y / stepFor(gtk_widget_get_allocated_height(widget));
    gtk_widget_event(widget, event.get());
}

void pressKey(GtkWidget* widget, Key key, bool withShift)
{
    for (const auto& [known, keyValue] : keyValues) {
        if (known == key)
            strike(widget, keyValue, withShift ? GDK_SHIFT_MASK : 0);
    }
}

void type(GtkWidget* widget, const std::string& text)
{
    // Text that ends inside a character would lead `g_utf8_next_char` past the closing zero byte,
    // so broken bytes are replaced first.
    const std::string valid = takeString(g_utf8_make_valid(text.c_str(), -1));
    // A capital needs no shift here, because its key value already differs from the small
    // letter's.
    for (const char* character = valid.c_str(); *character; character = g_utf8_next_char(character))
        strike(widget, gdk_unicode_to_keyval(g_utf8_get_char(character)), 0);
}

} // namespace Kesto::Host::MadeUpInput
