#pragma once
// Replaces a component, in practice one a form's layout created, by a fresh instance of a
// descendant class: the new one takes over the old one's owner, parent, name, stored
// properties and event handlers, and the old one is destroyed.
//
//   wzDropGrid1 = ChangeComponent<TwzMyDropStringGrid>(StringGrid1);
//
// After a normal return the old object no longer exists; the owner's published field of the
// component's name refers to the new instance.

#include "platform/core/TComponent.h"

// Raises EComponentError, before anything is touched, when NewClass is not OldComponent's
// class or a descendant of it (the saved handlers are written back through the old class's
// property descriptions) or when either is missing.
TComponent* ChangeComponent(TComponent* OldComponent, TComponentClass NewClass);

template <class T> T* ChangeComponent(TComponent* OldComponent) {
    return static_cast<T*>(ChangeComponent(OldComponent, T::StaticClass()));
}
