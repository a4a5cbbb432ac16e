#pragma once

#include "engine/ports/InputEvent.h"

#include <gtk/gtk.h>

// The events of a mouse and a keyboard, for a widget that no real one can reach. Points are the widget's own.
namespace Kesto::Host::MadeUpInput {

/// Lets the widget believe that its window has the keyboard, without which it shows no caret.
void focus(GtkWidget*);
void click(GtkWidget*, Vec2 point);
void scroll(GtkWidget*, Vec2 point, Vec2 pixels);
/// Does nothing for a key that types a character.
void pressKey(GtkWidget*, Key, bool withShift);
void type(GtkWidget*, const std::string& text);

} // namespace Kesto::Host::MadeUpInput
