#pragma once
// The one text form in which components are written, read back, and laid out in form
// resources:
//
//   object Form1: TForm1
//     Caption = 'Form1'
//     Font.Name = 'Tahoma'            // a persistent sub-object's properties, dotted
//     Font.Style = [fsBold, fsItalic]   // a set
//     Color = clBtnFace                 // an enumeration value or a named integer
//     OnCreate = FormCreate             // a published method of the root
//     object StringGrid1: TStringGrid   // a child, owned by the root, parented to its block
//       RowHeights = (24 25 24 24 24)   // an integer list, here written by the grid itself
//       Caption = '開始' #10 'x'        // quoted UTF-8; '' is a quote, #n a code point
//     end
//   end
//
// Properties are found by name through the class's RTTI, so a text still reads after a class
// gains a property. Text that does not describe a component raises EReadError with the line
// and column; nothing half-read is handed out as whole.

#include "platform/core/TComponent.h"

#include <cstddef>
#include <string_view>

// Instance as a root: its class and name, its stored published properties (an event only when
// its handler is a published method of Instance itself), what its class writes itself
// (DefineProperties), then its children (GetChildren) in the same way.
String WriteComponentText(TComponent* Instance);

// Reads one component. Onto Instance when given: it takes the stored name through SetName
// (its owner refuses a duplicate and binds its field), then the stored properties, then
// Loaded runs. Without Instance, creates one of the stored class, owned by Owner. Children are
// created by class name, owned by the root and parented to the block they stand in; handler
// names resolve to the root's published methods. Every component read is in csLoading while
// reading, and Loaded runs once for each at the end (root first).
//
// On failure: raises EReadError; destroys the children it created (and the instance, when it
// created it); an Instance given keeps what was applied before the fault. When a Loaded
// raises, the others still run, then its exception propagates; an instance the reader
// created is destroyed then too, an Instance given keeps its children.
// Consumed, when given, receives the length of the text read (up to the final `end`); without
// it, anything but white space after the final `end` is an error.
TComponent* ReadComponentText(std::string_view Text, TComponent* Instance,
                              TComponent* Owner = nullptr, std::size_t* Consumed = nullptr);

// Layouts built into the program, by the class they belong to.
void RegisterComponentResource(TClass AClass, std::string_view Text);
// Empty when the class has none of its own.
std::string_view FindComponentResource(TClass AClass);
// Reads onto Instance the layout of its class, or of the nearest ancestor that has one;
// false when none has.
bool InitInheritedComponent(TComponent* Instance);
