// What a screen reader reads of a window through MSAA, for the end-to-end test: the tree under
// the client area of the window with the title given, one node a line, indented by its depth:
// its role (ROLE_SYSTEM_*), its name and its value.
//   msaa-probe.exe TITLE

#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

// Counts nodes over the whole walk, shared by all recursive calls of print, so the limit holds for
// the tree and not for one branch.
int gNodes = 0;

// A null BSTR stands for an empty string, so null and empty both give an empty result.
std::string utf8(const wchar_t* text) {
    if (text == nullptr || *text == L'\0')
        return {};
    // The length -1 makes the size include the closing null: "é" gives 3, two bytes and the null,
    // which pop_back then removes.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.pop_back();
    return result;
}

// The getter comes as a member pointer, so name and value share one path. Its HRESULT is not
// looked at: text left null prints as empty.
std::string textOf(IAccessible& node,
                   HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    (node.*get)(self, &text);
    const std::string result = utf8(text);
    SysFreeString(text);
    return result;
}

void print(IAccessible& node, int depth) {
    // Depths 0 to 8 are printed. The count goes up first, so nodes cut off by depth use up the
    // limit too.
    if (++gNodes > 2000 || depth > 8)
        return;
    VARIANT self{}, role{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    node.get_accRole(self, &role);
    std::printf("%*s%ld\t%s\t%s\n", depth * 2, "", role.vt == VT_I4 ? role.lVal : -1L,
                textOf(node, &IAccessible::get_accName).c_str(),
                textOf(node, &IAccessible::get_accValue).c_str());
    long count = 0;
    node.get_accChildCount(&count);
    // MSAA child ids start at 1, as 0 is CHILDID_SELF. A child without an object of its own is
    // skipped and not printed.
    for (long i = 1; i <= count; ++i) {
        VARIANT which{};
        which.vt = VT_I4;
        which.lVal = i;
        IDispatch* dispatch = nullptr;
        if (node.get_accChild(which, &dispatch) != S_OK || dispatch == nullptr)
            continue;
        IAccessible* child = nullptr;
        dispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&child));
        // QueryInterface took its own reference, so this one can go before the descent.
        dispatch->Release();
        if (child != nullptr) {
            print(*child, depth + 1);
            child->Release();
        }
    }
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: msaa-probe.exe TITLE\n", stderr);
        return 2;
    }
    CoInitialize(nullptr);
    const HWND window = FindWindowW(nullptr, argv[1]);
    IAccessible* root = nullptr;
    if (window == nullptr ||
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&root)) != S_OK) {
        std::fputs("msaa-probe: no such window, or it answers no IAccessible\n", stderr);
        return 1;
    }
    print(*root, 0);
    // The last interface must be released before CoUninitialize.
    root->Release();
    CoUninitialize();
    return 0;
}
