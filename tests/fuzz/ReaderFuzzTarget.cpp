#include "tests/fuzz/ReaderFuzzTarget.h"

#include "platform/core/ComponentStreaming.h"
#include "platform/core/TMemoryStream.h"
#include "tests/fuzz/ComponentSnapshot.h"
#include "tests/platform/core/Fixtures.h"

#include <memory>
#include <string_view>

namespace {

using TComponentPtr = std::unique_ptr<TComponent, TFreeDeleter>;

// Writes what was read and reads it again: the component read back must hold what the first
// one held (a writer that drops a child or a value is caught here), and the second text must
// equal the first.
std::string checkRoundTrip(TComponent* component) {
    const String first = WriteComponentText(component);
    TFixForm owner(nullptr);
    TComponentPtr again;
    try {
        again.reset(ReadComponentText(first, nullptr, &owner));
    } catch (const EReadError& e) {
        return "written text does not read back: " + e.Message() + "\n" + first;
    }
    if (std::string lost =
            SnapshotDifference(ComponentSnapshot(component), ComponentSnapshot(again.get()));
        !lost.empty())
        return "what was read is not what its text reads back as:\n" + lost + "---\n" + first;
    const String second = WriteComponentText(again.get());
    if (second != first)
        return "round trip changed the text:\n" + first + "---\n" + second;
    return std::string();
}

} // namespace

std::string RunReaderOnce(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);

    // A new component of the stored class, owned by a form.
    {
        TFixForm owner(nullptr);
        TComponentPtr made;
        try {
            made.reset(ReadComponentText(text, nullptr, &owner));
        } catch (const EReadError&) {
            if (owner.ComponentCount() != 0)
                return "a failed read left a component behind";
        } catch (const EComponentError&) {
            // A fixture's Loaded refused: the component's own doing, but the reader's
            // component must be gone with it.
            if (owner.ComponentCount() != 0)
                return "a failed Loaded left a component behind";
            return std::string();
        }
        if (made) {
            if (made->ComponentState().Contains(csLoading))
                return "a component read is still loading";
            if (std::string problem = checkRoundTrip(made.get()); !problem.empty())
                return problem;
        }
    }

    // Onto an existing root, through a stream.
    {
        TFixForm root(nullptr);
        TMemoryStream stream;
        stream.WriteBuffer(Data, static_cast<std::int64_t>(Size));
        stream.SetPosition(0);
        try {
            stream.ReadComponent(&root);
        } catch (const EComponentError&) {
        } catch (const EReadError&) {
            if (root.ComponentCount() != 0)
                return "a failed read onto a root left a child behind";
            if (root.ComponentState().Contains(csLoading))
                return "a failed read left the root loading";
        }
    }
    return std::string();
}
