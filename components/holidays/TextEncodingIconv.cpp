/*
 * Converts between UTF-8 and code page 932 through iconv. Each public function makes a temporary
 * TIconv for one direction, and Convert feeds it the whole text, enlarging the output when it
 * fills up. Failures leave as ETextEncodingError: offset 0 when the conversion cannot be opened,
 * otherwise the input byte where it stopped.
 */
#include "components/holidays/TextEncoding.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace {

constexpr const char* shiftJis = "CP932";

// One conversion; the descriptor is closed however it ends.
class TIconv {
public:
    TIconv(const char* To, const char* From) : FHandle(iconv_open(To, From)) {
        // Throwing from the constructor means the destructor does not run, so iconv_close never
        // gets the failed handle.
        if (FHandle == reinterpret_cast<iconv_t>(-1))
            throw ETextEncodingError(String("no conversion from ") + From + " to " + To + ": " +
                                         std::strerror(errno),
                                     0);
    }
    ~TIconv() { iconv_close(FHandle); }
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;

    String Convert(std::string_view Text, const char* What) {
        // Two bytes becoming three fit this guess. 100 half-width katakana, one byte each, need
        // 300 bytes against 166, so one doubling to 332 follows.
        String out(Text.size() * 3 / 2 + 16, '\0');
        char* in = const_cast<char*>(Text.data());
        std::size_t inLeft = Text.size(), done = 0;
        while (inLeft > 0) {
            char* to = out.data() + done;
            std::size_t outLeft = out.size() - done;
            const std::size_t result = iconv(FHandle, &in, &inLeft, &to, &outLeft);
            done = out.size() - outLeft;
            if (result != static_cast<std::size_t>(-1))
                break;
            // in and inLeft already stand past what was converted, so the next round resumes there
            // and writes from done.
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            // EILSEQ: no such character; EINVAL: the text ends inside one.
            throw ETextEncodingError(String(What), static_cast<std::size_t>(in - Text.data()));
        }
        out.resize(done);
        return out;
    }

private:
    iconv_t FHandle;
};

} // namespace

String ShiftJisToUtf8(std::string_view Text) {
    return TIconv("UTF-8", shiftJis).Convert(Text, "not Shift_JIS text");
}

String Utf8ToShiftJis(std::string_view Text) {
    return TIconv(shiftJis, "UTF-8").Convert(Text, "a character Shift_JIS does not have");
}
