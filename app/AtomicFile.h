#pragma once
// Files replaced whole: a kill or a power cut at any moment leaves either the old or the new
// content at the path, never a mix. The new content goes into a temporary file made with
// mkstemp beside the target, is flushed to disk, renamed over the target, and the folder is
// flushed so that the rename itself lasts. A symbolic link at the path is replaced by the file,
// never written through.

#include "platform/rtl/Exception.h"
#include "platform/rtl/String.h"

#include <string_view>

// A file or folder that could not be read, made or written; the message names the path and
// the system's reason.
class EFileError : public Exception {
public:
    using Exception::Exception;
};

// Replaces Path's content with Text. The file is its owner's alone (0600) afterwards, whatever
// the permissions of the file it replaced. On failure the file is as it was and the temporary
// is gone.
void WriteFileAtomically(const String& Path, std::string_view Text);

// The temporaries that a killed writer left beside Path.
void RemoveStaleTemporaries(const String& Path);

// Makes Folder and any missing parent, each new one for its owner only (0700).
void MakeFolders(const String& Folder);
