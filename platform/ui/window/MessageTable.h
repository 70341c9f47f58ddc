#pragma once
// A dispatcher's table: message numbers, each with the member function that handles it (with
// the message, or without it for a bare notice).

#include "platform/ui/window/Messages.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

template <class THandler> using TMessageTable = std::pair<UINT, THandler>;

// Calls Owner's handler that Table names for Message; false when it names none.
template <class TOwner, class THandler, std::size_t N>
bool DispatchByTable(TOwner& Owner, const TMessageTable<THandler> (&Table)[N], TMessage& Message) {
    for (const auto& [msg, handler] : Table) {
        if (msg != Message.Msg)
            continue;
        if constexpr (std::is_invocable_v<THandler, TOwner&, TMessage&>)
            std::invoke(handler, Owner, Message);
        else
            std::invoke(handler, Owner);
        return true;
    }
    return false;
}
