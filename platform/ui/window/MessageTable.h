#pragma once
// A dispatcher's table: message numbers, each with the member function that handles it, with
// the message or without it for a bare notice. It is the one way a class routes its messages
// in Dispatch (TControl.h shows one), and the way DefaultHandler routes the platform's handling.
//
// Why a table rather than a switch or a chain of ifs: what a class handles reads as one list,
// each message gets a named handler of its own (a switch grows its cases inline until the list
// is lost among them), and a message without an entry goes to the parent class in one place.
// Each handler decides when the parent class's handling of the same message runs, by calling
// the parent's Dispatch itself: first (the edit's focus, the calendar form's activation), last
// (the drop-down grid's editor notices, the calendar form's close), only for some of the
// messages (a timer of another id) or not at all. That order is each handler's, written where
// it is seen, not the table's. The input every control takes (a press, a key, a paint) still
// reaches the virtual hooks (MouseDown, KeyDown, PaintWindow); the table is for what a class
// does with a message itself. A handler reads the parameters through its message's typed view
// (CommandMessage.h, KeyMessages.h, MouseMessages.h, ...), never by casting WParam or LParam.

#include "platform/ui/window/Messages.h"

#include <cstddef>

template <class TOwner> struct TMessageHandler {
    using TWithMessage = void (TOwner::*)(TMessage&);
    using TNotice = void (TOwner::*)();

    constexpr TMessageHandler(UINT AMsg, TWithMessage Method) : Msg(AMsg), WithMessage(Method) {}
    constexpr TMessageHandler(UINT AMsg, TNotice Method) : Msg(AMsg), Notice(Method) {}

    UINT Msg;
    // One of the two is set.
    TWithMessage WithMessage = nullptr;
    TNotice Notice = nullptr;
};

// Calls Owner's handler that Table names for Message; false when it names none.
template <class TOwner, std::size_t N>
bool DispatchByTable(TOwner& Owner, const TMessageHandler<TOwner> (&Table)[N], TMessage& Message) {
    for (const TMessageHandler<TOwner>& entry : Table) {
        if (entry.Msg != Message.Msg)
            continue;
        if (entry.WithMessage)
            (Owner.*entry.WithMessage)(Message);
        else
            (Owner.*entry.Notice)();
        return true;
    }
    return false;
}
