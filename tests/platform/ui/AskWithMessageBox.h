#pragma once

#include "platform/backend/headless/THeadlessBackend.h"
#include "platform/ui/forms/TMessageForm.h"
#include "platform/ui/forms/TScreen.h"

#include <functional>
#include <gtest/gtest.h>

// The modal message window on screen, or nullptr.
inline TMessageForm* ModalBox() {
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (auto* box = dynamic_cast<TMessageForm*>(Screen->Forms(i)); box && box->Modal())
            return box;
    return nullptr;
}

// Runs Act on the modal message window once it shows, looking again on each of RoundsLeft turns
// of the backend's loop.
inline void WhenModalBoxShows(THeadlessBackend& Backend, std::function<void(TMessageForm*)> Act,
                              int RoundsLeft = 100) {
    if (TMessageForm* box = ModalBox(); box && box->Showing()) {
        Act(box);
        return;
    }
    ASSERT_GT(RoundsLeft, 0) << "the question never showed";
    Backend.Later([&Backend, Act, RoundsLeft] { WhenModalBoxShows(Backend, Act, RoundsLeft - 1); });
}

// Asks with はい / いいえ (いいえ the default) and runs Act once the window shows.
inline TModalResult AskAndThen(THeadlessBackend& Backend, std::function<void(TMessageForm*)> Act) {
    Backend.Later([&Backend, Act] { WhenModalBoxShows(Backend, Act); });
    return MessageDlg("t", "閉じますか？", {{"はい", mrYes}, {"いいえ", mrNo}}, 1);
}
