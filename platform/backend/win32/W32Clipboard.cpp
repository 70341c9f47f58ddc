// The clipboard as text, CF_UNICODETEXT (TW32Desktop.h).

#include "platform/backend/win32/TW32Desktop.h"
#include "platform/os/WideText.h"

#include <cstring>

namespace {

// Opens the clipboard for the length of one use; another program may hold it a moment.
class TOpenClipboard {
public:
    TOpenClipboard() {
        for (int attempt = 0; attempt < 10 && !FOpen; ++attempt) {
            FOpen = OpenClipboard(nullptr);
            if (!FOpen)
                Sleep(10);
        }
    }
    // Every early return in the two functions below passes through here, and a failed open closes
    // nothing.
    ~TOpenClipboard() {
        if (FOpen)
            CloseClipboard();
    }
    TOpenClipboard(const TOpenClipboard&) = delete;
    TOpenClipboard& operator=(const TOpenClipboard&) = delete;
    bool Open() const { return FOpen; }

private:
    bool FOpen = false;
};

} // namespace

String TW32Desktop::ClipboardText() {
    const TOpenClipboard clipboard;
    // After ten failed tries, about 100 ms of waiting on the calling thread, the text reads as
    // empty, just like a clipboard that holds no text.
    if (!clipboard.Open())
        return {};
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const auto* text = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
    if (text == nullptr)
        return {};
    // The block may be larger than its text, so the length ends at the first null, or at the
    // block's end if there is none.
    const std::size_t units = GlobalSize(data) / sizeof(wchar_t);
    // The copy is made while the block is locked. The block stays the clipboard's and is not freed
    // here.
    const String result = NarrowText(std::wstring_view(text, wcsnlen(text, units)));
    GlobalUnlock(data);
    return result;
}

void TW32Desktop::SetClipboardText(const String& Text) {
    const std::wstring text = WideText(Text);
    const TOpenClipboard clipboard;
    if (!clipboard.Open() || !EmptyClipboard())
        return;
    // One unit more for the terminating null: "ab" takes (2 + 1) * 2 = 6 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    void* target = data ? GlobalLock(data) : nullptr;
    if (target == nullptr) {
        if (data)
            GlobalFree(data);
        return;
    }
    std::memcpy(target, text.c_str(), bytes);
    GlobalUnlock(data);
    // The clipboard owns the memory once it took it.
    if (!SetClipboardData(CF_UNICODETEXT, data))
        GlobalFree(data);
}
